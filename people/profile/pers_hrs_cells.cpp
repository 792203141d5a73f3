/*
 * Shows a person's week as rows of hours and lets them be selected and edited through a
 * TPersHrsCmd. The rows are copies of the command's records, numbered within their day; the
 * selection and the record being edited stay in the command, and the cells ask it for them. An
 * edit goes from BeginCellEdit through StoreEditText, which tries each typed text on the command,
 * to FinishPendingEdit, which commits it. The notes about saved or removed hours then bring the
 * new records into the rows.
 */
#include "people/profile/pers_hrs_cells.h"

#include "commands/pers_hrs_cmd.h"

namespace hv {
namespace {

using enum TPersHrsCells::Column;

std::vector<tColumnData> WeekColumns() {
    const auto time = [](Separator separator) {
        return tColumnData{.maxLength = 6,
                           .width = 54,
                           .alignment = Alignment::Right,
                           .separator = separator,
                           .editable = true};
    };
    // The order has to match Column, because cells are told apart by their position in this list.
    return {{.maxLength = 7, .width = 44, .alignment = Alignment::Centre, .separator = Separator::Black},
            time(Separator::Gray),
            time(Separator::Black),
            time(Separator::Gray),
            time(Separator::Black),
            time(Separator::Gray),
            time(Separator::Gray),
            time(Separator::Black),
            {.maxLength = 5, .width = 44, .alignment = Alignment::Right, .separator = Separator::None}};
}

bool IsBreak(int column) {
    return column >= kFirstBreak && column <= kLastBreak;
}

bool SetCellText(tPersHrsData& row, int column, std::string_view text) {
    switch (column) {
        case kAvailStart: return row.SetAvailStartText(text);
        case kAvailEnd: return row.SetAvailEndText(text);
        case kStart: return row.SetTypicalStartText(text);
        case kEnd: return row.SetTypicalEndText(text);
        // The day and hours columns are not editable, so what is left here is a break.
        default: return row.SetBreakText(column - kFirstBreak, text);
    }
}

void ClearBreaksAfterEnd(tPersHrsData& row) {
    // A break exactly at the end goes too: with an end of 15:00, a break at 12:00 stays and one at
    // 15:00 is removed.
    for (int n = 0; n < kMaxBreaks; ++n)
        if (row.IsBreakSet(n) && row.breaks[n] >= row.end) row.RemoveBreak(n);
}

}  // namespace

TPersHrsCells::TPersHrsCells(TPersHrsCmd& command) : TEditData(WeekColumns()), command_(command) {}

void TPersHrsCells::Bind() {
    BuildRows();
    RowsReplaced();
}

void TPersHrsCells::BuildRows() {
    rows_.clear();
    for (const tPersHrsData& record : command_.Records()) {
        // Records of one day must follow each other for this count. Monday, Monday, Tuesday gives
        // 1, 2, 1, and the second row shows "-2-" instead of the weekday.
        const bool repeats = !rows_.empty() && rows_.back().record.OwningDay() == record.OwningDay();
        rows_.push_back({record, repeats ? rows_.back().repeat + 1 : 1});
    }
}

void TPersHrsCells::Notify(const ChangeNote& note) {
    TEditData::Notify(note);
    switch (note.Code()) {
        case NOTE_PERSHRS_EDIT_SELECTED:
        // Repainting is enough, since IsSelected asks the command and the rows hold no selection.
        case NOTE_PERSHRS_EDIT_DESELECTED: return RepaintCells();
        case NOTE_HOURS_REMOVED:
        case NOTE_HOURS_SAVED: BuildRows(); return RowsChanged();
        default: break;
    }
}

// What the cells show

const tPersHrsData& TPersHrsCells::RowRecord(int row) const {
    // While a row is edited its cells read the command's copy, so the hours follow what has been
    // accepted so far and not the stored record.
    return IsEditingRow(row) && command_.IsEditing() ? command_.EditedRow() : rows_[row].record;
}

bool TPersHrsCells::Applies(GridCell cell) const {
    const tPersHrsData& record = RowRecord(cell.row);
    if (IsBreak(cell.column))
        return !record.HasStatus(PHS_UNAVAILABLE | PHS_TYPICAL_OFF) &&
               record.HasBreakSlot(cell.column - kFirstBreak);
    // An unavailable day has its typical start and end blank, but keeps its availability and hours
    // cells.
    return !record.HasStatus(PHS_UNAVAILABLE) || (cell.column != kStart && cell.column != kEnd);
}

std::string TPersHrsCells::CellText(GridCell cell) const {
    if (!Applies(cell)) return {};
    const tPersHrsData& record = RowRecord(cell.row);
    const int repeat = rows_[cell.row].repeat;
    switch (cell.column) {
        case kDay:
            return repeat == 1 ? rows_[cell.row].record.OwningDate().Format(DTF_WEEKDAY)
                               : "-" + std::to_string(repeat) + "-";
        case kAvailStart: return record.AvailStartText();
        case kAvailEnd: return record.AvailEndText();
        case kStart: return record.TypicalStartText();
        case kEnd: return record.TypicalEndText();
        case kHours: return DecimalHoursText(record.PaidMinutes(BreakBasis::ByPlacement));
        default: return record.BreakText(cell.column - kFirstBreak);
    }
}

Alignment TPersHrsCells::CellAlignment(GridCell cell) const {
    const tPersHrsData& record = RowRecord(cell.row);
    // Some cells show a word in place of a time, such as a break that is not set. Words are
    // centred, while times keep the alignment of their column.
    bool showsWord = IsBreak(cell.column) && !record.IsBreakSet(cell.column - kFirstBreak);
    if (cell.column == kAvailStart || cell.column == kAvailEnd)
        showsWord = record.HasStatus(PHS_AVAIL_ALL | PHS_UNAVAILABLE);
    if (cell.column == kStart || cell.column == kEnd) showsWord = record.HasStatus(PHS_TYPICAL_OFF);
    return showsWord ? Alignment::Centre : TEditData::CellAlignment(cell);
}

// The selection

WeekdayFlags TPersHrsCells::SelectedWeekdays() const {
    WeekdayFlags days{};
    // Several selected records of one day set the same flag, so the result tells which days are
    // selected, not how many records.
    for (const tPersHrsData& record : command_.Selection())
        days.at(WeekDayToColumn(record.OwningDay())) = true;
    return days;
}

bool TPersHrsCells::IsSelected(GridCell cell) const {
    return command_.IsSelected(RowId(cell.row));
}

void TPersHrsCells::BeginSelection(GridCell /*cell*/) {
    // Opens a group of selection changes that ends with FlushNotes in SelectionDone. The steps
    // between them use SelectMode::Accumulate.
    command_.BeginNotes();
}

void TPersHrsCells::ClearSelection() {
    command_.DeselectAll(SelectMode::Accumulate);
}

void TPersHrsCells::SelectRange(CellRange range) {
    // Whole rows are selected whatever the columns of the range, and the last row is included.
    for (int row = range.first.row; row <= range.last.row; ++row)
        command_.Select(rows_[row].record, SelectMode::Accumulate);
}

void TPersHrsCells::UnselectRange(CellRange range) {
    for (int row = range.first.row; row <= range.last.row; ++row)
        command_.Deselect(RowId(row), SelectMode::Accumulate);
}

void TPersHrsCells::SelectionDone() {
    command_.FlushNotes();
}

// Editing

void TPersHrsCells::BeginCellEdit(GridCell cell) {
    command_.EditRecord(RowId(cell.row));
}

bool TPersHrsCells::StoreEditText(GridCell cell, const std::string& text) {
    // The text is tried on a copy, so one that cannot be read leaves the command's row untouched.
    tPersHrsData typed = command_.EditedRow();
    if (!SetCellText(typed, cell.column, text)) return false;
    // A text that changes nothing is accepted without troubling the command.
    if (typed == command_.EditedRow()) return true;
    // Has to come before the row is handed over, so that the command gets the new end together
    // with the breaks that still fit it.
    if (cell.column == kEnd) ClearBreaksAfterEnd(typed);
    command_.TypingRow() = typed;
    return command_.Typing(DispatchMode::Now) == EditResult::Done;
}

bool TPersHrsCells::IsEditPending() const {
    return command_.IsEditChanged();
}

bool TPersHrsCells::FinishPendingEdit() {
    // MBR_ALTERNATE is the one answer that keeps the edit unfinished; any other result counts as
    // finished.
    return command_.CommitEdit() != MBR_ALTERNATE;
}

// The grid and the command each have an editing state of their own. This ends the command's when
// the grid's is already over.
void TPersHrsCells::Idle() {
    TEditData::Idle();
    // An edit that changed nothing ends without a commit.
    if (!IsEditing() && command_.IsEditing()) command_.DropEdit();
}

}  // namespace hv
