/*
 * Shows weekly totals as table rows and keeps their selection in step with the days chosen in a
 * find command. The rows are copies of the source list, rebuilt when the totals change. The
 * selection is held as day ranges, not row numbers, so it does not depend on where a week stands.
 * It travels both ways: SelectionDone hands it to the command, and FollowTarget takes it back
 * after a change made elsewhere.
 */
#include "ui/calendar/week_cells.h"

#include <cstdint>

#include "commands/find_sched_cmd.h"
#include "core/lists/hours_list.h"

namespace hv {
namespace {

// WeekColumns and the header's titles follow this order.
enum Column : std::uint8_t { kFirstDay, kLastDay, kShifts, kHours, kOvertime };

std::vector<tColumnData> WeekColumns() {
    constexpr int kWidth = 60;
    constexpr tColumnData kNumber{.maxLength = 9, .width = kWidth, .alignment = Alignment::Right};
    std::vector<tColumnData> columns{DateColumn(kWidth), DateColumn(kWidth), kNumber, kNumber, kNumber};
    columns.back().separator = Separator::None;
    return columns;
}

}  // namespace

TWeekCells::TWeekCells() : TTableData(WeekColumns()) {
    UseRowCursor();
    SetFlag(UF_SKIP_FOCUS);
}

void TWeekCells::SetWeeks(const THoursList& weeks) {
    source_ = &weeks;
    BuildRows();
    RowsReplaced(ScrollPos());
    ScrollToSelection();
}

void TWeekCells::BuildRows() {
    rows_.clear();
    for (const tHoursData& week : *source_) rows_.push_back(week);
    SetFlag(UF_SKIP_FOCUS, rows_.empty());  // Tab passes over a list with nothing in it.
    FollowTarget();
}

std::vector<int> TWeekCells::FollowTarget() {
    std::vector<int> newRows;
    TDayRangeList days;
    for (int row = 0; target_ && row < DataRows(); ++row) {
        const tDayRange week = DaysOfRow(row);
        if (!target_->DayRanges().Overlaps(week)) continue;
        // This still asks the old selection, which is why the new one is gathered in a separate
        // list and stored only after the loop.
        if (!IsSelected({row, 0})) newRows.push_back(row);
        days.AddRange(week.first, week.last);
    }
    // Without a target the loop does not run, and the selection becomes empty.
    selected_ = days;
    return newRows;
}

void TWeekCells::Notify(const ChangeNote& note) {
    // A change that this list made itself needs no answer, as its selection is already the
    // command's.
    if (note.Code() == NOTE_DAY_RANGES_CHANGED && !TakeOwnNote()) {
        const std::vector<int> newRows = FollowTarget();
        if (!newRows.empty()) ScrollToShowRows(newRows.front(), newRows.back());
        RepaintCells();
    } else if (note.Code() == NOTE_HOURS_TOTALS_CHANGED && source_) {
        BuildRows();
        RowsChanged();
    }
}

std::string TWeekCells::CellText(GridCell cell) const {
    const tHoursData& week = rows_[cell.row];
    switch (cell.column) {
        case kFirstDay: return TDateTime(DaysOfRow(cell.row).first, 0).Format(DTF_DATE);
        case kLastDay: return TDateTime(DaysOfRow(cell.row).last, 0).Format(DTF_DATE);
        case kShifts: return std::to_string(week.shiftCount);
        case kHours: return DecimalHoursText(week.weekMinutes);
        default: return DecimalHoursText(week.overtime);
    }
}

void TWeekCells::SelectRange(CellRange range) {
    // Days between the rows are taken in too: week starts 1000 and 1014 select 1000 to 1020, even
    // if 1007 has no row.
    selected_.AddRange(DaysOfRow(range.first.row).first, DaysOfRow(range.last.row).last);
}

void TWeekCells::UnselectRange(CellRange range) {
    selected_.RemoveRange(DaysOfRow(range.first.row).first, DaysOfRow(range.last.row).last);
}

void TWeekCells::SelectionDone() {
    if (!target_) return;
    ExpectOwnNote();
    target_->SetDayRanges(selected_);
}

}  // namespace hv
