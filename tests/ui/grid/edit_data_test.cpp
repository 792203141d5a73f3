/*
 * Checks editing in a grid: when the editor opens, when a row is committed, and where the focus
 * and the text go when something is refused. The test cells keep two sets of texts, the saved ones
 * and a working copy for the row being edited. Typing changes the copy, and leaving the row puts
 * it in place of the saved texts. Texts are stored under the row's id and not its position, so
 * they stay right when rows move.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "tests/ui/grid/sample_grid.h"
#include "ui/grid/ed_string.h"

namespace hv::test {
namespace {

using Texts = std::map<std::string, std::string>;

/// Refuses the text "bad" when it is typed and "late" when it is committed. Committing "last" moves the row
/// to the end, by way of a queued note.
class EditableCells : public SampleCells<TEditData> {
public:
    using SampleCells::SampleCells;

    // The edited row shows its working copy and other rows the saved texts. A cell without an
    // entry shows its own name, such as "1b".
    std::string CellText(GridCell cell) const override {
        const Texts& texts = IsEditingRow(cell.row) ? typed_ : saved;
        return texts.contains(NameOf(cell)) ? texts.at(NameOf(cell)) : NameOf(cell);
    }
    void Notify(const ChangeNote& note) override {
        std::erase(ids, note.As<int>());
        ids.push_back(note.As<int>());
        RowsChanged();
    }
    // Gives cell and text as "1b=x", or an empty string when there is no editor or it lacks the
    // focus. One comparison thus checks place, text and focus.
    std::string Editing() const {
        return Editor() && Editor()->HasFocus() ? CursorName() + '=' + Editor()->Text() : "";
    }

    Texts saved;
    int commits = 0;

private:
    void BeginCellEdit(GridCell cell) override {
        typed_ = saved;
        // The id is kept because the row's index may have changed by the time it is committed.
        editedId_ = RowId(cell.row);
    }
    bool StoreEditText(GridCell cell, const std::string& text) override {
        // A refused text changes neither the working copy nor lastTyped_.
        if (text != "bad") typed_[NameOf(cell)] = lastTyped_ = text;
        return text != "bad";
    }
    // Compares contents, so opening an editor and leaving it unchanged causes no commit.
    bool IsEditPending() const override { return typed_ != saved; }
    bool FinishPendingEdit() override {
        if (lastTyped_ == "late") return false;
        // Queued, so the rows are not reordered in the middle of the commit that sends this.
        if (lastTyped_ == "last") BroadcastChange(NOTE_CODE_SAVED, editedId_, NoteMode::Queued);
        saved = typed_;
        ++commits;
        return true;
    }

    Texts typed_;
    std::string lastTyped_;
    int editedId_ = 0;
};

class EditableGrid : public UiFixture {
protected:
    // Every test starts with the editor open on "1b".
    EditableGrid() { ClickCell(1, 1); }
    void ClickCell(int row, int column) { Click(cells, cells.Middle(row, column)); }

    GridWindow<EditableCells>& window = Show<GridWindow<EditableCells>>(8);
    EditableCells& cells = window.cells;
};

TEST_F(EditableGrid, TheEditorOpensOnlyOnEditableCellsInView) {
    EXPECT_EQ(cells.Editing(), "1b=1b");
    ClickCell(2, 0);
    // Column 0 is not editable: the click moves the cursor there without opening an editor, and
    // Right then opens one in column 1.
    EXPECT_FALSE(cells.IsEditing());
    PressKey(Key::Right);
    EXPECT_EQ(cells.Editing(), "2b=2b");
    EXPECT_EQ(cells.commits, 0);
    // The window shows five rows, 0 to 4, so row 5 exists but is out of view.
    EXPECT_FALSE(cells.CanEditCell({5, 1}));
}

TEST_F(EditableGrid, ARowIsCommittedOnceWhenItIsLeft) {
    Type("x\ty");
    ClickCell(1, 1);
    // Tab stayed in row 1, so nothing is committed yet and the cell shows "x" from the working
    // copy.
    EXPECT_EQ(cells.Editing(), "1b=x");
    EXPECT_EQ(cells.commits, 0);
    PressKey(Key::Down);
    EXPECT_EQ(cells.saved, (Texts{{"1b", "x"}, {"1c", "y"}}));
    // Both changed cells of the row go into a single commit.
    EXPECT_EQ(cells.commits, 1);
    EXPECT_EQ(cells.Editing(), "2b=2b");
}

TEST_F(EditableGrid, EveryWayOutCommitsAndARefusalKeepsTheEditor) {
    const std::function<void()> waysOut[] = {
        [] { PressKey(Key::Down); }, [] { PressKey(Key::Tab); },    [] { PressKey(Key::Enter); },
        [&] { ClickCell(3, 0); },    [&] { Click(window.before); },
    };
    int round = 0;
    for (const auto& leave : waysOut) {
        SCOPED_TRACE(round);
        // Alternates between rows 0 and 1, always in the last column.
        ClickCell(round % 2, 2);
        const std::string before = cells.Editing();
        Type("bad");
        leave();
        // "bad" is refused as text, so the cell returns to what it showed before. "late" is taken
        // as text and refused at the commit, so it stays in the editor.
        EXPECT_EQ(cells.Editing(), before);
        Type("late");
        leave();
        EXPECT_EQ(cells.Editing(), before.substr(0, 3) + "late");

        Type(std::to_string(round));
        leave();
        EXPECT_EQ(cells.saved[before.substr(0, 2)], std::to_string(round));
        EXPECT_FALSE(cells.IsEditingRow(round % 2));
        // Just one commit per round succeeds, so the refused attempts add none.
        EXPECT_EQ(cells.commits, ++round);
        // Some ways out open an editor in another cell, which must not carry over into the next
        // round.
        cells.CancelEdit();
    }
}

TEST_F(EditableGrid, TabLeavesTheGridAfterTheLastCellOfTheRow) {
    Type("\ty\t");
    EXPECT_TRUE(window.after.HasFocus());
    // Going back into the grid returns to the cell that was left, now with its committed text.
    PressKey(Key::BackTab, kit::kShift);
    EXPECT_EQ(cells.Editing(), "1c=y");
}

TEST_F(EditableGrid, LeftAndRightMoveTheCaretUntilTheEndOfTheText) {
    Type("xy");
    PressKey(Key::Left);
    Type("-");
    PressKey(Key::Right);
    EXPECT_EQ(cells.Editing(), "1b=x-y");
    PressKey(Key::Right);
    EXPECT_EQ(cells.Editing(), "1c=1c");
}

TEST_F(EditableGrid, MovesOnAfterTheCommitHasReorderedTheRows) {
    Type("last");
    ClickCell(2, 2);
    EXPECT_EQ(cells.Editing(), "2c=2c") << "the row that was clicked, wherever it is now";
    Type("last");
    PressKey(Key::Up);
    EXPECT_EQ(cells.Editing(), "1c=1c");
}

TEST_F(EditableGrid, TheEditorFollowsItsRowAndGoesWithIt) {
    Type("x");
    cells.ids.insert(cells.ids.begin(), 100);
    cells.RowsChanged();
    EXPECT_EQ(cells.Editing(), "1b=x");
    // The new row at the front pushed id 1 from index 1 to 2, and the editor moved along with its
    // unsaved text.
    EXPECT_TRUE(cells.CellRect({2, 1}).Contains(cells.Editor()->Bounds()));
    std::erase(cells.ids, 1);
    cells.RowsChanged();
    EXPECT_FALSE(cells.IsEditing());
    EXPECT_TRUE(cells.HasFocus());
    // The text typed for the removed row is dropped, not committed.
    EXPECT_EQ(cells.commits, 0);
}

TEST_F(EditableGrid, TypingBeforeTheArrowKeyIsReleasedLosesNothing) {
    send::KeyDown(Key::Down);
    // Typed while Down is still held: "9" must go to the new cell, and opening the editor must not
    // select it, or "30" would replace it.
    send::Type("9");
    send::KeyUp(Key::Down);
    Type("30");
    EXPECT_EQ(cells.Editing(), "2b=930");
}

TEST_F(EditableGrid, ACellRefusesALetterThatCannotBeStoredAsAFieldDoes) {
    // The count runs on across tests, so it is compared with its value at the start.
    const int beeps = kit::BeepCount();
    Type("Ł");
    EXPECT_EQ(cells.Editing(), "1b=1b");
    EXPECT_EQ(kit::BeepCount(), beeps + 1);
    EXPECT_THAT(cells.Editor()->Note(), testing::HasSubstr("\"Ł\" cannot be stored"));

    // Typed onto the cell before the editor has opened there.
    send::KeyDown(Key::Down);
    send::Type("Ł");
    send::KeyUp(Key::Down);
    Settle();
    EXPECT_EQ(cells.Editing(), "2b=2b");
    EXPECT_EQ(kit::BeepCount(), beeps + 2);
    EXPECT_THAT(cells.Editor()->Note(), testing::HasSubstr("\"Ł\" cannot be stored"));
    // After the refusal the old text is still replaced by the first letter that can be stored.
    Type("x");
    EXPECT_EQ(cells.Editing(), "2b=x");
}

}  // namespace
}  // namespace hv::test
