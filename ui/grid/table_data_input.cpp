// How the grid reads the focus, the mouse and the keyboard. `GridSelector` decides what they select.

#include <utility>

#include "ui/grid/table_data.h"
#include "ui/view_manager.h"

namespace hv {
namespace {

using Gesture = GridSelector::Gesture;

constexpr int kAutoScrollTimer = 1;
constexpr int kAutoScrollMilliseconds = 100;

}  // namespace

bool TTableData::IsAddMode() const {
    return checkList_ || KeyToggleState();
}

void TTableData::Idle() {
    ownNotes_ = 0;
    // Without the capture the release of the button may not arrive here, so the gesture is ended
    // now.
    if (selector_.IsMouseDown() && !HasMouseCapture()) {
        SetAutoScroll(0);
        selector_.Finish();
    }
}

void TTableData::OnCurrent(bool current) {
    // Stays set until a press, a cursor key that finds a target, or Space. If the key that brought
    // the focus is released first, `OnMoveKeyReleased` may choose the cursor's cell.
    focusArrived_ = current;
    if (current) return PlaceCursor();
    SetAutoScroll(0);
    selector_.Finish();
    RepaintCells();
}

void TTableData::OnMouseDown(const MouseEvent& mouse) {
    focusArrived_ = false;
    // Ends a gesture of the keys that is still open. The cell is looked up afterwards, since the
    // hooks called by the end of a gesture may scroll the grid.
    selector_.Finish();
    const auto cell = CellAt(mouse.point);
    if (cell && !IsBusy()) selector_.Press(*cell, HasModifier(mouse.modifiers));
}

void TTableData::OnMouseDrag(const MouseEvent& mouse) {
    if (selector_.Current() != Gesture::Drag) return;
    const int y = mouse.point.y;
    const int direction = y < 0 ? -1 : y >= VisibleHeight() ? 1 : 0;
    // Outside the rows the first move takes one step, and the timer takes the others.
    if (direction != 0 && direction == autoScroll_) return;
    SetAutoScroll(direction);

    // A point outside stands for the row next to the view: with 5 rows shown from row 10, that is
    // row 9 or row 15. At the ends of the data `DragTo` gets a row that does not exist.
    const int shownRow = direction < 0 ? -1 : direction > 0 ? shownRows_ : y / rowHeight_;
    if (const auto column = columns_.ColumnAtX(mouse.point.x))
        selector_.DragTo({DataRowOf(shownRow), *column});
}

void TTableData::OnMouseUp(const MouseEvent& mouse) {
    if (!selector_.IsMouseDown()) return;
    // Brings the selection to the point of release. Auto-scroll is stopped only afterwards: if it
    // were stopped first, a release outside the rows would count as a new first move and take one
    // more step.
    OnMouseDrag(mouse);
    SetAutoScroll(0);
    selector_.Finish();
    OnCursorSettled();
}

void TTableData::OnDoubleClick(const MouseEvent& mouse) {
    const auto cell = CellAt(mouse.point);
    if (cell && HasRow(cell->row) && CanHaveCursor(*cell)) CellDoubleClicked(*cell);
}

void TTableData::SetAutoScroll(int direction) {
    if (std::exchange(autoScroll_, direction) == direction) return;
    if (direction == 0)
        StopTimer(kAutoScrollTimer);
    else
        StartTimer(kAutoScrollTimer, kAutoScrollMilliseconds);
}

void TTableData::OnTimer(int id) {
    if (id != kAutoScrollTimer || autoScroll_ == 0) return;
    // The timer brings no mouse position, so the step goes to the outer end of the neighbouring
    // row.
    selector_.DragTo(autoScroll_ < 0 ? GridCell{DataRowOf(-1), 0}
                                     : GridCell{DataRowOf(shownRows_), columns_.Last()});
}

std::optional<GridCell> TTableData::CellInColumn(GridCell from, int step) const {
    for (from.row += step; HasRow(from.row); from.row += step)
        if (CanHaveCursor(from)) return from;
    return std::nullopt;
}

std::optional<GridCell> TTableData::KeyToCell(Key key) const {
    if (!cursor_) return std::nullopt;
    const auto [row, column] = *cursor_;
    if (key == Key::Up || (rowCursor_ && key == Key::Left)) return CellInColumn(*cursor_, -1);
    if (key == Key::Down || (rowCursor_ && key == Key::Right)) return CellInColumn(*cursor_, 1);
    if (rowCursor_) return std::nullopt;

    // Left and Right run on into other rows, while Tab and Shift+Tab stay in this one. At column 0
    // of row 2, Left searches back from {2, -1} and so begins at the end of row 1.
    const CellRange limits = key == Key::Left || key == Key::Right ? AllCells() : WholeRows(row, row);
    if (key == Key::Left || key == Key::BackTab)
        return FindLast({limits.first, {row, column - 1}}, &TTableData::CanHaveCursor);
    if (key == Key::Right || key == Key::Tab)
        return FindFirst({{row, column + 1}, limits.last}, &TTableData::CanHaveCursor);
    return std::nullopt;
}

bool TTableData::OnMoveKey(const tKitEvent& event) {
    if (!Cursor()) return false;
    if (IsBusy() || selector_.IsMouseDown()) return true;

    if (const auto target = KeyToCell(event.key)) {
        focusArrived_ = false;
        // BackTab is itself Shift+Tab, so its Shift must not count as a modifier.
        selector_.MoveCursorTo(*target, event.key != Key::BackTab && HasModifier(event.modifiers));
        return true;
    }
    // An arrow key without a target is still consumed; only Tab and Shift+Tab are passed on, so
    // that they can leave the grid.
    if (event.key != Key::Tab && event.key != Key::BackTab) return true;
    selector_.Finish();
    return false;
}

bool TTableData::OnMoveKeyReleased() {
    if (selector_.IsMouseDown()) return true;
    // Read before `Finish`, which ends the gesture and with it the answer.
    const bool wasSelecting = selector_.Current() == Gesture::Keys;
    const bool arrived = std::exchange(focusArrived_, false);
    selector_.Finish();
    if (const auto cursor = Cursor(); arrived && cursor && !IsAddMode() && !IsSelected(*cursor))
        selector_.Choose(*cursor);
    if (arrived || wasSelecting) OnCursorSettled();
    return true;
}

bool TTableData::OnSpaceKey() {
    if (!Cursor() || !IsAddMode() || selector_.IsMouseDown()) return false;
    focusArrived_ = false;
    selector_.Finish();
    // Finishing tells the grid, which may move the cursor.
    if (cursor_) selector_.Toggle(*cursor_);
    OnCursorSettled();
    return true;
}

}  // namespace hv
