/*
 * Supplies a small table for the grid tests, with its data in public members that a test can
 * change and read. Rows are a list of ids, and names made from id and column serve as cell text
 * and as keys of the selection, so a selected cell stays selected when its row moves. The window
 * puts the table between two text fields so that the focus has somewhere to come from and go to.
 */
#pragma once

#include <algorithm>
#include <numeric>
#include <set>

#include "tests/support/driver/ui_fixture.h"
#include "ui/controls/string_field.h"
#include "ui/grid/edit_data.h"
#include "ui/grid/table_header.h"

namespace hv::test {

/// Three columns, of which the last two can be edited. A cell shows its row's id and its column ("7b") until
/// something is typed into it. A negative id makes a heading. Any hook for a row that does not exist throws.
template <typename Base>
class SampleCells : public Base {
public:
    SampleCells(int rows, SelectionMode mode)
        : Base({{.maxLength = 20, .width = 60, .separator = Separator::Black},
                {.maxLength = 6, .width = 41, .alignment = Alignment::Right, .editable = true},
                {.maxLength = 6, .width = 41, .separator = Separator::None, .editable = true}},
               mode),
          ids(rows) {
        // Ids start out equal to the row numbers, 0 to rows - 1.
        std::iota(ids.begin(), ids.end(), 0);
    }

    int DataRows() const override { return static_cast<int>(ids.size()); }
    // Uses at, which throws for an index outside the list. NameOf goes through here, so the hooks
    // built on it throw too.
    int RowId(int row) const override { return ids.at(row); }
    std::string RowHeading(int row) const override { return RowId(row) < 0 ? "Heading" : ""; }
    std::string CellText(GridCell cell) const override { return NameOf(cell); }
    bool IsSelected(GridCell cell) const override {
        // Counts how often the grid asks. It is mutable because this hook is const.
        ++questions;
        return selected.contains(NameOf(cell));
    }
    void BeginSelection(GridCell cell) override { begunAt = NameOf(cell); }
    void ClearSelection() override { selected.clear(); }
    void SelectRange(CellRange range) override {
        for (const std::string& name : NamesIn(range)) selected.insert(name);
    }
    void UnselectRange(CellRange range) override {
        for (const std::string& name : NamesIn(range)) selected.erase(name);
    }
    void SelectionDone() override { ++gestures; }
    void CellDoubleClicked(GridCell cell) override { doubleClicked = NameOf(cell); }

    std::string NameOf(GridCell cell) const {
        // Id 7 in column 1 gives "7b". The cast is needed because a letter plus an int is an int,
        // which cannot be appended to a string.
        return std::to_string(RowId(cell.row)) + static_cast<char>('a' + cell.column);
    }
    // Base is a template parameter, so its members are found only through this->.
    std::string CursorName() const { return this->Cursor() ? NameOf(*this->Cursor()) : ""; }
    Point Middle(int row, int column) const { return this->CellRect({row, column}).Centre(); }

    std::vector<int> ids;
    std::set<std::string> selected;
    std::string begunAt;
    std::string doubleClicked;
    int gestures = 0;
    int cellsReported = 0;
    mutable int questions = 0;

private:
    // Names the cells of a range row by row, leaving out those that cannot hold the cursor.
    // Selecting and unselecting both add to cellsReported, so covering four cells and then
    // dropping them counts eight.
    std::vector<std::string> NamesIn(CellRange range) {
        std::vector<std::string> names;
        for (int row = range.first.row; row <= range.last.row; ++row)
            for (GridCell cell{row, 0}; cell.column < 3; ++cell.column)
                if (range.Contains(cell) && this->CanHaveCursor(cell)) names.push_back(NameOf(cell));
        cellsReported += static_cast<int>(names.size());
        return names;
    }
};

/// A window with a grid of five rows between two text fields.
template <typename Cells = SampleCells<TTableData>>
class GridWindow : public TView {
public:
    explicit GridWindow(int rows, SelectionMode mode = SelectionMode::Multiple)
        : TView(Rect::At(0, 0, 260, 200)), cells(table.AddCells<Cells>(rows, mode)) {
        // Stays at five however many rows there are, so with eight the last three start out of
        // view.
        table.SetShownRows(5);
        table.MoveTo(10, 40);
    }

    // The order of these members matters: the fields and the table are added to the window in Tab
    // order, and cells is made from table, which must exist by then.
    TString& before = Add<TString>(Rect::At(10, 10, 80, 20), 1, 9);
    TTableHeader& table = Add<TTableHeader>();
    TString& after = Add<TString>(Rect::At(10, 170, 80, 20), 2, 9);
    Cells& cells;
};

using Names = std::set<std::string>;

}  // namespace hv::test
