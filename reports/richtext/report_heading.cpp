/*
 * Turns the codes of a filter into the names that a report's heading shows, with a text for all
 * where appropriate.
 */
#include "reports/richtext/report_heading.h"

#include "core/db/filter.h"
#include "core/db/store.h"

namespace hv {

tReportHeading HeadingOf(std::string_view title, const TFilter& filter) {
    return {.title = std::string(title),
            .jobTitle = CodeNameOrAll(LBL_TITLE, filter.title),
            .workGroup = CodeNameOrAll(LBL_GROUP, filter.group),
            .schedule = CodeNameOrAll(LBL_SCHED, filter.schedule)};
}

}  // namespace hv
