// The grid's geometry, scrolling and cursor. Mouse and keyboard are in table_data_input.cpp.

#include "ui/grid/table_data.h"

#include <algorithm>
#include <utility>

#include "ui/grid/table_header.h"

namespace hv {

TTableData::TTableData(std::vector<tColumnData> columns, SelectionMode mode, CellInsets insets)
    : columns_(std::move(columns), insets), mode_(mode) {
    SetFlag(UF_TAB_STOP);
    Pen().SetFont(kNormalFont);
}

// A taller view lowers the highest scroll position, so scrolling by 0 clamps the old one again:
// with 20 rows and 5 shown the top row can be 15, with 8 shown at most 12.
void TTableData::SetShownRows(int rows) {
    shownRows_ = std::max(rows, 0);
    ResetPicture();
    ScrollBy(0);
}

void TTableData::SetRowHeight(int pixels) {
    rowHeight_ = pixels;
    ResetPicture();
}

void TTableData::ResetPicture() {
    painter_.Reset();
    Invalidate();
}

Rect TTableData::CellRect(GridCell cell) const {
    const Rect row = RowRect(cell.row);
    return {columns_.CellLeft(cell.column), row.top, columns_.CellRight(cell.column), row.bottom};
}

Rect TTableData::RowRect(int row) const {
    return Rect::At(0, ShownRowOf(row) * rowHeight_, columns_.ColumnRight(columns_.Last()), rowHeight_ - 1);
}

Rect TTableData::TextRect(GridCell cell) const {
    const Rect row = RowRect(cell.row);
    const int left = columns_.ColumnX(cell.column);
    return {left + columns_[cell.column].indent, row.top, left + columns_.ColumnWidth(cell.column) - 1,
            row.bottom};
}

// The test for a negative `y` must come before the division, which rounds towards zero: with rows
// 20 pixels high, -5 / 20 would give the first shown row.
std::optional<GridCell> TTableData::CellAt(Point point) const {
    const auto column = columns_.ColumnAtX(point.x);
    if (!column || point.y < 0 || point.y >= VisibleHeight()) return std::nullopt;
    return GridCell{DataRowOf(point.y / rowHeight_), *column};
}

void TTableData::Paint(const Rect& area) {
    TView::Paint(area);
    painter_.Paint(area);
}

// The ids are noted even before the view is created, because `PositionAfterChange` needs them to
// find the rows that were in view before a change.
void TTableData::RepaintCells() {
    shownIds_.clear();
    for (int row = scrollPos_; IsRowShown(row) && HasRow(row); ++row) shownIds_.push_back(RowId(row));
    if (IsCreated()) painter_.PaintChanges();
}

// Searches the first row from the column of `range.first` and later rows from column 0.
// `KeyToCell` relies on a start past the last column being allowed: with 4 columns, {2, 4} goes
// straight on to {3, 0}.
std::optional<GridCell> TTableData::FindFirst(CellRange range, CellTest test) const {
    for (GridCell cell = range.first; cell <= range.last && HasRow(cell.row); cell = {cell.row + 1, 0})
        for (; cell.column < columns_.Count() && cell <= range.last; ++cell.column)
            if ((this->*test)(cell)) return cell;
    return std::nullopt;
}

// The mirror of `FindFirst`. The start is cut to the last cell of the data, so the range may reach
// beyond the rows, and a column of -1 leads to the end of the row above.
std::optional<GridCell> TTableData::FindLast(CellRange range, CellTest test) const {
    for (GridCell cell = std::min(range.last, AllCells().last); cell >= range.first && HasRow(cell.row);
         cell = {cell.row - 1, columns_.Last()})
        for (; cell.column >= 0 && cell >= range.first; --cell.column)
            if ((this->*test)(cell)) return cell;
    return std::nullopt;
}

std::optional<GridCell> TTableData::FirstSelected() const {
    return FindFirst(AllCells(), &TTableData::IsSelected);
}

std::optional<GridCell> TTableData::LastSelected() const {
    return FindLast(AllCells(), &TTableData::IsSelected);
}

std::optional<CellRange> TTableData::TrimToSelectable(CellRange range) const {
    const auto first = FindFirst(range, &TTableData::CanHaveCursor);
    if (!first) return std::nullopt;
    return CellRange{*first, FindLast(range, &TTableData::CanHaveCursor).value_or(*first)};
}

std::optional<int> TTableData::RowOfId(int id) const {
    if (id == kNoRowId) return std::nullopt;
    for (int row = 0, rows = DataRows(); row < rows; ++row)
        if (RowId(row) == id) return row;
    return std::nullopt;
}

void TTableData::SetSelection(std::optional<CellRange> range) {
    range = selector_.SetSelection(range);
    if (!range) return;
    if (const auto cursor = Cursor(); cursor && !range->Contains(*cursor)) StoreCursor(range->last);
    // The end of the range wins if it is taller than the view. With 5 rows shown, a top row of 10
    // and rows 3 to 9 selected, the minimum is 3 and `lastAtBottom` is 5, so rows 5 to 9 are
    // shown.
    const int lastAtBottom = range->last.row - shownRows_ + 1;
    SetScrollPos(std::max(std::min(scrollPos_, range->first.row), lastAtBottom));
}

void TTableData::SetScrollPos(int topRow) {
    const int before = std::exchange(scrollPos_, std::clamp(topRow, 0, MaxScrollPos()));
    if (IsCreated()) painter_.Scroll(scrollPos_ - before);
    RepaintCells();
    UpdateScrollBar();
}

void TTableData::UpdateScrollBar() {
    if (auto* header = dynamic_cast<TTableHeader*>(Parent())) header->FollowCells();
    OnScrolled();
}

// `lastAtBottom` is the top row that puts `lastRow` on the bottom line. It exceeds `firstRow` when
// the rows don't fit, hence the min and max, as `std::clamp` needs ordered bounds. With 5 shown
// and the top at 10, row 3 gives 3 and row 20 gives 16.
int TTableData::PositionShowing(int firstRow, int lastRow) const {
    const int lastAtBottom = lastRow - shownRows_ + 1;
    return std::clamp(scrollPos_, std::min(firstRow, lastAtBottom), std::max(firstRow, lastAtBottom));
}

void TTableData::ScrollToShowRows(int firstRow, int lastRow) {
    if (shownRows_ > 0) SetScrollPos(PositionShowing(firstRow, lastRow));
}

void TTableData::ScrollToSelection() {
    const auto first = FirstSelected();
    if (first) ScrollToShowRows(first->row, LastSelected().value_or(*first).row);
}

std::vector<int> TTableData::SelectedRowsAmong(const std::function<bool(int id)>& chosen) const {
    std::vector<int> rows;
    for (int row = 0; row < DataRows(); ++row)
        if (chosen(RowId(row)) && IsSelected({row, 0})) rows.push_back(row);
    return rows;
}

// Trying the former row first saves a search when nothing moved, and keeps the place if several
// rows share an id.
std::optional<int> TTableData::FindRowAgain(int id, int formerRow) const {
    if (id == kNoRowId) return std::nullopt;
    return HasRow(formerRow) && RowId(formerRow) == id ? formerRow : RowOfId(id);
}

// Must run while `scrollPos_`, `shownIds_` and `cursorRowId_` still describe the rows before the
// change. A selected cursor row that was in view decides alone; next come the other selected rows
// that were in view, then the whole selection. Without any, the position stays.
int TTableData::PositionAfterChange() const {
    std::vector<int> selectedRows;
    for (int shown = 0; shown < std::ssize(shownIds_); ++shown) {
        const auto row = FindRowAgain(shownIds_[shown], DataRowOf(shown));
        if (!row || !FindFirst(WholeRows(*row, *row), &TTableData::IsSelected)) continue;
        if (Cursor() && shownIds_[shown] == cursorRowId_) return PositionShowing(*row, *row);
        selectedRows.push_back(*row);
    }
    if (!selectedRows.empty())
        return PositionShowing(std::ranges::min(selectedRows), std::ranges::max(selectedRows));

    const auto first = FirstSelected();
    return first ? PositionShowing(first->row, LastSelected().value_or(*first).row) : scrollPos_;
}

void TTableData::RowsChanged() {
    ShowChangedRows(PositionAfterChange(), RowChange::Edited);
}

void TTableData::RowsReplaced(int topRow) {
    ShowChangedRows(topRow, RowChange::Replaced);
}

void TTableData::ShowChangedRows(int topRow, RowChange change) {
    scrollPos_ = std::clamp(topRow, 0, MaxScrollPos());
    selector_.ForgetLostRows();
    if (cursor_) {
        // A cursor whose row is gone keeps its row number or takes the last row: at row 7 with 5
        // rows left it goes to row 4. Without rows this gives -1, and the cursor is dropped.
        const int row =
            FindRowAgain(cursorRowId_, cursor_->row).value_or(std::min(cursor_->row, DataRows() - 1));
        StoreCursor(HasRow(row) ? std::optional(GridCell{row, cursor_->column}) : std::nullopt);
    }
    OnRowsChanged(change);
    if (HasFocus()) PlaceCursor();
    RepaintCells();
    UpdateScrollBar();
}

// Cell and id change together, so that the row can be found again after a change. The row must
// exist, as its id is asked for.
void TTableData::StoreCursor(std::optional<GridCell> cell) {
    cursor_ = cell;
    cursorRowId_ = cell ? RowId(cell->row) : kNoRowId;
}

void TTableData::SetCursor(GridCell cell) {
    if (DataRows() == 0) return;
    cell = {std::clamp(cell.row, 0, DataRows() - 1), std::clamp(cell.column, 0, columns_.Last())};
    StoreCursor(cell);
    if (Cursor() && !IsRowShown(cell.row)) return ScrollToShowRow(cell.row);
    RepaintCells();
}

void TTableData::PlaceCursor() {
    const bool usable =
        cursor_ && HasRow(cursor_->row) && IsRowShown(cursor_->row) && CanHaveCursor(*cursor_);
    if (usable && IsSelected(*cursor_)) return RepaintCells();

    const auto likeliest = FirstShownSelected();
    // The candidate may be merely selectable, and then a usable cursor stays where it is.
    if (likeliest && (!usable || IsSelected(*likeliest))) return SetCursor(*likeliest);
    if (!usable) StoreCursor(std::nullopt);
    RepaintCells();
}

// Looks for a selected cell in view, then for a selectable one in view, and only then for the same
// two in all rows. So a selectable cell in view comes before a selected one out of view.
std::optional<GridCell> TTableData::FirstShownSelected() const {
    for (const CellRange& range : {WholeRows(scrollPos_, scrollPos_ + shownRows_ - 1), AllCells()})
        for (const CellTest test : {&TTableData::IsSelected, &TTableData::CanHaveCursor})
            if (const auto cell = FindFirst(range, test)) return cell;
    return std::nullopt;
}

bool TTableData::TakeOwnNote() {
    if (ownNotes_ == 0) return false;
    --ownNotes_;
    return true;
}

void TTableData::SendToOwner(int value) {
    SendControlCommand(OwningWindow(), value, nullptr);
}

}  // namespace hv
