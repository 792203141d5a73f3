/*
 * Exercises TNotesEditCmd with a text control and a clipboard held in memory, beside real tables.
 * Show loads a person's notes into the control, the tests edit there through commands or directly,
 * and SaveBeforeLeaving or DeleteNotes writes the result. Undo covers text, selection and
 * clipboard, but only as long as nothing else has changed the text.
 */
#include "commands/notes_edit_cmd.h"

#include "tests/commands/people_command_fixture.h"
#include "texts/people_commands.h"

namespace hv::test {
namespace {

/// Like a real control, it keeps line ends as a single line feed.
struct PlainTextControl : TTextControl {
    std::string Text() const override { return text; }
    void SetText(std::string_view newText) override {
        // Selects everything and goes through ReplaceSelection, so this path drops carriage
        // returns as well.
        selection = {0, text.size()};
        ReplaceSelection(newText);
    }
    TextRange Selection() const override { return selection; }
    void Select(TextRange range) override { selection = range; }
    void ReplaceSelection(std::string_view newText) override {
        std::string inserted(newText);
        std::erase(inserted, '\r');
        // Uses the old selection, so it must run before the next line, which collapses the
        // selection to a caret behind the insertion. Pasting a\r\nb moves the start by three
        // characters, not four.
        text.replace(selection.start, selection.Length(), inserted);
        selection.end = selection.start += inserted.size();
    }
    void TakeFocus() override {}

    std::string text;
    TextRange selection;
};

struct PlainClipboard : TSystemClipboard {
    bool HasText() const override { return text.has_value(); }
    std::optional<std::string> Text() const override { return text; }
    void SetText(std::string_view newText) override { text = newText; }

    std::optional<std::string> text;
};

class NotesEditCmd : public PeopleCommandFixture {
protected:
    NotesEditCmd() {
        // The notes are stored and the control is attached before Show, because Load reads the one
        // and fills the other.
        AddNotes(ivy, "one two three");
        command.AttachText(control, clipboard);
        Show(ivy);
    }

    void Show(PersonId person) {
        command.SetPersonId(person);
        command.Load();
    }

    static std::optional<std::string> Stored(PersonId person) {
        const auto stored = TOpen<TDNotes>().Get({person});
        return stored ? std::optional(stored->text) : std::nullopt;
    }

    PersonId ivy = AddPerson("Ivy", "Stone");
    // Declared before the command, so that the command is destroyed first and never outlives the
    // control and clipboard it was given.
    PlainTextControl control;
    PlainClipboard clipboard;
    TNotesEditCmd command{&menu};
};

TEST_F(NotesEditCmd, UndoPutsBackTextSelectionAndClipboard) {
    const struct {
        CommandId code;
        const char* text;
        const char* clipboard;
    } cases[] = {
        {CMD_CUT, "one  three", "two"},
        {CMD_COPY, "one two three", "two"},
        {CMD_PASTE, "one a\nb three", "a\r\nb"},
        {CMD_DELETE, "one  three", "a\r\nb"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.code);
        clipboard.text = "a\r\nb";
        // Selects the word two, at positions 4 to 7. Cutting it leaves both spaces around it.
        command.FocusAndSelect(4, 7);
        ASSERT_EQ(loop.Run(command, expected.code), kDone);
        EXPECT_EQ(control.text, expected.text);
        EXPECT_EQ(clipboard.text, expected.clipboard);

        ASSERT_EQ(loop.Run(command, CMD_UNDO), kDone);
        EXPECT_EQ(control.text, "one two three");
        EXPECT_EQ(control.selection, (TextRange{4, 7}));
        EXPECT_EQ(clipboard.text, "a\r\nb");
    }
}

TEST_F(NotesEditCmd, AnyOtherChangeOfTheTextEndsTheUndo) {
    command.FocusAndSelect(4, 7);
    loop.Run(command, CMD_DELETE);
    // Moving the caret leaves the text as it was, so the undo survives.
    control.Select({1, 1});
    command.UpdateMenus();
    EXPECT_EQ(menu.undoWord, "Delete");

    // Changes the text without the command, at position 1. Undoing the delete now could destroy
    // this insertion, so it must be refused.
    control.ReplaceSelection("dropped in");
    EXPECT_EQ(command.UndoLast(), kNothingDone);
    command.UpdateMenus();
    EXPECT_FALSE(menu.enabled[CMD_UNDO]);
    EXPECT_EQ(control.text, "odropped inne  three");
}

TEST_F(NotesEditCmd, PasteTurnsTabsIntoSpacesAndStopsAtTheLimit) {
    command.FocusAndSelect(0, 3);
    clipboard.text = "a\tb" + std::string(TNotesEditCmd::kMaxLength - 3, 'x');
    ASSERT_EQ(loop.Run(command, CMD_PASTE), kDone);
    EXPECT_EQ(control.text.size(), TNotesEditCmd::kMaxLength);
    EXPECT_TRUE(control.text.starts_with("a bx") && control.text.ends_with("x two three"));
    // The tab becomes a space in the clipboard too, not just in the pasted text.
    EXPECT_TRUE(clipboard.text->starts_with("a bx"));
    loop.Run(command, CMD_UNDO);
    EXPECT_EQ(control.text, "one two three");

    *clipboard.text += 'x';
    EXPECT_EQ(loop.Run(command, CMD_PASTE), kNothingDone);
    EXPECT_EQ(prompter.TakeTitles(), Titles{Msg::NotesPasteTitle});
    EXPECT_EQ(control.text, "one two three");
}

TEST_F(NotesEditCmd, LeavingSavesOnlyAModifiedText) {
    const PersonId ben = AddPerson("Ben", "Ash");
    Show(ben);
    EXPECT_TRUE(command.SaveBeforeLeaving());
    EXPECT_EQ(TakeNotes(), Codes{});

    // The three texts take the record through adding, rewriting and deletion, as saving an empty
    // text removes the record.
    for (const std::string text : {"added", "rewritten", ""}) {
        control.SetText(text);
        EXPECT_TRUE(command.SaveBeforeLeaving());
        EXPECT_EQ(Stored(ben), text.empty() ? std::nullopt : std::optional(text));
        EXPECT_EQ(TakeNotes(), Codes{text.empty() ? NOTE_NOTES_REMOVED : NOTE_NOTES_SAVED});
    }
    EXPECT_EQ(Stored(ivy), "one two three");

    control.SetText("for somebody who has been deleted");
    // Takes the person out of the store. Leaving is then allowed without a save, as there is
    // nobody left to keep the notes for.
    Store().names.RemovePerson(ben);
    EXPECT_TRUE(command.SaveBeforeLeaving());
    EXPECT_EQ(Stored(ben), std::nullopt);
}

TEST_F(NotesEditCmd, AFailedSaveRefusesTheLeaveAndKeepsTheText) {
    TOpen<TDNotes> table;
    TNotesData other = *table.Get({ivy});
    // Replaces the record by one with another change counter, which makes the copy loaded by the
    // command stale, so saving must fail.
    table.Delete(other);
    other.changeCounter = 7;
    table.Add(other);

    control.SetText("precious");
    EXPECT_FALSE(command.SaveBeforeLeaving());
    EXPECT_EQ(prompter.TakeTitles().size(), 1U);
    EXPECT_EQ(TakeNotes(), Codes{});
    EXPECT_TRUE(command.IsModified());
    EXPECT_EQ(control.text, "precious");
}

TEST_F(NotesEditCmd, DeletingNotesEmptiesWhatIsStoredAndShown) {
    ASSERT_EQ(command.DeleteNotes(), kDone);
    EXPECT_EQ(Stored(ivy), std::nullopt);
    // The control is emptied along with the record, so the deleted text is no longer shown.
    EXPECT_EQ(control.text, "");
}

}  // namespace
}  // namespace hv::test
