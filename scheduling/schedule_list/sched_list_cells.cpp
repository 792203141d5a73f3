/*
 * Supplies a grid with rows from the command's window list and with the selection from the
 * command, and stores neither. A row's number is its index in that list, while its id is the id of
 * the shift, by which a row is found again after the list has changed. Notes make the table
 * repaint or scroll, and the grid's selection calls are passed on to the command silently.
 */
#include "scheduling/schedule_list/sched_list_cells.h"

#include <algorithm>

#include "commands/sched_list_cmd.h"
#include "core/db/store.h"
#include "core/lists/shift_list.h"
#include "ui/grid/code_column_table.h"

namespace hv {
namespace {

std::vector<tColumnData> ColumnTable() {
    // The entries follow the order of Column, since cell.column picks both the width here and the
    // text in CellText.
    return {{60, 160, Alignment::Left, Separator::Black}, {11, 84, Alignment::Right, Separator::Black},
            {6, 51, Alignment::Right, Separator::Gray},   {6, 51, Alignment::Right, Separator::Black},
            {40, 105, Alignment::Left, Separator::Black}, {40, 105, Alignment::Left, Separator::Black},
            {5, 40, Alignment::Right, Separator::Black}};
}

}  // namespace

TSchedListCells::TSchedListCells(const TCodeColumnTable& table, TSchedListCmd& command)
    : TTableData(ColumnTable()), table_(table), command_(command) {
    UseRowCursor();
}

int TSchedListCells::DataRows() const {
    // A command without a window list gives an empty table. ShiftAt and RowId have no check of
    // their own, so they are only for rows below this count.
    return command_.WindowList() ? command_.WindowList()->Count() : 0;
}

const tShiftData& TSchedListCells::ShiftAt(int row) const {
    return *command_.WindowList()->At(row);
}

int TSchedListCells::RowId(int row) const {
    return ShiftAt(row).id;
}

void TSchedListCells::ShiftsReloaded(ShiftId topShift) {
    // If the shift is no longer listed, the table goes back to row 0.
    RowsReplaced(RowOfId(topShift).value_or(0));
}

void TSchedListCells::Notify(const ChangeNote& note) {
    switch (note.Code()) {
        case NOTE_SHIFTS_CHANGED: return RowsChanged();
        // Shifts can be selected from elsewhere while their rows are out of view, so the table may
        // scroll before it repaints. Deselected shifts need the repaint only.
        case NOTE_SHIFTS_SELECTED_LIST: ShowNewlySelected(note.As<TShiftList>()); return RepaintCells();
        case NOTE_SHIFTS_DESELECTED_LIST:
        case NOTE_CODE_SAVED: return RepaintCells();
        default: return;
    }
}

/// Only when none of them is in view: by whole rows, until the last of them is the top or the bottom row.
void TSchedListCells::ShowNewlySelected(const TShiftList& shifts) {
    const std::vector<int> rows = SelectedRowsAmong([&shifts](int id) { return shifts.Contains(id); });
    const int top = ScrollPos();
    const int bottom = top + ShownRows() - 1;
    if (rows.empty() || std::ranges::any_of(rows, [&](int row) { return row >= top && row <= bottom; }))
        return;
    // With 10 rows shown from row 20, rows 20 to 29 are in view. A last selected row of 35 scrolls
    // to 35 - 10 + 1 = 26 and becomes the bottom row; one of 12 scrolls to 12 and becomes the top
    // row.
    SetScrollPos(rows.back() < top ? rows.back() : rows.back() - ShownRows() + 1);
}

std::string TSchedListCells::CellText(GridCell cell) const {
    const tShiftData& shift = ShiftAt(cell.row);
    switch (cell.column) {
        case kName: return Store().NameOf(shift.personId).FullName();
        case kDate: return shift.OwningDate().Format(DTF_LONG_DATE_NO_YEAR);
        case kStart: return shift.StartText();
        case kEnd: return shift.EndText();
        case kSchedule: return Store().CodeName(LBL_SCHED, shift.schedule);
        case kCode: return table_.CodeText(shift.personId, shift.scheduleType, shift.schedule);
        default: return DecimalHoursText(shift.PaidMinutes(BreakBasis::AsSet));
    }
}

Mark TSchedListCells::CellMark(GridCell cell) const {
    // The test is a range, so it relies on kDate, kStart and kEnd being neighbours in Column.
    const bool locked = cell.column >= kDate && cell.column <= kEnd && ShiftAt(cell.row).IsLocked();
    return locked ? Mark::Lock : Mark::None;
}

bool TSchedListCells::IsSelected(GridCell cell) const {
    // The column plays no part, so all cells of a row give the same answer.
    return command_.HasSelection() && command_.Selection().Contains(RowId(cell.row));
}

void TSchedListCells::ClearSelection() {
    command_.DeselectAll(SelectMode::Silent);
}

void TSchedListCells::SelectRange(CellRange range) {
    for (int row = range.first.row; row <= range.last.row; ++row)
        command_.Select(ShiftAt(row), kAllParts, SelectMode::Silent);
}

void TSchedListCells::UnselectRange(CellRange range) {
    for (int row = range.first.row; row <= range.last.row; ++row)
        command_.Deselect(RowId(row), kAllParts, SelectMode::Silent);
}

void TSchedListCells::CellDoubleClicked(GridCell cell) {
    if (IsSelected(cell)) SendToOwner(kShowControl);
}

}  // namespace hv
