/*
 * Plays mouse, key and wheel input into a grid on show and compares the selection, the cursor and
 * the scroll position with what the selection mode in use asks for. Open shows the window and
 * keeps it in the fixture, where ClickCell and Picture find it, so it has to come before them. A
 * cell goes by its row's id and a column letter, so "3b" keeps its name when rows are put in above
 * it. Five whole rows fit in the window, which the scroll numbers rest on. The later tests compare
 * pixels and count work instead.
 */
#include <gtest/gtest.h>

#include "tests/ui/grid/sample_grid.h"
#include "ui/grid/single_choice.h"

namespace hv::test {
namespace {

using kit::kCtrl;
using kit::kShift;

class Grid : public UiFixture {
protected:
    // Each call shows another window and points the fixture at it, so ClickCell and Picture then
    // work on the newest grid.
    SampleCells<TTableData>& Open(int rows, SelectionMode mode = SelectionMode::Multiple) {
        window = &Show<GridWindow<>>(rows, mode);
        return window->cells;
    }
    void ClickCell(int row, int column, Modifiers held = {}) {
        Click(window->cells, window->cells.Middle(row, column), held);
    }
    // Reads the control row by row, so two pictures are equal only if they agree in every pixel.
    std::vector<Rgb> Picture() {
        std::vector<Rgb> pixels;
        for (int y = 0; y < window->cells.Height(); ++y)
            for (int x = 0; x < window->cells.Width(); ++x) pixels.push_back(PixelOf(window->cells, {x, y}));
        return pixels;
    }

    GridWindow<>* window = nullptr;
};

TEST_F(Grid, ColumnsOwnTheirInsetsAndSeparators) {
    // Column 0 takes 2 + 10 + 2 pixels and 1 for its separator, so it covers x 0 to 14. Column 1
    // starts at 15 and its content at 17; without a separator it takes 2 + 20 + 2, which makes 39
    // in all.
    const ColumnLayout columns({{.width = 10}, {.width = 20, .separator = Separator::None}});
    EXPECT_EQ(columns.ColumnX(1), 17);
    EXPECT_EQ(columns.TotalWidth(), 39);
    const std::pair<int, std::optional<int>> cases[] = {{-1, {}}, {0, 0},  {14, 0},
                                                        {15, 1},  {38, 1}, {39, {}}};
    for (const auto& [x, column] : cases) EXPECT_EQ(columns.ColumnAtX(x), column) << x;
    EXPECT_THROW(ColumnLayout({}), THVError);
}

TEST_F(Grid, ModifiersAddAndRemoveSingleCells) {
    auto& cells = Open(20);
    // A drag selects in reading order and not as a rectangle: from 1a back to 0b it takes 0b, 0c
    // and 1a. The cursor ends where the drag does.
    Drag(cells, cells.Middle(1, 0), cells.Middle(0, 1));
    EXPECT_EQ(cells.selected, (Names{"0b", "0c", "1a"}));
    EXPECT_EQ(cells.CursorName(), "0b");
    // In this mode either modifier toggles one cell: Ctrl adds 3c, and Shift takes out 0c, which
    // the drag had selected.
    ClickCell(3, 2, kCtrl);
    ClickCell(0, 2, kShift);
    EXPECT_EQ(cells.selected, (Names{"0b", "1a", "3c"}));
    ClickCell(2, 0);
    EXPECT_EQ(cells.selected, Names{"2a"});
    // The drag and the three clicks count as one gesture each.
    EXPECT_EQ(cells.gestures, 4);
}

TEST_F(Grid, OneRangeIsExtendedFromItsAnchor) {
    auto& cells = Open(20, SelectionMode::Extend);
    ClickCell(0, 2, kShift);
    EXPECT_EQ(cells.selected, (Names{"0a", "0b", "0c"})) << "from the cursor, while nothing is selected";
    ClickCell(2, 1);
    ClickCell(3, 0, kShift);
    EXPECT_EQ(cells.selected, (Names{"2b", "2c", "3a"}));
    // The anchor is still 2b, so the range turns round: 3a and 2c drop out while 1c and 2a come
    // in.
    ClickCell(1, 2, kShift);
    EXPECT_EQ(cells.selected, (Names{"1c", "2a", "2b"}));
    // The key moves the free end, 1c, on to the next cell in reading order, 2a; the range shrinks
    // to 2a and 2b.
    PressKey(Key::Right, kShift);
    EXPECT_EQ(cells.selected, (Names{"2a", "2b"}));
}

TEST_F(Grid, ASingleSelectionFollowsTheDrag) {
    auto& cells = Open(20, SelectionMode::Single);
    Drag(cells, cells.Middle(0, 0), cells.Middle(3, 1));
    EXPECT_EQ(cells.selected, Names{"3b"});
    // A modifier cannot add a second cell in this mode; it can only clear the selected one, as the
    // Ctrl click on 2b does below.
    ClickCell(1, 1, kCtrl);
    EXPECT_EQ(cells.selected, Names{"1b"});
    PressKey(Key::Down, kShift);
    EXPECT_EQ(cells.selected, Names{"2b"});
    ClickCell(2, 1, kCtrl);
    EXPECT_EQ(cells.selected, Names{});
}

TEST_F(Grid, ADragSelectsExactlyTheCellsFromItsStartWhereverItWanders) {
    auto& cells = Open(5);
    // A row with a negative id is a heading: the pointer may cross it, but its cells are not
    // selected.
    cells.ids[1] = -2;
    const GridCell start{2, 1};
    send::Press(cells, cells.Middle(start.row, start.column));
    for (const GridCell to :
         {GridCell{4, 2}, {3, 0}, {4, 1}, {2, 2}, {0, 0}, {1, 1}, {0, 2}, {4, 0}, {2, 1}}) {
        send::MoveMouse(cells, cells.Middle(to.row, to.column));
        Settle();
        Names expected;
        // Walks the cells in reading order and keeps those between the start and the pointer. With
        // the pointer on 0a and the start at 2b that gives 0a, 0b, 0c, 2a and 2b, as row 1 is the
        // heading.
        for (GridCell cell; cell.row < 5;
             cell = cell.column < 2 ? GridCell{cell.row, cell.column + 1} : GridCell{cell.row + 1, 0})
            if (cell.row != 1 && CellRange::Between(start, to).Contains(cell))
                expected.insert(cells.NameOf(cell));
        EXPECT_EQ(cells.selected, expected) << to.row << ',' << to.column;
    }
    send::Release(cells, cells.Middle(start.row, start.column));
    Settle();
    EXPECT_EQ(cells.gestures, 1);
}

TEST_F(Grid, NothingReachesPastTheLastRow) {
    auto& cells = Open(2);
    // Row 4 does not exist, so the drag ends in the last row but keeps the pointer's column: 1c.
    Drag(cells, cells.Middle(1, 1), cells.Middle(4, 2));
    EXPECT_EQ(cells.selected, (Names{"1b", "1c"}));
    // A press below the rows clears the selection, yet its gesture still begins at the nearest
    // cell, 1a. A double click there reports no cell.
    ClickCell(3, 0);
    EXPECT_EQ(cells.selected, Names{});
    EXPECT_EQ(cells.begunAt, "1a");
    DoubleClick(cells, cells.Middle(4, 1));
    EXPECT_EQ(cells.doubleClicked, "");
    DoubleClick(cells, cells.Middle(0, 1));
    EXPECT_EQ(cells.doubleClicked, "0b");
    cells.SetCursor({9, 0});
    EXPECT_EQ(cells.CursorName(), "1a");

    // With no rows left there is no cell to clamp to, so neither a click nor a key may give the
    // cursor a place.
    cells.ids.clear();
    cells.RowsChanged();
    ClickCell(0, 0);
    PressKey(Key::Down);
    EXPECT_EQ(cells.CursorName(), "");
}

TEST_F(Grid, ADragThatRestsBelowTheGridScrollsToTheLastRow) {
    auto& cells = Open(8);
    send::Press(cells, cells.Middle(4, 2));
    send::MoveMouse(cells, cells.Middle(6, 2));
    Settle();
    // The pointer has moved once and now rests, so the scrolling has to come from time passing.
    // The count of tries makes a grid that does not scroll fail the test instead of hanging it.
    for (int tries = 0; tries < 50 && cells.ScrollPos() < 3; ++tries) RunFor(100);
    send::Release(cells, cells.Middle(9, 2));
    Settle();
    EXPECT_EQ(cells.ScrollPos(), 3);
    // 4c is one cell, and rows 5 to 7 add three each.
    EXPECT_EQ(cells.selected.size(), 10U);
    EXPECT_EQ(cells.CursorName(), "7c");
}

TEST_F(Grid, KeysPassOverHeadingsAndTabLeavesAtTheEndOfARow) {
    auto& cells = Open(20);
    cells.ids[0] = -2;
    cells.ids[2] = -3;
    // Up stays on 1a because only a heading lies above it. Left and Right go on in reading order
    // across the heading in row 2, from 3a to 1c and back.
    const std::pair<Key, const char*> steps[] = {{Key::Tab, "1a"},  {Key::Up, "1a"},    {Key::Down, "3a"},
                                                 {Key::Left, "1c"}, {Key::Right, "3a"}, {Key::Down, "4a"},
                                                 {Key::Down, "5a"}, {Key::Tab, "5b"},   {Key::Tab, "5c"}};
    for (const auto& [key, name] : steps) {
        PressKey(key);
        EXPECT_EQ(cells.CursorName(), name);
        EXPECT_EQ(cells.selected, Names{name});
    }
    // Row 5 is the sixth row, so the view moved by one to show rows 1 to 5.
    EXPECT_EQ(cells.ScrollPos(), 1);
    PressKey(Key::Tab);
    EXPECT_TRUE(window->after.HasFocus());
    EXPECT_EQ(cells.CursorName(), "");
}

TEST_F(Grid, AHeldKeyIsOneGesture) {
    auto& cells = Open(20);
    cells.UseRowCursor();
    ClickCell(0, 0);
    // With a row cursor Right goes down a row, so three key events lead from row 0 to row 3. The
    // repeats belong to the first press; with the click that makes two gestures.
    for (const bool repeat : {false, true, true}) send::KeyDown(Key::Right, {}, repeat);
    send::KeyUp(Key::Right);
    Settle();
    EXPECT_EQ(cells.selected, Names{"3a"});
    EXPECT_EQ(cells.gestures, 2);
}

TEST_F(Grid, TabPassesAnEmptyGrid) {
    Open(0);
    PressKey(Key::Tab);
    EXPECT_TRUE(window->after.HasFocus());
}

TEST_F(Grid, InAddModeOnlySpaceSelects) {
    auto& cells = Open(20);
    ClickCell(0, 0);
    // Shift+F8 turns add mode on: the arrows then move the cursor alone, and Space toggles the
    // cell under it.
    PressKey(Key::F8, kShift);
    PressKey(Key::Down);
    PressKey(Key::Down);
    EXPECT_EQ(cells.selected, Names{"0a"});
    Type(" ");
    EXPECT_EQ(cells.selected, (Names{"0a", "2a"}));
    Type(" ");
    EXPECT_EQ(cells.selected, Names{"0a"});
}

TEST_F(Grid, TheCursorKeepsItsRowWhenRowsChange) {
    auto& cells = Open(20);
    ClickCell(3, 1);
    // The row with id 3 is now at index 6. The view follows it to 2, where rows 2 to 6 show, and
    // 23 rows less the 5 visible ones give the maximum of 18.
    cells.ids.insert(cells.ids.begin(), {100, 101, 102});
    cells.RowsChanged();
    EXPECT_EQ(cells.CursorName(), "3b");
    EXPECT_EQ(cells.ScrollPos(), 2);
    EXPECT_EQ(window->table.Scroller().ScrollData().maximum, 18);

    // Id 3 is gone, so the cursor falls to the last row and keeps its column.
    cells.ids = {50, 51};
    cells.RowsChanged();
    EXPECT_EQ(cells.CursorName(), "51b");
    EXPECT_EQ(cells.ScrollPos(), 0);
}

TEST_F(Grid, ScrollsAsLittleAsItMust) {
    auto& cells = Open(30);
    struct Case {
        int from, firstRow, lastRow, expected;
    };
    // Rows in view cause no move. Rows 20 to 22 need the top at 22 - 4 = 18. A range taller than
    // the view stops at its nearer end: 10 to 25 seen from 0 gives 10, 2 to 12 seen from 25 gives
    // 8, and one that already fills the view stays put.
    for (const Case test : {Case{10, 11, 14, 10},
                            {10, 3, 4, 3},
                            {10, 20, 22, 18},
                            {0, 10, 25, 10},
                            {25, 2, 12, 8},
                            {10, 2, 25, 10},
                            {10, 29, 29, 25}}) {
        cells.SetScrollPos(test.from);
        cells.ScrollToShowRows(test.firstRow, test.lastRow);
        EXPECT_EQ(cells.ScrollPos(), test.expected) << test.firstRow << ".." << test.lastRow;
    }
    window->table.Scroller().RequestPosition(7);
    EXPECT_EQ(cells.ScrollPos(), 7);
    EXPECT_EQ(window->table.Scroller().ScrollData().position, 7);
    window->table.Disable();
    send::Wheel(cells, 1);
    ClickCell(8, 0);
    EXPECT_EQ(cells.ScrollPos(), 7);
    EXPECT_EQ(cells.selected, Names{});
}

TEST_F(Grid, DrawsOnlyTheCellsThatChanged) {
    auto& cells = Open(20);
    const auto corner = [&](int row) { return cells.CellRect({row, 0}).Shrunk(1).TopLeft(); };
    // The red dots stand in for old pixels: a cell that is drawn again loses its dot, one that is
    // left alone or merely moved keeps it.
    for (const int row : {1, 2}) cells.Pen().FillRect(Rect::At(corner(row), {1, 1}), Colour::Red);
    cells.selected = {"2a"};
    cells.RepaintCells();
    EXPECT_EQ(PixelOf(cells, corner(2)), Rgb(Colour::Yellow));
    cells.ScrollBy(1);
    EXPECT_EQ(PixelOf(cells, corner(1)), Rgb(Colour::Red)) << "moved, and never drawn again";
}

TEST_F(Grid, PiecemealDrawingGivesThePictureOfAWholeOne) {
    auto& cells = Open(12);
    cells.UseRowCursor();
    cells.ids[6] = -2;
    const std::function<void()> steps[] = {
        [&] { Drag(cells, cells.Middle(1, 1), cells.Middle(3, 0)); },
        [&] { cells.ScrollBy(2); },
        [&] { PressKey(Key::Down); },
        [&] { cells.ScrollBy(-1); },
        [&] { cells.SetScrollPos(cells.MaxScrollPos()); },
        [&] {
            cells.ids = {4, -2, 9};
            cells.RowsChanged();
        },
        [&] { window->after.SetFocus(); },
    };
    // The steps build on one another, so the order counts. Each picture made by partial drawing is
    // held against a full redraw of the same state.
    for (const auto& step : steps) {
        step();
        const std::vector<Rgb> piecemeal = Picture();
        cells.Redraw();
        EXPECT_TRUE(piecemeal == Picture()) << "step " << &step - steps;
    }
}

TEST_F(Grid, WorkDoesNotGrowWithTheRows) {
    const auto work = [&](int rows) {
        auto& cells = Open(rows);
        cells.SetScrollPos(rows / 2);
        // Opening the grid and jumping to the middle are left out of the count. Both runs then do
        // the same steps, so any cost that depends on the number of rows makes the two results
        // differ.
        cells.questions = 0;
        Drag(cells, cells.Middle(rows / 2, 0), cells.Middle(rows / 2 + 3, 1));
        PressKey(Key::Down, kShift);
        cells.ScrollBy(1);
        cells.RowsChanged();
        cells.Redraw();
        return cells.questions;
    };
    EXPECT_EQ(work(100), work(200'000));
}

TEST_F(Grid, ALongRangeReportsOnlyItsMovingEnd) {
    auto& cells = Open(200);
    ClickCell(0, 0);
    for (int step = 0; step < 100; ++step) send::KeyDown(Key::Down, kShift, step > 0);
    send::KeyUp(Key::Down, kShift);
    Settle();
    EXPECT_EQ(cells.selected.size(), 301U);
    // The range ends at 100a, which is 100 * 3 + 1 cells. Reporting all of it at every step would
    // come to 15,250 cells; the moving end needs only a few a step.
    EXPECT_LT(cells.cellsReported, 100 * 6);
}

// Ids are ten times the row, so a mix-up of ChosenId and ChosenRow shows. SelectionDone announces
// a note that this test does not send.
class Choices : public SingleChoice<> {
public:
    Choices(int rows, SelectionMode) : SingleChoice({{.maxLength = 3, .width = 60}}), rows_(rows) {}
    int DataRows() const override { return rows_; }
    int RowId(int row) const override { return 10 * row; }
    std::string CellText(GridCell) const override { return "Longer"; }
    void SelectionDone() override { ExpectOwnNote(); }

private:
    int rows_;
};

TEST_F(Grid, ASimpleListRemembersItsChoiceAndOutlivesANoteThatNeverCame) {
    Choices& choices = Show<GridWindow<Choices>>(2).cells;
    EXPECT_EQ(TextsOf(choices), (std::vector<std::string>{"Lon", "Lon"}));
    Click(choices, choices.CellRect({1, 0}).Centre());
    EXPECT_EQ(choices.ChosenId(), 10);
    // The click has left an expected note open; the next choice must work all the same.
    PressKey(Key::Up);
    EXPECT_EQ(choices.ChosenRow(), 0);
}

}  // namespace
}  // namespace hv::test
