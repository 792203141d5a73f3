#include "ui/grid/grid_selector.h"

#include <algorithm>
#include <utility>

#include "ui/grid/table_data.h"

namespace hv {

void GridSelector::Press(GridCell cell, bool withModifier) {
    if (grid_.DataRows() == 0) return;
    const bool belowRows = !grid_.HasRow(cell.row);
    cell.row = std::min(cell.row, grid_.DataRows() - 1);
    dragCell_ = cell;
    gesture_ = Gesture::Drag;
    grid_.BeginSelection(cell);

    const SelectionMode mode = grid_.Mode();
    if (withModifier && mode == SelectionMode::Extend) {
        ExtendOneRange(cell);
    } else if (belowRows) {
        gesture_ = Gesture::Click;
        if (!withModifier || mode == SelectionMode::Single) SetSelection(std::nullopt);
    } else if (withModifier && grid_.IsSelected(cell)) {
        gesture_ = Gesture::Click;
        UnselectAt(cell);
    } else {
        SelectOnly(cell, withModifier && mode == SelectionMode::Multiple ? Others::Kept : Others::Cleared);
    }
}

void GridSelector::DragTo(GridCell cell) {
    if (gesture_ != Gesture::Drag || grid_.DataRows() == 0) return;
    cell.row = std::clamp(cell.row, 0, grid_.DataRows() - 1);
    if (std::exchange(dragCell_, cell) != cell) ExtendSelection(cell);
}

void GridSelector::MoveCursorTo(GridCell cell, bool withModifier) {
    if (gesture_ == Gesture::None) {
        withModifier_ = withModifier;
        gesture_ = grid_.IsAddMode() && !withModifier ? Gesture::CursorKeys : Gesture::Keys;
        if (gesture_ == Gesture::Keys) return StartAt(cell, withModifier);
    }
    if (gesture_ == Gesture::CursorKeys) return grid_.SetCursor(cell);
    if (withModifier_) return ExtendSelection(cell);

    if (const auto cursor = grid_.Cursor()) grid_.UnselectRange({*cursor, *cursor});
    SelectOnly(cell, Others::Kept);
}

void GridSelector::StartAt(GridCell cell, bool withModifier) {
    grid_.BeginSelection(cell);
    if (!withModifier || grid_.Mode() == SelectionMode::Single) return SelectOnly(cell, Others::Cleared);
    if (grid_.Mode() == SelectionMode::Extend) return ExtendOneRange(cell);
    SelectOnly(grid_.Cursor().value_or(cell), Others::Kept);
    ExtendSelection(cell);
}

void GridSelector::Finish() {
    const Gesture ended = std::exchange(gesture_, Gesture::None);
    if (ended != Gesture::None && ended != Gesture::CursorKeys) grid_.SelectionDone();
}

void GridSelector::Toggle(GridCell cell) {
    grid_.BeginSelection(cell);
    if (grid_.Mode() != SelectionMode::Extend && grid_.IsSelected(cell))
        UnselectAt(cell);
    else
        SelectOnly(cell, grid_.Mode() == SelectionMode::Multiple ? Others::Kept : Others::Cleared);
    grid_.SelectionDone();
}

void GridSelector::Choose(GridCell cell) {
    grid_.BeginSelection(cell);
    SelectOnly(cell, Others::Cleared);
    grid_.SelectionDone();
}

std::optional<CellRange> GridSelector::SetSelection(std::optional<CellRange> range) {
    grid_.ClearSelection();
    range_ = range ? grid_.TrimToSelectable(*range) : std::nullopt;
    if (range_) {
        anchor_ = range_->first;
        grid_.SelectRange(*range_);
    }
    grid_.RepaintCells();
    return range_;
}

void GridSelector::ForgetLostRows() {
    if (anchor_ && !grid_.HasRow(anchor_->row)) anchor_.reset();
    if (range_ && !grid_.HasRow(range_->last.row)) range_.reset();
}

void GridSelector::SelectOnly(GridCell cell, Others others) {
    if (others == Others::Cleared) grid_.ClearSelection();
    anchor_ = cell;
    range_ = grid_.TrimToSelectable({cell, cell});
    if (!range_) return grid_.RepaintCells();
    grid_.SelectRange(*range_);
    grid_.SetCursor(cell);
}

void GridSelector::UnselectAt(GridCell cell) {
    grid_.UnselectCell(cell);
    grid_.SetCursor(cell);
}

void GridSelector::ExtendOneRange(GridCell cell) {
    const auto first = grid_.FirstSelected();
    const auto last = grid_.LastSelected();
    if (first && last) return ExtendFromFirst({*first, *last}, cell);

    const auto cursor = grid_.Cursor();
    SelectOnly(cursor && grid_.IsRowShown(cursor->row) ? *cursor : cell, Others::Cleared);
    ExtendSelection(cell);
}

void GridSelector::ExtendFromFirst(CellRange selected, GridCell cell) {
    range_ = selected;
    // An anchor outside the selection holds only while nothing that can be selected lies between them.
    if (!anchor_ ||
        (*anchor_ < selected.first && grid_.TrimToSelectable({*anchor_, selected.last}) != selected))
        anchor_ = selected.first;
    else if (*anchor_ > selected.last && grid_.TrimToSelectable({selected.first, *anchor_}) != selected)
        anchor_ = selected.last;
    ExtendSelection(cell);
}

void GridSelector::ExtendSelection(GridCell cell) {
    if (grid_.Mode() == SelectionMode::Single || !anchor_) {
        SelectOnly(cell, Others::Cleared);
    } else {
        const auto before = std::exchange(range_, grid_.TrimToSelectable(CellRange::Between(*anchor_, cell)));
        if (before && range_)
            ReportChange(*before, *range_);
        else if (before)
            grid_.UnselectRange(*before);
        else if (range_)
            grid_.SelectRange(*range_);

        if (range_)
            grid_.SetCursor(cell < *anchor_ ? range_->first : range_->last);
        else
            grid_.RepaintCells();
    }
    grid_.ScrollToShowRow(cell.row);
}

// When one end of a long range moves, only the rows between its old and new place are reported. The row at
// the boundary is unselected and selected whole, since many grids select by rows.
void GridSelector::ReportChange(CellRange before, CellRange after) {
    if (before == after) return;
    if (!before.IsWithinOneRow() && before.first == after.first) {
        const GridCell nearer = std::min(before.last, after.last);
        const auto boundary =
            grid_.TrimToSelectable({std::max(GridCell{nearer.row, 0}, after.first), nearer});
        if (boundary) before.first = after.first = boundary->first;
    } else if (!before.IsWithinOneRow() && before.last == after.last) {
        const GridCell nearer = std::max(before.first, after.first);
        const GridCell rowEnd{nearer.row, grid_.Columns().Last()};
        const auto boundary = grid_.TrimToSelectable({nearer, std::min(rowEnd, after.last)});
        if (boundary) before.last = after.last = boundary->last;
    }
    grid_.UnselectRange(before);
    grid_.SelectRange(after);
}

}  // namespace hv
