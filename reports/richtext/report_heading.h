#pragma once

#include <string>
#include <string_view>

namespace hv {

struct TFilter;

/// The texts at the top of a report's pages, whose widths decide where the header's tab stops go.
struct tReportHeading {
    std::string title;
    std::string jobTitle;
    std::string workGroup;
    std::string schedule;
};

/// The heading of a report with that title, on what the filter lets through.
tReportHeading HeadingOf(std::string_view title, const TFilter& filter);

}  // namespace hv
