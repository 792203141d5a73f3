#pragma once

#include <cstdint>
#include <optional>

#include "ui/grid/grid_cell.h"

namespace hv {

class TTableData;

/// Turns the gestures of mouse and keyboard into calls of a grid's selection hooks, and moves its cursor
/// along. It knows the range that it selected last, but only the grid's data know what is selected.
class GridSelector {
public:
    enum class Gesture : std::uint8_t {
        None,
        Click,       ///< A press that selects nothing more until it is released.
        Drag,        ///< A press that extends the selection as the mouse moves.
        Keys,        ///< Cursor keys that select.
        CursorKeys,  ///< Cursor keys in add mode, which only move the cursor.
    };

    explicit GridSelector(TTableData& grid) : grid_(grid) {}

    Gesture Current() const { return gesture_; }
    bool IsMouseDown() const { return gesture_ == Gesture::Click || gesture_ == Gesture::Drag; }

    /// Begins a gesture of the mouse. A press below the last row clears the selection.
    void Press(GridCell cell, bool withModifier);
    void DragTo(GridCell cell);
    /// Begins or continues a gesture of the cursor keys.
    void MoveCursorTo(GridCell cell, bool withModifier);
    /// Ends the gesture, if there is one.
    void Finish();

    /// Space in add mode: selects the cell or unselects it.
    void Toggle(GridCell cell);
    /// Makes the cell the whole selection, as a click would.
    void Choose(GridCell cell);

    /// Replaces the selection without a gesture. Answers the range as narrowed to cells that can be selected.
    std::optional<CellRange> SetSelection(std::optional<CellRange> range);
    /// Lets go of the cells that it remembers if their rows are gone.
    void ForgetLostRows();

private:
    enum class Others : std::uint8_t { Cleared, Kept };

    void StartAt(GridCell cell, bool withModifier);
    void SelectOnly(GridCell cell, Others others);
    void UnselectAt(GridCell cell);
    void ExtendOneRange(GridCell cell);
    void ExtendFromFirst(CellRange selected, GridCell cell);
    void ExtendSelection(GridCell cell);
    void ReportChange(CellRange before, CellRange after);

    TTableData& grid_;
    Gesture gesture_ = Gesture::None;
    bool withModifier_ = false;
    GridCell dragCell_;
    std::optional<GridCell> anchor_;
    std::optional<CellRange> range_;
};

}  // namespace hv
