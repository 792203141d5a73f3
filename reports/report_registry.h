#pragma once

#include <filesystem>
#include <string_view>

#include "core/services/message_id.h"
#include "core/services/selection_data.h"

namespace hv {

/// What the program knows of a report before it makes one. Every report can be narrowed to a work group, a
/// job title and a list of people.
struct tReportDescriptor {
    ReportId index;
    std::string_view title;
    std::string_view shortName;  ///< The template's base name; empty for the charts, which have none.
    MessageId fileNameText;      ///< The name to suggest for an export, without an extension.
    bool exportable;

    ReportKind DataKind() const { return KindOfReport(index); }
    bool NeedsStartDate() const { return DataKind() != ReportKind::People; }
    bool NeedsEndDate() const { return NeedsStartDate() && index != ReportId::BreaksSchedule; }

    /// Whether it can also be narrowed to a schedule and a schedule type.
    bool UsesSchedule() const { return DataKind() == ReportKind::Schedule; }

    /// Whether it is made from a template, and so can be previewed.
    bool IsPrintable() const { return !shortName.empty(); }

    /// "PHONE.RQT"
    std::string TemplateName() const { return std::string(shortName) + ".RQT"; }
};

const tReportDescriptor& GetReportDescriptor(ReportId report);
std::filesystem::path GetReportTemplatePath(const tReportDescriptor& report);

/// Whether the selection has the dates that its report needs. If not, the user is told.
bool CheckReportDates(const tSelectionData& selection);

}  // namespace hv
