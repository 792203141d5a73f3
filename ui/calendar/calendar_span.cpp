/*
 * Lays out a run of months as rows of weeks and converts between day numbers and grid cells. The
 * constructor builds the rows, and the lookups rely on what it leaves: at least one row, no gaps,
 * and last days in rising order. Around gathers the wanted days from the tables and the report
 * selection, rounds them and hands them to that constructor.
 */
#include "ui/calendar/calendar_span.h"

#include <algorithm>

#include "core/db/tables/history_table.h"
#include "core/db/tables/shift_table.h"
#include "core/lists/day_range_list.h"
#include "core/services/config.h"

namespace hv {
namespace {

/// A year of whole weeks.
constexpr int kYear = 52 * kDaysPerWeek;
/// 31 August 2059, the end of the last month whose days can all be numbered.
constexpr int kLatestDay = 32749;

TDateTime Date(int day) {
    return {std::clamp(day, 0, kLatestDay), 0};
}

DayNumber StartOfMonth(TDateTime date) {
    return date.PlusDays(1 - date.ToCalendar().day).Day();
}

DayNumber EndOfMonth(TDateTime date) {
    return date.PlusDays(DaysInMonth(date.Month(), date.Year()) - date.ToCalendar().day).Day();
}

int DayOf(const tShiftData& shift) {
    return shift.start.Day();
}

int DayOf(const THistoryData& entry) {
    return entry.day;
}

/// Widens the days to a table's first and last record by date, with a year to spare.
template <class Table, class Key>
void TakeIn(tDayRange& days, Key byDate) {
    TOpen<Table> table;
    table.SetKey(byDate);
    // An empty table leaves the range as it was.
    if (table.First() == TBL_OK) days.first = std::min(days.first, DayOf(table.record) - kYear);
    if (table.Last() == TBL_OK) days.last = std::max(days.last, DayOf(table.record) + kYear);
}

void TakeInReportRange(tDayRange& days) {
    const tSelectionData& selection = Config().state.reportSelection;
    if (selection.from.IsEmpty() || selection.from.Day() == 0) return;
    days = RangeUnite(days,
                      {selection.from.Day(), (selection.to.IsEmpty() ? selection.from : selection.to).Day()});
}

// Rounds up to years of 364 days: 1 gives 364, 364 stays, and 365 gives 728.
int WholeYears(int days) {
    return (days + kYear - 1) / kYear * kYear;
}

}  // namespace

CalendarSpan::CalendarSpan(int first, int last) {
    const DayNumber end = EndOfMonth(Date(std::max(first, last)));
    for (int day = StartOfMonth(Date(first)); day <= end; day = rows_.back().lastDay + 1) {
        const TDateTime date = Date(day);
        const DayNumber monthEnd = EndOfMonth(date);
        // A month that ends in column 2 cuts its row there. The next row then has the same week
        // start and fills columns 3 to 6.
        const DayNumber lastDay =
            std::min(static_cast<DayNumber>(date.WeekStart() + kDaysPerWeek - 1), monthEnd);
        rows_.push_back({date.WeekStart(), date.Day(), lastDay, lastDay == monthEnd});
    }
}

CalendarSpan CalendarSpan::Around(DayNumber centre, int yearsBefore, int yearsAfter, SpanCoverage coverage) {
    tDayRange days{centre - yearsBefore * kYear, centre + yearsAfter * kYear};
    if (coverage.reportRange) TakeInReportRange(days);
    if (coverage.timeAway) TakeIn<TDVacation>(days, HistoryKey::DayPerson);
    if (coverage.attendance) TakeIn<TDAttendance>(days, HistoryKey::DayPerson);
    if (coverage.shifts) TakeIn<TDShift>(days, ShiftKey::Start);

    const int week = Date(centre).WeekStart();
    // Steps of 364 days keep the weekday. The week may start before the centre, so its rounded end
    // can fall short: centre 1003, week start 1000 and last day 1367 give 1364, and the maximum
    // restores 1367.
    return {week - WholeYears(centre - days.first),
            std::max(week + WholeYears(days.last - centre), days.last)};
}

std::optional<DayNumber> CalendarSpan::DayAt(GridCell cell) const {
    if (cell.row < 0 || cell.row >= Rows()) return std::nullopt;
    const WeekRow& row = rows_[cell.row];
    const int day = row.weekStart + cell.column;
    // The two rows of a split week share a week start, so this test gives each day to one of them.
    // It also turns away columns outside 0 to 6.
    if (day < row.firstDay || day > row.lastDay) return std::nullopt;
    return static_cast<DayNumber>(day);
}

GridCell CalendarSpan::CellOfDay(int day) const {
    // Without the clamp, a day after the span would find no row, and the result below would be
    // read past the end.
    day = std::clamp<int>(day, FirstDay(), LastDay());
    const auto row = std::ranges::lower_bound(rows_, day, {}, &WeekRow::lastDay);
    return {static_cast<int>(row - rows_.begin()), day - row->weekStart};
}

DayNumber CalendarSpan::MonthStart(int row) const {
    return StartOfMonth(Date(Row(row).firstDay));
}

DayNumber CalendarSpan::MonthEnd(int row) const {
    return EndOfMonth(Date(Row(row).firstDay));
}

}  // namespace hv
