#pragma once

#include "people/history/hist_cal_cells.h"
#include "ui/calendar/calendar.h"

namespace hv {

/// The calendar of a history card, with as many weeks as fit in a height. Today starts selected.
class THistoryCalendar : public TCalendar {
public:
    THistoryCalendar(THistoryEditCmd& command, int height);

    THistCalCells& Cells() const { return cells_; }

private:
    THistCalCells& cells_;
};

}  // namespace hv
