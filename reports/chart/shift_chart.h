#pragma once

#include <vector>

#include "core/db/sched_filter.h"
#include "core/services/selection_data.h"
#include "reports/chart/chart_page.h"
#include "reports/printing/printer.h"
#include "scheduling/slot_counts.h"

namespace hv {

/// The two ShiftChart reports: for each day that has shifts, pages with a row for each person or for each
/// shift. Only one day's shifts are in memory at a time.
class TShiftChart {
public:
    explicit TShiftChart(const tSelectionData& selection);

    /// Goes through the days under a progress box. `MBR_CANCEL` if the user stops that.
    MessageResult CountPages();
    int PageCount() const { return static_cast<int>(pages_.size()); }

    /// The pages have been counted, and the printer is set up for landscape.
    PrintResult Print(TPrinter& printer);

private:
    struct Page {
        int day;
        int firstRow;
    };

    void LoadDay(int day);
    void DrawPage(print::Printer& device, int index);

    tSelectionData selection_;
    TSchedFilter filter_;
    std::vector<Page> pages_;

    // The day that was loaded last.
    int day_ = kNoDay;
    std::vector<std::vector<tShiftData>> rows_;
    TSlotCounts counts_;
};

}  // namespace hv
