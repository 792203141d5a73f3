#pragma once

#include <optional>
#include <vector>

#include "core/services/date_time.h"
#include "ui/grid/grid_cell.h"

namespace hv {

/// What else a calendar's span takes in.
struct SpanCoverage {
    bool shifts = false;       ///< Every stored shift, with a year to spare on each side.
    bool attendance = false;   ///< The same for attendance records,
    bool timeAway = false;     ///< and for time away.
    bool reportRange = false;  ///< The days last chosen for a report.
};

/// Whole months as rows of weeks. A week in which the month changes is two rows, one for each month.
class CalendarSpan {
public:
    struct WeekRow {
        DayNumber weekStart;  ///< The day of column 0, even if it belongs to the month before.
        DayNumber firstDay;   ///< The first and the last day of the week that belong to this row's month.
        DayNumber lastDay;
        bool endsMonth;
    };

    /// From the month of `first` to the month of `last`, as far as days can be numbered.
    CalendarSpan(int first, int last);
    /// Some years around a day, widened by whole years to what the database holds.
    static CalendarSpan Around(DayNumber centre, int yearsBefore, int yearsAfter, SpanCoverage coverage = {});

    int Rows() const { return static_cast<int>(rows_.size()); }
    const WeekRow& Row(int row) const { return rows_.at(row); }
    DayNumber FirstDay() const { return rows_.front().firstDay; }
    DayNumber LastDay() const { return rows_.back().lastDay; }
    bool Contains(int day) const { return day >= FirstDay() && day <= LastDay(); }

    /// Nothing for a blank cell or one outside the rows.
    std::optional<DayNumber> DayAt(GridCell cell) const;
    /// A day outside the span counts as the span's first or last day.
    GridCell CellOfDay(int day) const;
    int RowOfDay(int day) const { return CellOfDay(day).row; }

    /// The date of a row's first day, which gives its month and year.
    tCalendar DateOfRow(int row) const { return TDateTime(Row(row).firstDay, 0).ToCalendar(); }
    /// The days of the month that a row belongs to.
    DayNumber MonthStart(int row) const;
    DayNumber MonthEnd(int row) const;

private:
    std::vector<WeekRow> rows_;
};

}  // namespace hv
