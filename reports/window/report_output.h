#pragma once

#include <cstdint>

#include "core/services/selection_data.h"

// The ways in which a report leaves the program, each from its first check to its last box. They tell the
// user of whatever stops them, errors included, and leave no temporary file behind.
namespace hv {

enum class ExportTarget : std::uint8_t { File, Clipboard };

/// These two take a report that has a template. The first answers whether it has asked for a preview window.
bool PreviewReport(const tSelectionData& selection);
void PrintReport(const tSelectionData& selection);

void PrintShiftChart(const tSelectionData& selection);

/// The configuration remembers the target, and the folder of a file.
void ExportReport(const tSelectionData& selection, ExportTarget target);

}  // namespace hv
