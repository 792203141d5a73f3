/*
 * Runs THistoryEditCmd against a real database for attendance and time away. Records are added
 * straight to the tables, then Open loads them, SelectDays picks a range and the loop runs an edit
 * command. Stored reads the table back as text and compares it with the records the command holds.
 * Questions are answered in advance through the prompter.
 */
#include "commands/history_edit_cmd.h"

#include "core/services/messages.h"
#include "tests/commands/people_command_fixture.h"
#include "texts/people_commands.h"

namespace hv::test {
namespace {

class HistoryEditCmd : public PeopleCommandFixture {
protected:
    HistoryEditCmd() { Follow(command); }

    // Load comes last because it reads the records for the kind and person set before. Records
    // must be in the table by then.
    void Open(HistoryKind kind, CodeId code) {
        command.SetKind(kind);
        command.SetPersonId(ivy);
        command.SetCurrentCode(code);
        command.Load();
    }

    // Drops the old selection first. With kNoCode, records of any code in the range are taken.
    void SelectDays(int first, int last) {
        command.DeselectAll(SelectMode::Silent);
        command.Select(static_cast<DayNumber>(first), static_cast<DayNumber>(last), kNoCode,
                       SelectMode::Silent);
    }

    /// "day:code", the day counted from Monday and with "h" for a half one. The command must have the same.
    std::string Stored() {
        const auto stored =
            AllRecords<TDHistory>(command.Kind() == HistoryKind::TimeAway ? DB_VACATION : DB_ATTEND);
        EXPECT_TRUE(std::ranges::equal(stored, command.Records()));
        std::string text;
        for (const THistoryData& entry : stored) {
            text += std::to_string(entry.day - kMonday) + ":" + std::to_string(entry.code) +
                    (entry.extra ? "h " : " ");
        }
        return text;
    }

    PersonId ivy = AddPerson("Ivy", "Stone");
    THistoryEditCmd command{&menu};
};

TEST_F(HistoryEditCmd, AddsChangesAndDeletesTheSelectedDaysWithUndo) {
    const CodeId late = AddCode(LBL_ATTCODE, "Late");
    AddHistory(DB_ATTEND, ivy, kMonday, late);
    AddHistory(DB_ATTEND, ivy, kMonday + 1);
    AddHistory(DB_ATTEND, ivy, kMonday + 5);
    Open(HistoryKind::Attendance, late);
    command.SetHalfDay(true);
    // Late is code 1. Adding over days 0 to 2 leaves 0:1 alone, puts 1:1h beside 1:0 and fills day
    // 2. Changing replaces the records on days 0 and 1 and also fills the empty day 2. Day 5 lies
    // outside the range and stays.
    const struct {
        CommandId code;
        const char* stored;
        int selected;
        NoteCode note;
    } cases[] = {
        {CMD_ADD, "0:1 1:0 1:1h 2:1h 5:0 ", 4, NOTE_ATTENDANCE_REPLACED},
        {CMD_CHANGE, "0:1h 1:1h 2:1h 5:0 ", 3, NOTE_ATTENDANCE_REPLACED},
        {CMD_DELETE, "5:0 ", 0, NOTE_ATTENDANCE_DELETED},
    };
    for (const auto& expected : cases) {
        SelectDays(kMonday, kMonday + 2);
        TakeNotes();
        ASSERT_EQ(loop.Run(command, expected.code), kDone);
        EXPECT_EQ(Stored(), expected.stored);
        EXPECT_EQ(TakeNotes(), (Codes{expected.note, NOTE_HISTORY_SELECTION}));
        EXPECT_EQ(command.Selected().Count(), expected.selected);
        // The day range outlives the records: after the delete it still covers three days with
        // nothing selected.
        EXPECT_EQ(command.SelectedDays(), (tDayRange{kMonday, kMonday + 2}));

        ASSERT_EQ(loop.Run(command, CMD_UNDO), kDone);
        EXPECT_EQ(Stored(), "0:1 1:0 5:0 ");
        EXPECT_FALSE(command.HasSelection());
    }
    // Monday already has Late, so there is nothing to add, although the stored record is a full
    // day and half days are on.
    SelectDays(kMonday, kMonday);
    EXPECT_EQ(loop.Run(command, CMD_ADD), kNothingDone);
}

TEST_F(HistoryEditCmd, SelectsByCodeAndAcrossTheStartOf1970) {
    AddHistory(DB_VACATION, ivy, -1);
    AddHistory(DB_VACATION, ivy, 3);
    AddHistory(DB_VACATION, ivy, 3, AddCode(LBL_VACCODE, "Sick"));
    Open(HistoryKind::TimeAway, 0);
    // Day -1 is a real day here and must not be taken for an empty selection.
    command.Select(-1, -1, 0, SelectMode::Silent);
    EXPECT_TRUE(command.HasSelection());
    command.Select(-1, 4, 0, SelectMode::Silent);
    EXPECT_EQ(command.Selected().Count(), 2);
    // An explicit range is kept as given, up to day 4, while SelectAll shrinks to the records, -1
    // to 3.
    EXPECT_EQ(command.SelectedDays(), (tDayRange{-1, 4}));
    command.SelectAll(SelectMode::Silent);
    EXPECT_EQ(command.SelectedDays(), (tDayRange{-1, 3}));
}

TEST_F(HistoryEditCmd, AsksBeforeAttendanceAfterToday) {
    Open(HistoryKind::Attendance, 0);
    const int today = TDateTime::Now().Day();
    SelectDays(today, today + 2);
    prompter.AnswerWith(MBR_CANCEL);
    EXPECT_EQ(loop.Run(command, CMD_ADD), kNothingDone);
    EXPECT_EQ(Stored(), "");
    // Today alone raises no question, so both runs together leave a single title.
    SelectDays(today, today);
    EXPECT_EQ(loop.Run(command, CMD_ADD), kDone);
    EXPECT_EQ(prompter.TakeTitles(), Titles{Msg::FutureAttendanceTitle});
}

TEST_F(HistoryEditCmd, AsksAboutShiftsOnDaysThatAreNotYetTimeAway) {
    for (int day = kMonday; day < kMonday + 12; ++day) AddShift(ivy, At(day, 22), At(day + 1, 2));
    Open(HistoryKind::TimeAway, 0);
    SelectDays(kMonday, kMonday + 11);
    prompter.AnswerWith(MBR_CANCEL);
    EXPECT_EQ(loop.Run(command, CMD_ADD), kNothingDone);
    EXPECT_TRUE(LastBoxSays("Ivy Stone") && LastBoxSays("Wed, Mar 11,  22:00") && !LastBoxSays("Mar 12"));
    EXPECT_TRUE(LastBoxSays(MessageText(Msg::MoreShiftsInTimeAway)));

    SelectDays(kMonday - 1, kMonday);
    prompter.AnswerWith(MBR_PROCEED);
    EXPECT_EQ(loop.Run(command, CMD_ADD), kDone);
    // Clears the title of the add, so that the check below sees only the change. That one asks
    // nothing, as both days are time away already.
    prompter.TakeTitles();
    command.SetCurrentCode(AddCode(LBL_VACCODE, "Sick"));
    EXPECT_EQ(loop.Run(command, CMD_CHANGE), kDone);
    EXPECT_EQ(prompter.TakeTitles(), Titles{});

    // Tuesday has a shift and is not yet time away, so changing the range asks again, and the
    // cancel leaves Monday as it was too.
    SelectDays(kMonday, kMonday + 1);
    prompter.AnswerWith(MBR_CANCEL);
    EXPECT_EQ(loop.Run(command, CMD_CHANGE), kNothingDone);
    EXPECT_EQ(Stored(), "-1:1 0:1 ");
}

}  // namespace
}  // namespace hv::test
