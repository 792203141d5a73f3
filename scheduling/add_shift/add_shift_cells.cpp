/*
 * Builds and draws rows that pair a person's typical shift with a scheduled one, and turns
 * gestures and typing into calls on the two commands. The rows are copies made by `BuildRows` from
 * the commands' records, while the selection lives in the commands, so rebuilding has to deselect
 * whatever no longer shows. Columns from `kDate` on form the shift side, where one shift can be
 * selected and its times typed; the others form the typical side, which allows several. A gesture
 * selects on one side at a time, and its notes are held until `SelectionDone`.
 */
#include "scheduling/add_shift/add_shift_cells.h"

#include <algorithm>
#include <unordered_set>

#include "commands/add_shift_cmd.h"
#include "commands/pers_hrs_sched_cmd.h"
#include "core/db/note_data.h"
#include "core/db/store.h"
#include "core/db/tables/history_table.h"
#include "scheduling/add_shift/options.h"
#include "ui/grid/code_column_table.h"

namespace hv {
namespace {

using enum TAddShiftCells::Column;

// The entries stand in the order of `Column`, which indexes them. Only the shift's start and end
// are editable.
std::vector<tColumnData> ColumnTable() {
    const auto number = [](int width, Separator separator, bool editable = false) {
        return tColumnData{6, width, Alignment::Right, separator, editable};
    };
    return {{40, 130, Alignment::Left, Separator::Black},
            {40, 105, Alignment::Left, Separator::Black},
            number(41, Separator::Gray),
            number(41, Separator::Black),
            number(41, Separator::Gray),
            number(41, Separator::Black),
            number(34, Separator::Black),
            number(41, Separator::Black),
            number(51, Separator::Gray, true),
            number(51, Separator::Black, true),
            number(34, Separator::Black)};
}

bool IsShiftSide(GridCell cell) {
    return cell.column >= kDate;
}

std::string TypicalText(const tPersHrsData& typical, int column) {
    switch (column) {
        case kAvailStart: return typical.AvailStartText();
        case kAvailEnd: return typical.AvailEndText();
        case kTypicalStart: return typical.TypicalStartText();
        case kTypicalEnd: return typical.TypicalEndText();
        default: return DecimalHoursText(typical.PaidMinutes(BreakBasis::ByPlacement));
    }
}

std::string ShiftText(const tShiftData& shift, int column) {
    switch (column) {
        case kDate: return shift.DateText();
        case kStart: return shift.StartText();
        case kEnd: return shift.EndText();
        default: return DecimalHoursText(shift.PaidMinutes(BreakBasis::AsSet));
    }
}

}  // namespace

TAddShiftCells::TAddShiftCells(const TCodeColumnTable& table, TPersHrsSchedCmd& hoursCmd,
                               TAddShiftCmd& addCmd)
    : TEditData(ColumnTable()), table_(table), hoursCmd_(hoursCmd), addCmd_(addCmd) {}

// The rows.

DayNumber TAddShiftCells::ShownDay() const {
    return addCmd_.MidTime().Day();
}

void TAddShiftCells::BuildRows() {
    // Time away is read afresh for the shown day alone, whereas the other two lists must have been
    // loaded by the window beforehand.
    THistoryList timeAway;
    TOpen<TDVacation>().LoadDays(timeAway, ShownDay(), ShownDay());
    rows_ = PairShifts(ShownDay(), hoursCmd_.Records(), addCmd_.ActualShifts(), timeAway);

    const tPreferences& prefs = Config().prefs;
    ArrangeRows(rows_, {static_cast<AddShiftSort>(prefs.addShiftSort), prefs.addShiftShowScheduled,
                        prefs.addShiftShowOffAway});
    DropHiddenSelection();
}

void TAddShiftCells::DropHiddenSelection() {
    // A selected shift that is in no row could still be changed by a command without being seen,
    // so it is dropped.
    if (!SelectedShiftRow()) addCmd_.DeselectAll(SelectMode::Announce);

    // Ids are collected first because deselecting changes the list being walked. If 4, 7 and 9 are
    // selected and the rows show 4 and 9, then 7 is left over and deselected. The notes go out
    // together at the end.
    std::unordered_set<ShiftId> hidden;
    for (const tPersHrsData& typical : hoursCmd_.Selection()) hidden.insert(typical.id);
    for (const tAddShiftRow& row : rows_)
        if (row.showsTypical) hidden.erase(row.typical.id);
    for (const ShiftId id : hidden) hoursCmd_.Deselect(id, SelectMode::Accumulate);
    hoursCmd_.FlushNotes();
}

// `alsoSelected` must be sorted in ascending order for the binary search. If it is empty, no row
// is added to the selection.
void TAddShiftCells::Rebuild(std::span<const PersonId> alsoSelected) {
    BuildRows();
    for (const tAddShiftRow& row : rows_)
        if (row.showsTypical && std::ranges::binary_search(alsoSelected, row.typical.personId))
            hoursCmd_.Select(row.typical, SelectMode::Silent);

    // With nothing selected the new rows start at the top. Otherwise the position is kept and
    // moved only as far as it takes to show the first selected row.
    const auto first = FirstSelected();
    RowsReplaced(first ? ScrollPos() : 0);
    if (first) ScrollToShowRow(first->row);
}

// While a shift is selected its row is known by the shift, which a typed time may take to another row.
int TAddShiftCells::RowId(int row) const {
    const auto& [typical, showsTypical, shift, away] = rows_[row];
    // Shifts count down from below `kNoRowId`, so shift 5 gives `kNoRowId - 6`. That keeps them
    // apart from typical ids and from `kNoRowId` itself, as long as ids are not negative.
    return shift && (addCmd_.HasSelection() || !showsTypical) ? kNoRowId - 1 - shift->id : typical.id;
}

// The result points into `rows_` and is valid only until the next `BuildRows`. It is null if no
// shift is selected or its row is hidden.
const tAddShiftRow* TAddShiftCells::SelectedShiftRow() const {
    const auto found = std::ranges::find_if(rows_, [this](const tAddShiftRow& row) {
        return row.shift && addCmd_.Selection().Contains(row.shift->id);
    });
    return found == rows_.end() ? nullptr : &*found;
}

void TAddShiftCells::Notify(const ChangeNote& note) {
    TEditData::Notify(note);
    switch (note.Code()) {
        // Code texts are looked up as cells are drawn, so the rows themselves need no change.
        case NOTE_CODE_SAVED: return RepaintCells();
        case NOTE_TIMEAWAY_DELETED:
        case NOTE_TIMEAWAY_REPLACED:
            if (!DaysOfHistoryNote(note).Contains(ShownDay())) return;
            break;
        case NOTE_SHIFTS_CHANGED:
        case NOTE_HOURS_SAVED:
        case NOTE_HOURS_REMOVED:
        case NOTE_PERSON_SAVED:
        case NOTE_CODE_REMOVED: break;
        default: return;
    }
    // Unlike `Rebuild`, this selects nobody and does not send the view to the top.
    BuildRows();
    RowsChanged();
}

// The look of a cell.

const tShiftData* TAddShiftCells::ShownShift(int row) const {
    // The row being typed in shows the command's working copy, so the date and hours follow a
    // typed time before it is committed.
    if (IsEditingRow(row)) return &addCmd_.Current();
    const auto& shift = rows_[row].shift;
    return shift ? &*shift : nullptr;
}

std::string TAddShiftCells::CodeText(const tAddShiftRow& row) const {
    // The typical shift's type takes precedence where both are shown. `row.typical` supplies the
    // person even in a row that shows no typical shift, so it must be filled in there too.
    const CodeId type = row.shift && !row.showsTypical ? row.shift->scheduleType : row.typical.scheduleType;
    return table_.CodeText(row.typical.personId, type, row.shift ? row.shift->schedule : kNoCode);
}

std::string TAddShiftCells::CellText(GridCell cell) const {
    const tAddShiftRow& row = rows_[cell.row];
    if (cell.column == kName) return Store().NameOf(row.typical.personId).FullName();
    if (cell.column == kCode) return CodeText(row);
    if (!IsShiftSide(cell)) return row.showsTypical ? TypicalText(row.typical, cell.column) : "";
    const tShiftData* shift = ShownShift(cell.row);
    return shift ? ShiftText(*shift, cell.column) : "";
}

Alignment TAddShiftCells::CellAlignment(GridCell cell) const {
    const tPersHrsData& typical = rows_[cell.row].typical;
    // These statuses put a word in place of a time. Words are centred, while times keep the
    // column's alignment.
    const bool showsWord = cell.column == kAvailStart || cell.column == kAvailEnd
                               ? typical.HasStatus(PHS_AVAIL_ALL | PHS_UNAVAILABLE)
                               : (cell.column == kTypicalStart || cell.column == kTypicalEnd) &&
                                     typical.HasStatus(PHS_TYPICAL_OFF);
    return showsWord ? Alignment::Centre : TEditData::CellAlignment(cell);
}

Mark TAddShiftCells::CellMark(GridCell cell) const {
    const auto& shift = rows_[cell.row].shift;
    if (!IsShiftSide(cell) || cell.column == kHours || !shift || !shift->IsLocked()) return Mark::None;
    // A grey lock marks a locked shift that belongs to a neighbouring day.
    return shift->OwningDay() == ShownDay() ? Mark::Lock : Mark::GrayLock;
}

Colour TAddShiftCells::CellForeColor(GridCell cell) const {
    const auto& shift = rows_[cell.row].shift;
    // The code column takes the shift's colour only while it shows a schedule or schedule type,
    // which can come from the shift.
    const bool namesShiftsCode = cell.column == kCode && (table_.Showing() == ShowWhat::ScheduleType ||
                                                          table_.Showing() == ShowWhat::Schedule);
    if (!shift || !(IsShiftSide(cell) || namesShiftsCode)) return Colour::Black;
    // Another day's shift is grey whatever its schedule. On the shown day, with schedule 3 in the
    // filter, a shift in schedule 3 is blue and one in schedule 5 is black. With no schedule in
    // the filter they are all blue.
    if (IsShiftSide(cell) && shift->OwningDay() != ShownDay()) return Colour::DarkGray;
    const CodeId schedule = addCmd_.Filter().schedule;
    return schedule == kNoCode || schedule == shift->schedule ? Colour::LightBlue : Colour::Black;
}

Colour TAddShiftCells::CellBackColor(GridCell cell) const {
    // Only the availability and typical columns are shaded for a person who is away, so the name,
    // the code and the shift stay white.
    const bool shaded = rows_[cell.row].away && cell.column >= kAvailStart && !IsShiftSide(cell);
    return shaded ? Colour::LightGray : Colour::White;
}

// The selection.

bool TAddShiftCells::CanHaveCursor(GridCell cell) const {
    return IsShiftSide(cell) ? rows_[cell.row].shift.has_value() : rows_[cell.row].showsTypical;
}

bool TAddShiftCells::IsSelected(GridCell cell) const {
    const tAddShiftRow& row = rows_[cell.row];
    if (IsShiftSide(cell)) return row.shift && addCmd_.Selection().Contains(row.shift->id);
    return row.showsTypical && hoursCmd_.IsSelected(row.typical.id);
}

void TAddShiftCells::BeginSelection(GridCell cell) {
    // Notes are held back from here until `SelectionDone` flushes them, so a drag over many rows
    // does not announce each step.
    hoursCmd_.BeginNotes();
    addCmd_.BeginNotes();
    TakeSideOf(cell);
}

// Taking one side empties the other, which is why typical shifts and a scheduled one are not
// selected together by a gesture.
void TAddShiftCells::TakeSideOf(GridCell cell) {
    selectsShift_ = IsShiftSide(cell);
    SetMode(selectsShift_ ? SelectionMode::Single : SelectionMode::Multiple);
    if (selectsShift_) {
        hoursCmd_.DeselectAll(SelectMode::Accumulate);
    } else {
        addCmd_.DeselectAll(SelectMode::Accumulate);
    }
}

void TAddShiftCells::ClearSelection() {
    hoursCmd_.DeselectAll(SelectMode::Accumulate);
    addCmd_.DeselectAll(SelectMode::Accumulate);
}

void TAddShiftCells::SelectRange(CellRange range) {
    // An arrow key that is held takes the cursor across the sides within one gesture.
    if (Selector().Current() == GridSelector::Gesture::Keys && range.first == range.last)
        TakeSideOf(range.last);

    for (int index = range.first.row; index <= range.last.row; ++index) {
        const tAddShiftRow& row = rows_[index];
        // Rows that have nothing on the chosen side are passed over, so a range may span gaps.
        if (selectsShift_ && row.shift) addCmd_.Select(*row.shift, kAllParts, SelectMode::Accumulate);
        if (!selectsShift_ && row.showsTypical) hoursCmd_.Select(row.typical, SelectMode::Accumulate);
    }
}

void TAddShiftCells::UnselectRange(CellRange range) {
    // At most one shift is selected on that side, so it can be dropped without looking at the
    // range.
    addCmd_.DeselectAll(SelectMode::Accumulate);
    for (int row = range.first.row; row <= range.last.row; ++row)
        if (rows_[row].showsTypical) hoursCmd_.Deselect(rows_[row].typical.id, SelectMode::Accumulate);
}

void TAddShiftCells::SelectionDone() {
    hoursCmd_.FlushNotes();
    addCmd_.FlushNotes();
}

void TAddShiftCells::SelectAllTypical() {
    // Any column of the typical side would do. It sets multiple selection and drops a selected
    // shift, and since only the column is looked at, an empty grid is no problem.
    BeginSelection({0, kName});
    for (const tAddShiftRow& row : rows_)
        if (row.showsTypical) hoursCmd_.Select(row.typical, SelectMode::Accumulate);
    SelectionDone();
    RepaintCells();
}

void TAddShiftCells::CellDoubleClicked(GridCell cell) {
    // The window answers this as it does the Schedule button. If the clicks have left the cell
    // unselected, nothing is sent.
    if (!IsShiftSide(cell) && IsSelected(cell)) SendToOwner(TOptions::kSchedule);
}

// Typing.

bool TAddShiftCells::CanEditCell(GridCell cell) const {
    const auto& shift = rows_[cell.row].shift;
    // Shifts of neighbouring days are shown but can't be typed in, and neither can locked ones.
    return TEditData::CanEditCell(cell) && shift && shift->OwningDay() == ShownDay() && !shift->IsLocked();
}

void TAddShiftCells::BeginCellEdit(GridCell cell) {
    // The shift must be in the command before the first `TypeTime`, and `ShownShift` draws it from
    // there while the row is edited.
    if (const auto& shift = rows_[cell.row].shift) addCmd_.LoadShift(*shift);
}

bool TAddShiftCells::StoreEditText(GridCell cell, const std::string& text) {
    // Only the two time columns are editable, so whatever is not the start is the end.
    return addCmd_.TypeTime(cell.column == kStart ? SpanEnd::Start : SpanEnd::End, text);
}

bool TAddShiftCells::IsEditPending() const {
    return addCmd_.IsEditChanged();
}

bool TAddShiftCells::FinishPendingEdit() {
    // Must come before the commit, which is when the typed times are stored.
    addCmd_.SetPlacesBreaks(true);
    addCmd_.CommitEdit();
    return true;
}

}  // namespace hv
