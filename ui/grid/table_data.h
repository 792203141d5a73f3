#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/grid/cell_painter.h"
#include "ui/grid/column_layout.h"
#include "ui/grid/grid_selector.h"
#include "ui/metrics.h"
#include "ui/view.h"

namespace hv {

enum class TextStyle : std::uint8_t { Plain, Bold };

/// The cells of a grid: rows that scroll, a cursor, and selection by mouse and keyboard. It lives in a
/// `TTableHeader`. A subclass keeps the rows and the selection, and answers for them through the hooks below.
///
/// - Every row number is a row of the data, whatever the scroll position, and a hook is never called for a
/// row
///   that does not exist.
/// - A subclass never draws. The grid remembers what each cell shows; `RepaintCells` and `RowsChanged` redraw
///   exactly the cells that differ. So a `Notify` is as short as `BuildRows(); RowsChanged();`.
/// - Hooks may be called at any turn of the loop, so rows hold ids or copies rather than pointers into a
/// list.
class TTableData : public TView {
public:
    /// The id of a row that has none.
    static constexpr int kNoRowId = -1;

    explicit TTableData(std::vector<tColumnData> columns, SelectionMode mode = SelectionMode::Multiple,
                        CellInsets insets = {});

    // Hooks: the rows.

    virtual int DataRows() const = 0;
    /// What a row is recognised by after the rows have changed. The base answers the row's number.
    virtual int RowId(int row) const { return row; }
    /// The first row with an id. The base searches all rows.
    virtual std::optional<int> RowOfId(int id) const;
    /// A text here makes the row a gray band with that heading in place of cells.
    virtual std::string RowHeading(int /*row*/) const { return {}; }
    /// Whether a double line is drawn under the row.
    virtual bool EndsGroup(int /*row*/) const { return false; }

    // Hooks: the look of a cell.

    /// The grid cuts the text to the column's `maxLength`, and a left-aligned one to the column's width.
    virtual std::string CellText(GridCell cell) const = 0;
    virtual Alignment CellAlignment(GridCell cell) const { return columns_[cell.column].alignment; }
    virtual TextStyle CellStyle(GridCell /*cell*/) const { return TextStyle::Plain; }
    virtual Mark CellMark(GridCell /*cell*/) const { return Mark::None; }
    virtual Colour CellForeColor(GridCell /*cell*/) const {
        return IsEnabled() ? Colour::Black : Colour::LightGray;
    }
    virtual Colour CellBackColor(GridCell /*cell*/) const { return Colour::White; }
    virtual Colour SelectedForeColor(GridCell /*cell*/) const { return Colour::Black; }
    virtual Colour SelectedBackColor(GridCell /*cell*/) const { return Colour::Yellow; }

    // Hooks: the selection. A gesture is `BeginSelection`, any number of changes, and `SelectionDone`; the
    // grid repaints after each change.

    /// Whether the cell can take the cursor and be selected. The base allows all but headings.
    virtual bool CanHaveCursor(GridCell cell) const { return RowHeading(cell.row).empty(); }
    virtual bool IsSelected(GridCell /*cell*/) const { return false; }
    /// May call `SetMode` for this gesture.
    virtual void BeginSelection(GridCell /*cell*/) {}
    virtual void ClearSelection() {}
    /// Both ends of a range can have the cursor; cells between them may not.
    virtual void SelectRange(CellRange /*range*/) {}
    virtual void UnselectRange(CellRange /*range*/) {}
    virtual void UnselectCell(GridCell cell) { UnselectRange({cell, cell}); }
    virtual void SelectionDone() {}
    virtual void CellDoubleClicked(GridCell /*cell*/) {}
    /// The ends of the selection. The base searches all cells.
    virtual std::optional<GridCell> FirstSelected() const;
    virtual std::optional<GridCell> LastSelected() const;
    /// In add mode the cursor keys only move the cursor, and Space selects. Shift+F8 switches it.
    virtual bool IsAddMode() const;

    // After a change of the data.

    /// Texts, colours, marks or the selection changed, and the rows are the same.
    void RepaintCells();
    /// Rows were added, removed or moved. The cursor keeps its row, found by id, and the grid scrolls as
    /// little as it must to keep the selected rows in view. An open editor stays if its row does.
    void RowsChanged();
    /// The grid shows other data, from `topRow` on. An open editor is dropped.
    void RowsReplaced(int topRow = 0);
    /// Replaces the selection from code, without `SelectionDone`, and scrolls to it.
    void SetSelection(std::optional<CellRange> range);

    // Scrolling. The scroll position is the number of the top row.

    int ScrollPos() const { return scrollPos_; }
    /// Scrolls as near to the position as the rows allow.
    void SetScrollPos(int topRow);
    void ScrollBy(int rows) { SetScrollPos(scrollPos_ + rows); }
    int MaxScrollPos() const { return std::max(DataRows() - shownRows_, 0); }
    /// These scroll as little as they must. Of two rows too far apart, the nearer one is shown.
    void ScrollToShowRow(int row) { ScrollToShowRows(row, row); }
    void ScrollToShowRows(int firstRow, int lastRow);
    /// The same for the first and the last selected row, if there are any.
    void ScrollToSelection();
    /// The selected rows, in order, whose ids `chosen` takes: those that a change note newly selected.
    std::vector<int> SelectedRowsAmong(const std::function<bool(int id)>& chosen) const;

    // The cursor. It shows while the focus is in the grid.

    /// The cursor's cell while it shows.
    std::optional<GridCell> Cursor() const { return IsCurrent() ? cursor_ : std::nullopt; }
    /// Moves the cursor, and scrolls to it if it shows. A row that does not exist counts as the nearest one.
    void SetCursor(GridCell cell);
    /// Leaves the cursor on a selected cell in view, or else moves it to the likeliest cell.
    void PlaceCursor();
    /// Where an arrow key, Tab or Shift+Tab leads from the cursor. Tab stays within the row.
    virtual std::optional<GridCell> KeyToCell(Key key) const;
    /// The range narrowed at both ends to cells that can have the cursor.
    std::optional<CellRange> TrimToSelectable(CellRange range) const;

    // Set-up.

    /// Prefer `TTableHeader::SetShownRows`, which lays the grid out as well.
    void SetShownRows(int rows);
    void SetRowHeight(int pixels);
    void SetMode(SelectionMode mode) { mode_ = mode; }
    SelectionMode Mode() const { return mode_; }
    /// The cursor frames the whole row; Left and Right act as Up and Down, and Tab leaves at once.
    void UseRowCursor() { rowCursor_ = true; }
    bool HasRowCursor() const { return rowCursor_; }
    /// For a list of ticks: always in add mode, and Shift, Ctrl and Alt mean nothing.
    void UseAsCheckList() { checkList_ = true; }

    // Geometry, in pixels of this view.

    const ColumnLayout& Columns() const { return columns_; }
    int ShownRows() const { return shownRows_; }
    int RowHeight() const { return rowHeight_; }
    int VisibleHeight() const { return shownRows_ * rowHeight_; }
    bool HasRow(int row) const { return row >= 0 && row < DataRows(); }
    bool IsRowShown(int row) const { return row >= scrollPos_ && row < scrollPos_ + shownRows_; }
    int DataRowOf(int shownRow) const { return shownRow + scrollPos_; }
    int ShownRowOf(int row) const { return row - scrollPos_; }
    /// A cell or a row without its lines, and the part of a cell that is for its text.
    Rect CellRect(GridCell cell) const;
    Rect RowRect(int row) const;
    Rect TextRect(GridCell cell) const;
    /// The cell at a point, which may lie below the last row of the data.
    std::optional<GridCell> CellAt(Point point) const;

    /// Tab passes over a grid without rows.
    bool IsTabStop() const override { return DataRows() > 0; }

protected:
    enum class RowChange : std::uint8_t { Edited, Replaced };

    /// Call this before sending a note that will come back to the grid, and `TakeOwnNote` when such a note
    /// arrives: it answers true for the grid's own. A note that never comes is forgotten on the next idle
    /// turn.
    void ExpectOwnNote() { ++ownNotes_; }
    bool TakeOwnNote();
    /// Sends a control command to the document window or dialog that the grid is in.
    void SendToOwner(int value);

    GridSelector& Selector() { return selector_; }
    /// Whether presses and keys are ignored for now.
    bool IsBusy() const { return ownNotes_ > 0; }
    /// The grid has scrolled, or is about to show its changed rows.
    virtual void OnScrolled() {}
    virtual void OnRowsChanged(RowChange /*change*/) {}
    /// The user has finished with the mouse, the cursor keys or Space, and the cursor has come to rest.
    virtual void OnCursorSettled() {}

    void Paint(const Rect& area) override;
    void Idle() override;
    void OnCurrent(bool current) override;
    void OnTimer(int id) override;
    void OnMouseDown(const MouseEvent& mouse) override;
    void OnMouseDrag(const MouseEvent& mouse) override;
    void OnMouseUp(const MouseEvent& mouse) override;
    void OnDoubleClick(const MouseEvent& mouse) override;
    bool OnMoveKey(const tKitEvent& event) override;
    bool OnMoveKeyReleased() override;
    bool OnSpaceKey() override;

private:
    using CellTest = bool (TTableData::*)(GridCell) const;

    /// The first or the last cell of a range that passes a test.
    std::optional<GridCell> FindFirst(CellRange range, CellTest test) const;
    std::optional<GridCell> FindLast(CellRange range, CellTest test) const;
    CellRange WholeRows(int firstRow, int lastRow) const {
        return {{firstRow, 0}, {lastRow, columns_.Last()}};
    }
    CellRange AllCells() const { return WholeRows(0, DataRows() - 1); }
    std::optional<GridCell> FirstShownSelected() const;
    std::optional<GridCell> CellInColumn(GridCell from, int step) const;
    void StoreCursor(std::optional<GridCell> cell);
    std::optional<int> FindRowAgain(int id, int formerRow) const;
    int PositionShowing(int firstRow, int lastRow) const;
    int PositionAfterChange() const;
    void ShowChangedRows(int topRow, RowChange change);
    void UpdateScrollBar();
    void ResetPicture();
    void SetAutoScroll(int direction);
    bool HasModifier(Modifiers modifiers) const { return !checkList_ && modifiers.Any(); }

    ColumnLayout columns_;
    CellPainter painter_{*this};
    GridSelector selector_{*this};
    SelectionMode mode_;
    int rowHeight_ = metrics::kGridRowHeight;
    int shownRows_ = 0;
    int scrollPos_ = 0;
    std::vector<int> shownIds_;
    std::optional<GridCell> cursor_;
    int cursorRowId_ = kNoRowId;
    int autoScroll_ = 0;
    int ownNotes_ = 0;
    bool focusArrived_ = false;
    bool rowCursor_ = false;
    bool checkList_ = false;
};

}  // namespace hv
