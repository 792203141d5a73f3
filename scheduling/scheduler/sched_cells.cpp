/*
 * Turns the command's shift list into grid rows and the user's clicks and typing into calls on the
 * command. BuildRows copies the shifts into rows_, so it has to run again after every change to
 * the list; the rest reads rows by index. What a cell shows comes from ShownShift, which puts an
 * edit or a drag in progress before the stored copy. Selection lives in the command: changes are
 * gathered between BeginSelection and SelectionDone and come back through Notify as a note.
 */
#include "scheduling/scheduler/sched_cells.h"

#include <algorithm>
#include <limits>

#include "core/db/store.h"
#include "core/lists/hours_list.h"
#include "ui/grid/code_column_table.h"

namespace hv {
namespace {

using enum TSchedCells::Column;

/// A heading's row id is this plus its day, and so is never that of a shift.
constexpr int kHeadingIds = std::numeric_limits<int>::min() / 2;

// One entry per Column, in the order of that enum, since cells look up their column by its number.
// The five time() entries are start, end and the three breaks.
std::vector<tColumnData> ColumnTable() {
    const auto time = [](Separator separator) {
        return tColumnData{6, 46, Alignment::Right, separator, true};
    };
    return {{40, 130, Alignment::Left, Separator::None},
            {40, 97, Alignment::Left, Separator::Black},
            {5, 39, Alignment::Centre, Separator::Black},
            time(Separator::Gray),
            time(Separator::Black),
            time(Separator::Gray),
            time(Separator::Gray),
            time(Separator::Black),
            {5, 45, Alignment::Right, Separator::Gray},
            {6, 47, Alignment::Right, Separator::None}};
}

bool IsBreakColumn(int column) {
    return column >= kFirstBreak && column <= kThirdBreak;
}

int BreakOf(int column) {
    return column - kFirstBreak;
}

/// The part of a shift that a column's lock stands for; 0 for none.
PartMask PartOf(int column) {
    if (IsBreakColumn(column)) return BreakPartBit(BreakOf(column));
    return column >= kDate && column <= kEnd ? kWholeShift : 0;
}

}  // namespace

TSchedCells::TSchedCells(const TCodeColumnTable& table, TSchedCmd& command, const THoursList& personWeeks)
    : TEditData(ColumnTable()), table_(table), command_(command), personWeeks_(personWeeks) {}

// The rows.

void TSchedCells::BuildRows() {
    // A heading is added wherever the owning day differs from that of the row before, so the list
    // must be ordered by day. Shifts on days 5, 5 and 6 make five rows: heading, shift, shift,
    // heading, shift.
    rows_.clear();
    for (const tShiftData& shift : *command_.WindowList()) {
        if (rows_.empty() || rows_.back().shift.OwningDay() != shift.OwningDay())
            rows_.push_back({shift, true});
        rows_.push_back({shift});
    }
}

void TSchedCells::ShiftsReloaded() {
    // Read before BuildRows, as the id comes from the old rows. If that row is gone, the grid goes
    // to the top; if there was no row at all, to the middle day of the span.
    const int topId = HasRow(ScrollPos()) ? RowId(ScrollPos()) : kNoRowId;
    BuildRows();
    if (IsEditing()) return RowsChanged();
    RowsReplaced(RowOfId(topId).value_or(0));
    if (topId == kNoRowId) ScrollToDay(command_.MidTime().Day());
}

void TSchedCells::ScrollToDay(DayNumber day) {
    if (IsEditing()) return;
    // The first row of a day is its heading, so the search ends there and not on a shift. With no
    // such day the grid goes to row 0.
    const auto first =
        std::ranges::find_if(rows_, [day](const tSchedRowData& row) { return row.shift.OwningDay() >= day; });
    RowsReplaced(first == rows_.end() ? 0 : static_cast<int>(first - rows_.begin()));
}

int TSchedCells::RowId(int row) const {
    const auto& [shift, isHeading] = rows_[row];
    // Built from the day and not from the row number, so a heading is found again after the rows
    // are rebuilt.
    return isHeading ? kHeadingIds + shift.OwningDay() : shift.id;
}

std::string TSchedCells::RowHeading(int row) const {
    return rows_[row].isHeading ? rows_[row].shift.OwningDate().Format(DTF_LONG_DATE_NO_YEAR) : "";
}

void TSchedCells::Notify(const ChangeNote& note) {
    TEditData::Notify(note);
    switch (note.Code()) {
        case NOTE_SHIFTS_CHANGED: BuildRows(); return RowsChanged();
        case NOTE_SHIFTS_SELECTED:
            // A selection made in this grid must not scroll it under the user's hand, so its own
            // note only repaints. One made elsewhere, such as in the time bars, is scrolled into
            // view.
            return TakeOwnNote() ? RepaintCells() : ShowSelected(note.As<TShiftList>());
        case NOTE_SHIFTS_DESELECTED:
        case NOTE_SHIFTS_DRAGGING:
        case NOTE_SHIFTS_DRAG_END:
        case NOTE_PERSON_WEEKS_CHANGED:
        case NOTE_PERSON_SAVED:
        case NOTE_CODE_SAVED:
        case NOTE_EDIT_DONE: return RepaintCells();
        default: return;
    }
}

// The look of a cell.

const TShiftElement* TSchedCells::DraggedCopy(int row) const {
    // Null when nothing is being dragged or this row's shift is not among those that are.
    return command_.IsDragging() ? command_.ChangeList().FindShift(rows_[row].shift.id) : nullptr;
}

const tShiftData& TSchedCells::ShownShift(int row) const {
    if (IsEditingRow(row)) return command_.Current();
    const tShiftData* dragged = DraggedCopy(row);
    return dragged ? *dragged : rows_[row].shift;
}

/// A stretched shift will get its breaks anew, so those that it is long enough for count.
int TSchedCells::PaidMinutes(int row) const {
    return ShownShift(row).PaidMinutes(IsDragged({row, kShiftHours}) ? BreakBasis::ByPlacement
                                                                     : BreakBasis::AsSet);
}

std::string TSchedCells::WeekHoursText(int row) const {
    const tShiftData& stored = rows_[row].shift;
    const tHoursData* week = personWeeks_.FindHours(stored.OwningDate().WeekStart(), stored.personId);
    // The stored week total already includes this shift, so its old hours are taken out and the
    // shown ones put in. With 2400 minutes in the week, a shift stretched from 480 to 540 shows
    // 2460 minutes, as 41 hours. A person without a total for that week gets an empty cell.
    return week ? DecimalHoursText(week->weekMinutes + PaidMinutes(row) -
                                   stored.PaidMinutes(BreakBasis::AsSet))
                : "";
}

std::string TSchedCells::CellText(GridCell cell) const {
    if (rows_[cell.row].isHeading) return {};
    const tShiftData& shift = ShownShift(cell.row);
    switch (cell.column) {
        case kName: return Store().NameOf(shift.personId).FullName();
        case kCode: return table_.CodeText(shift.personId, shift.scheduleType, shift.schedule);
        case kDate: return shift.DateText();
        case kStart: return shift.StartText();
        case kEnd: return shift.EndText();
        case kShiftHours: return DecimalHoursText(PaidMinutes(cell.row));
        case kWeekHours: return WeekHoursText(cell.row);
        default: return shift.BreakText(BreakOf(cell.column));
    }
}

Alignment TSchedCells::CellAlignment(GridCell cell) const {
    const tShiftData& shift = ShownShift(cell.row);
    if (cell.column == kDate && shift.IsLocked()) return Alignment::Right;
    if (IsBreakColumn(cell.column) && !shift.IsBreakSet(BreakOf(cell.column))) return Alignment::Centre;
    return TEditData::CellAlignment(cell);
}

bool TSchedCells::IsBreakOutOfView(GridCell cell) const {
    return command_.IsBreaksView() && IsBreakColumn(cell.column) &&
           !command_.BreakInSpan(ShownShift(cell.row), BreakOf(cell.column));
}

Mark TSchedCells::CellMark(GridCell cell) const {
    const tShiftData& shift = ShownShift(cell.row);
    // Comes first, since a break the shift has no slot for cannot be locked. CanEditCell also
    // relies on this: a cell with a mark of any kind takes no typing.
    if (IsBreakColumn(cell.column) && !shift.HasBreakSlot(BreakOf(cell.column))) return Mark::NotApplicable;
    if (!shift.IsLocked(PartOf(cell.column))) return Mark::None;
    return IsBreakOutOfView(cell) ? Mark::GrayLock : Mark::Lock;
}

bool TSchedCells::IsDragged(GridCell cell) const {
    const TShiftElement* dragged = DraggedCopy(cell.row);
    if (!dragged) return false;
    // Without the whole-shift part only breaks are being dragged, so just their own cells light
    // up.
    if (!dragged->TestParts(kWholeShift))
        return IsBreakColumn(cell.column) && dragged->TestParts(PartOf(cell.column));

    // Dragging the start edge changes the start and the hours, the end edge the end and the hours,
    // and a move both times but no hours. The break cells stay plain in all three.
    const DragKind kind = command_.GetDragKind();
    if (cell.column == kStart) return kind != DragKind::EndEdge;
    if (cell.column == kEnd) return kind != DragKind::StartEdge;
    return cell.column >= kShiftHours && kind != DragKind::Move;
}

Colour TSchedCells::CellForeColor(GridCell cell) const {
    if (IsDragged(cell)) return Colour::White;
    return IsBreakOutOfView(cell) ? Colour::DarkGray : Colour::Black;
}

Colour TSchedCells::CellBackColor(GridCell cell) const {
    return IsDragged(cell) ? Colour::Black : Colour::White;
}

Colour TSchedCells::SelectedForeColor(GridCell cell) const {
    return IsDragged(cell) ? Colour::Yellow : CellForeColor(cell);
}

Colour TSchedCells::SelectedBackColor(GridCell cell) const {
    return IsDragged(cell) ? Colour::Black : Colour::Yellow;
}

// The selection.

bool TSchedCells::IsSelected(GridCell cell) const {
    // Cells that can be typed in light up for their own part, the others for any part. With just
    // the first break selected, its cell lights up along with name, code, date and hours, but
    // start and end do not.
    const PartMask parts = Columns()[cell.column].editable ? PartOf(cell.column) : kAllParts;
    return command_.Selection().TestShiftParts(RowId(cell.row), parts) != 0;
}

void TSchedCells::BeginSelection(GridCell /*cell*/) {
    // Holds back the notes until FlushNotes in SelectionDone, so that a sweep over many rows does
    // not announce each row by itself.
    command_.BeginNotes();
}

void TSchedCells::ClearSelection() {
    command_.DeselectAll(SelectMode::Accumulate);
}

PartMask TSchedCells::PartsToSelect(const tShiftData& shift, CellRange range) const {
    // Breaks are picked singly only within one row. From the first to the third break cell, a
    // shift with two breaks gives the bits of those two. Other ranges take the entire shift or, in
    // the breaks view, its breaks inside the span, which can be none.
    const bool onlyBreakCells =
        range.IsWithinOneRow() && IsBreakColumn(range.first.column) && IsBreakColumn(range.last.column);
    if (!onlyBreakCells && !command_.IsBreaksView()) return kAllParts;

    PartMask parts = 0;
    for (int n = 0; n < shift.BreakCount(); ++n)
        if (onlyBreakCells ? range.Contains({range.first.row, kFirstBreak + n})
                           : command_.BreakInSpan(shift, n))
            parts |= BreakPartBit(n);
    return parts;
}

void TSchedCells::SelectRange(CellRange range) {
    for (int row = range.first.row; row <= range.last.row; ++row) {
        const auto& [shift, isHeading] = rows_[row];
        // A heading carries a copy of its day's first shift, so without this test selecting the
        // heading would select that shift.
        if (!isHeading) command_.Select(shift, PartsToSelect(shift, range), SelectMode::Accumulate);
    }
}

// Needs no test for headings, because their row ids match no shift.
void TSchedCells::UnselectRange(CellRange range) {
    for (int row = range.first.row; row <= range.last.row; ++row)
        command_.Deselect(RowId(row), kAllParts, SelectMode::Accumulate);
}

void TSchedCells::UnselectCell(GridCell cell) {
    const PartMask parts = IsBreakColumn(cell.column) ? PartOf(cell.column) : kAllParts;
    command_.Deselect(RowId(cell.row), parts, SelectMode::Accumulate);
}

void TSchedCells::SelectionDone() {
    // Asked before the flush, and only with something to announce: otherwise no note would follow
    // for ShowSelected to be held back from.
    if (!command_.AccumulatedSelections().IsEmpty()) ExpectOwnNote();
    command_.FlushNotes();
}

void TSchedCells::ShowSelected(const TShiftList& shifts) {
    const std::vector<int> rows = SelectedRowsAmong([&shifts](int id) { return shifts.Contains(id); });
    if (!rows.empty()) ScrollToShowRows(rows.front(), rows.back());
    PlaceCursor();
}

// Typing.

bool TSchedCells::CanEditCell(GridCell cell) const {
    if (!TEditData::CanEditCell(cell) || command_.IsDragging() || CellMark(cell) != Mark::None) return false;
    // In the breaks view start and end are closed to typing.
    return IsBreakColumn(cell.column) || !command_.IsBreaksView();
}

void TSchedCells::BeginCellEdit(GridCell cell) {
    // Loads the shift into the command, whose Current() is what ShownShift gives for this row
    // while the edit lasts.
    command_.LoadShift(rows_[cell.row].shift);
}

bool TSchedCells::StoreEditText(GridCell cell, const std::string& text) {
    if (IsBreakColumn(cell.column)) return command_.TypeBreak(BreakOf(cell.column), text);
    // Only start, end and break cells can be edited, so a column that is neither a break nor the
    // start is the end.
    return command_.TypeTime(cell.column == kStart ? SpanEnd::Start : SpanEnd::End, text);
}

bool TSchedCells::FinishPendingEdit() {
    // Set ahead of CommitEdit so that it is in force for the commit.
    command_.SetPlacesBreaks(true);
    command_.CommitEdit();
    return true;
}

}  // namespace hv
