#pragma once

#include "ui/calendar/calendar_cells.h"

namespace hv {

class THoursList;
class WeekTotals;

/// The days of a calendar that shows where there are shifts. It spans five years before a day and two after.
class TShiftCalCells : public TCalendarCells {
public:
    TShiftCalCells(SelectionMode mode, DayNumber centre, SpanCoverage coverage, int shownRows);

    /// Shades the days that have any shift, and makes those bold that have a matching one.
    void MarkShiftDays(const WeekTotals& totals);

private:
    void MarkWeeks(const THoursList& weeks, DayMark mark);
};

}  // namespace hv
