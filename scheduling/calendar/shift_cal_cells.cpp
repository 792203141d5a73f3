/*
 * Turns week totals into day marks, shading the days with any shift before strengthening those
 * with a matching one.
 */
#include "scheduling/calendar/shift_cal_cells.h"

#include "scheduling/calendar/week_totals.h"

namespace hv {
TShiftCalCells::TShiftCalCells(SelectionMode mode, DayNumber centre, SpanCoverage coverage, int shownRows)
    : TCalendarCells(mode, centre, kYearsBefore, kYearsAfter, coverage, shownRows) {}

void TShiftCalCells::MarkShiftDays(const WeekTotals& totals) {
    ClearMarks();
    MarkWeeks(totals.All(), DayMark::Shaded);
    MarkWeeks(totals.Matching(), DayMark::Strong);
    RepaintCells();
}

void TShiftCalCells::MarkWeeks(const THoursList& weeks, DayMark mark) {
    for (const tHoursData& week : weeks)
        for (int day = 0; day < kDaysPerWeek; ++day)
            if (week.dayCounts[day] != 0) MarkDay(week.weekStart + day, mark);
}

}  // namespace hv
