#pragma once

#include <filesystem>

#include "core/services/selection_data.h"

namespace hv::test {

class ScriptedPrompter;

/// Writes the rich text of a report on everybody in the four weeks from `kMonday`, unless it is a chart.
void WriteReport(ReportId id, const std::filesystem::path& path);

/// Breaks a rich-text file into pages and draws some. Only the first may refuse it: the preview draws while
/// it paints, where an error would end the program.
bool DrawRichText(const std::filesystem::path& path, ScriptedPrompter& prompter);

}  // namespace hv::test
