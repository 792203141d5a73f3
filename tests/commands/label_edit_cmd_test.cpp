/*
 * Drives TLabelEditCmd through adding, renaming and deleting labels of several kinds, with undo.
 * Choose sets list and code, Type imitates typing in the name field, and CommitTyping turns the
 * typed text into one stored rename. Names reads the table and demands the same list from the
 * shared store and the command. The later tests check which deletions are refused and which
 * records go along with a deleted label.
 */
#include "commands/label_edit_cmd.h"

#include "tests/commands/people_command_fixture.h"
#include "texts/code_commands.h"

namespace hv::test {
namespace {

class LabelEditCmd : public PeopleCommandFixture {
protected:
    LabelEditCmd() { Follow(command); }

    // The kind goes first, because the code is looked up in the list of that kind.
    void Choose(LabelKind kind, CodeId code) {
        command.SetType(kind);
        command.SelectCode(code, SelectMode::Silent);
    }

    // Sets the whole name, not one more character, and reports it as one typing step.
    void Type(std::string_view name) {
        command.Typed().name = name;
        command.Typing(DispatchMode::Now);
    }

    /// The names in the table, which the store and the command must have too.
    std::string Names() {
        TLabelList stored;
        TDLabel(command.Type()).LoadAll(stored);
        EXPECT_TRUE(std::ranges::equal(stored, Store().LabelList(command.Type())));
        EXPECT_TRUE(std::ranges::equal(stored, command.List()));
        std::string names;
        for (const tLabelData& label : stored) names += label.name.Str() + ";";
        return names;
    }

    TLabelEditCmd command{&menu};
};

TEST_F(LabelEditCmd, AddsRenamesAndDeletesWithUndo) {
    const CodeId waiter = AddCode(LBL_TITLE, "Waiter");
    Choose(LBL_TITLE, waiter);
    command.Edited().code = command.List().FirstFreeCode();
    command.Edited().name = "Cook";
    ASSERT_EQ(loop.Run(command, CMD_ADD), kDone);
    EXPECT_EQ(Names(), "Cook;Untitled;Waiter;");
    EXPECT_EQ(command.CurrentCode(), command.Edited().code);
    ASSERT_EQ(loop.Run(command, CMD_UNDO), kDone);
    EXPECT_EQ(Names(), "Untitled;Waiter;");

    command.BeginTyping(waiter);
    Type("Host");
    Type("Hots");
    // Takes back only the last step, from Hots to Host. After the commit, the undo takes back the
    // whole rename to Waiter.
    loop.Run(command, CMD_UNDO);
    ASSERT_EQ(command.CommitTyping(), kDone);
    loop.Settle();
    EXPECT_EQ(Names(), "Host;Untitled;");
    EXPECT_FALSE(command.IsTyped());
    ASSERT_EQ(loop.Run(command, CMD_UNDO), kDone);
    EXPECT_EQ(Names(), "Untitled;Waiter;");

    command.SelectCode(waiter, SelectMode::Silent);
    TakeNotes();
    ASSERT_EQ(loop.Run(command, CMD_DELETE), kDone);
    EXPECT_EQ(TakeNotes(), (Codes{NOTE_CODE_REMOVED, NOTE_CODE_SELECTED}));
    // With the selected label gone, the selection falls back to code 0.
    EXPECT_EQ(command.CurrentCode(), 0);
    ASSERT_EQ(loop.Run(command, CMD_UNDO), kDone);
    EXPECT_EQ(Names(), "Untitled;Waiter;");
}

TEST_F(LabelEditCmd, AFailedRenameShowsTheStoredNameAgain) {
    Choose(LBL_GROUP, 0);
    command.BeginTyping(0);
    Type("Bar");
    Type("Barn");
    // Rewrites the only group label, so the command's copy is stale and the commit must fail. The
    // field then shows the stored name instead of the unsaved one.
    ChangeBehindTheBack<TDLabel>(*command.List().Front(), LBL_GROUP);
    EXPECT_EQ(command.CommitTyping(), kNothingDone);
    EXPECT_EQ(command.Typed().name, "Untitled");
    EXPECT_FALSE(command.IsTyped());
}

TEST_F(LabelEditCmd, UndoDoesNotReachIntoAnotherList) {
    Choose(LBL_TITLE, AddCode(LBL_TITLE, "Cook"));
    ASSERT_EQ(loop.Run(command, CMD_DELETE), kDone);
    // Changing the list ends the undo, so the deleted title cannot come back while groups are
    // shown.
    command.SetType(LBL_GROUP);
    EXPECT_EQ(loop.Run(command, CMD_UNDO), kNothingDone);
    EXPECT_EQ(Names(), "Untitled;");
}

TEST_F(LabelEditCmd, KeepsTheLastCodeAndThoseThatPeopleHave) {
    // Code 0 is the only schedule here and is refused for that reason alone. Further down it can
    // be deleted from other lists, where a second code exists and nobody has code 0.
    Choose(LBL_SCHED, 0);
    EXPECT_EQ(loop.Run(command, CMD_DELETE), kNothingDone);
    EXPECT_EQ(prompter.TakeTitles(), Titles{Msg::LastCodeTitle});

    const PersonCodes codes{.group = AddCode(LBL_GROUP, "Bar"), .title = AddCode(LBL_TITLE, "Cook")};
    AddPerson("Ivy", "Stone", codes);
    for (const auto& [kind, code] : {std::pair(LBL_GROUP, codes.group), std::pair(LBL_TITLE, codes.title)}) {
        Choose(kind, code);
        EXPECT_EQ(loop.Run(command, CMD_DELETE), kNothingDone);
        EXPECT_EQ(prompter.TakeTitles(), Titles{Msg::CodeInUseTitle});
        EXPECT_EQ(command.CurrentCode(), code);
        Choose(kind, 0);
        EXPECT_EQ(loop.Run(command, CMD_DELETE), kDone);
    }
}

TEST_F(LabelEditCmd, AScheduleGoesWithAllItsShiftsOrNotAtAll) {
    const PersonId ivy = AddPerson("Ivy", "Stone");
    const CodeId night = AddCode(LBL_SCHED, "Night");
    const tShiftData other = AddShift(ivy, At(kMonday, 9), At(kMonday, 12));
    AddShift(ivy, At(-30, 9), At(-30, 17), night);
    AddShift(ivy, At(kMonday, 18), At(kMonday, 23), night);
    Choose(LBL_SCHED, night);

    prompter.AnswerWith(MBR_CANCEL);
    EXPECT_EQ(loop.Run(command, CMD_DELETE), kNothingDone);
    // The list is sorted by name, so Night is at the front. Its copy is now stale, and when the
    // label cannot be deleted, its shifts must come back too: all three remain, and no note goes
    // out.
    ChangeBehindTheBack<TDLabel>(*command.List().Front(), LBL_SCHED);
    prompter.AnswerWith(MBR_PROCEED);
    EXPECT_EQ(loop.Run(command, CMD_DELETE), kNothingDone);
    EXPECT_EQ(StoredShifts().size(), 3U);
    EXPECT_EQ(TakeNotes(), Codes{});
    EXPECT_TRUE(HoursAgreeWithShifts());

    // Brings the command's copies up to date, without which the next delete would fail again.
    BroadcastChange(NOTE_RELOAD_ALL, NoteMode::Immediate);
    prompter.AnswerWith(MBR_PROCEED);
    EXPECT_EQ(loop.Run(command, CMD_DELETE), kDone);
    // Undo brings back the label alone. The night shifts stay deleted.
    EXPECT_EQ(loop.Run(command, CMD_UNDO), kDone);
    EXPECT_EQ(Names(), "Night;Untitled;");
    EXPECT_EQ(StoredShifts(), std::vector{other});
    EXPECT_TRUE(HoursAgreeWithShifts());
}

TEST_F(LabelEditCmd, AHistoryCodeTakesItsRecordsAlong) {
    const PersonId ivy = AddPerson("Ivy", "Stone");
    for (const auto& [kind, table] :
         {std::pair(LBL_ATTCODE, DB_ATTEND), std::pair(LBL_VACCODE, DB_VACATION)}) {
        const CodeId sick = AddCode(kind, "Sick");
        // Shares Monday with a sick record, so the deletion has to go by code and not by day.
        const THistoryData other = AddHistory(table, ivy, kMonday);
        AddHistory(table, ivy, -1, sick);
        AddHistory(table, ivy, kMonday, sick);
        Choose(kind, sick);
        prompter.AnswerWith(MBR_PROCEED);
        EXPECT_EQ(loop.Run(command, CMD_DELETE), kDone);
        EXPECT_EQ(AllRecords<TDHistory>(table), std::vector{other});
    }
    EXPECT_EQ(prompter.TakeTitles(), (Titles{Msg::DeleteAttendanceTitle, Msg::DeleteTimeAwayTitle}));
}

}  // namespace
}  // namespace hv::test
