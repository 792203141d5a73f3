/*
 * Drives the commands that edit a person's typical week: change, add, cut, copy, paste, typing,
 * and the update from a real shift. The fixture's helpers put rows into the command and run it
 * through the loop, and Week() turns the result into text such as "9-12 - - - - - - ", Monday
 * first. Week() also compares the command's rows with the tables, so most tests check memory and
 * storage together. The blank person has a week that can be edited but is not stored.
 */
#include "commands/pers_hrs_copy_cmd.h"
#include "commands/pers_hrs_edit_cmd.h"
#include "commands/pers_hrs_sched_cmd.h"
#include "tests/commands/people_command_fixture.h"
#include "texts/people_commands.h"
#include "texts/records.h"
#include "texts/shift_commands.h"

namespace hv::test {
namespace {

// The values must match OwningDay(), which Row() compares them with: Sunday is 0, although the
// week's text begins with Monday.
enum Weekday { kSun, kMon, kTue, kWed, kThu, kFri, kSat };

/// An end that is not after the start lies on the next day.
void SetHours(tPersHrsData& row, int from, int to) {
    // On Monday, hours 22 to 6 become At(1, 22) to At(2, 6). On Saturday the end falls on day 7,
    // one past kSat.
    const int weekday = row.OwningDay();
    row.status &= ~PHS_TYPICAL_OFF;
    row.start = At(weekday, from);
    row.end = At(to > from ? weekday : weekday + 1, to);
}

class PersHrsCmd : public PeopleCommandFixture {
protected:
    // The members below are initialized before this body runs, so ivy already exists when her week
    // is shown.
    PersHrsCmd() {
        Follow(command);
        Show(ivy);
    }

    void Show(PersonId person) {
        command.SetPersonId(person);
        command.SetWorkGroup(0);
        command.SetScheduleType(0);
        command.Load();
    }

    // Returns a copy of the weekday's first row, so a caller can alter it without touching the
    // command. When Monday holds 9-12 and 18-21, this is 9-12. The weekday must have a row,
    // because the search result is dereferenced unchecked.
    tPersHrsData Row(Weekday weekday) const {
        return *std::ranges::find(command.Records(), weekday, &tPersHrsData::OwningDay);
    }

    void Put(const tPersHrsData& row) {
        command.ChangedRows().Add(row);
        ASSERT_EQ(loop.Run(command, CMD_CHANGE), kDone);
    }

    void Work(Weekday weekday, int from, int to) {
        tPersHrsData row = Row(weekday);
        SetHours(row, from, to);
        Put(row);
    }

    void Select(std::initializer_list<Weekday> weekdays) {
        command.DeselectAll(SelectMode::Silent);
        for (const Weekday weekday : weekdays) command.Select(Row(weekday), SelectMode::Silent);
    }

    // The result is that of the paste alone. The selection made for the paste stays in place
    // afterwards.
    EditResult CopyAndPaste(std::initializer_list<Weekday> from, std::initializer_list<Weekday> to) {
        Select(from);
        loop.Run(command, CMD_COPY);
        Select(to);
        return loop.Run(command, CMD_PASTE);
    }

    // Enters a typing step into the row being edited, so EditRecord() must come first. Nothing is
    // saved until CommitEdit().
    void Type(int from, int to) {
        SetHours(command.TypingRow(), from, to);
        loop.Run(command, CMD_TYPING);
    }

    /// The command's rows from Monday on, which a stored person's table must have too.
    std::string Week() {
        // Queued work has to finish first, or the tables and the command could be compared halfway
        // through a change.
        loop.Settle();
        TPersHrsList stored;
        TDPersHrs().LoadPerson(command.Person(), stored);
        EXPECT_TRUE(command.Person() == kBlankPerson
                        ? stored.IsEmpty()
                        : std::ranges::is_permutation(stored, command.Records()));
        std::string text;
        // Minutes are dropped, so an end at 23:45 reads "23". A row that is off reads "-" whatever
        // times it holds.
        for (const tPersHrsData& row : command.Records()) {
            text += row.HasStatus(PHS_TYPICAL_OFF) ? "- "
                                                   : std::to_string(row.start.Minute() / 60) + "-" +
                                                         std::to_string(row.end.Minute() / 60) + " ";
        }
        return text;
    }

    PersonId ivy = AddPerson("Ivy", "Stone");
    TPersHrsEditCmd command{&menu};
};

TEST_F(PersHrsCmd, AddsCutsAndPastesRowsWithUndo) {
    for (const PersonId person : {ivy, kBlankPerson}) {
        Show(person);
        Work(kMon, 9, 12);
        Work(kTue, 10, 14);
        tPersHrsData evening = Row(kMon);
        SetHours(evening, 18, 21);
        // The first pass adds the row and takes it back, the second adds the same row and keeps
        // it. Both must show the same week, which proves that the undo left no trace.
        for (const bool undo : {true, false}) {
            command.NewRows().Add(evening);
            ASSERT_EQ(loop.Run(command, CMD_ADD), kDone);
            EXPECT_EQ(Week(), "9-12 18-21 10-14 - - - - - ");
            if (undo) loop.Run(command, CMD_UNDO);
        }
        // The added row is the one selected, so Cut removes 18-21 and leaves Monday's 9-12.
        ASSERT_EQ(command.Selection().Count(), 1);
        command.UpdateMenus();
        EXPECT_TRUE(menu.enabled[CMD_CUT]);
        ASSERT_EQ(loop.Run(command, CMD_CUT), kDone);
        EXPECT_EQ(Week(), "9-12 10-14 - - - - - ");
        ASSERT_EQ(loop.Run(command, CMD_UNDO), kDone);
        EXPECT_EQ(Week(), "9-12 18-21 10-14 - - - - - ");
        EXPECT_EQ(command.Selection().Front()->start, evening.start);

        // Tuesday has a single row, and the last row of a day can be neither cut nor deleted.
        // Monday's evening row could be cut because 9-12 remained.
        Select({kTue});
        command.UpdateMenus();
        EXPECT_FALSE(menu.enabled[CMD_CUT] || menu.enabled[CMD_DELETE]);
        // One selected day is the starting point: the two copied rows land on Saturday and on
        // Sunday, the last day of the week.
        ASSERT_EQ(CopyAndPaste({kMon, kTue}, {kSat}), kDone);
        EXPECT_EQ(Week(), "9-12 18-21 10-14 - - - 9-12 10-14 ");
        ASSERT_EQ(loop.Run(command, CMD_UNDO), kDone);
        EXPECT_EQ(Week(), "9-12 18-21 10-14 - - - - - ");
    }
}

TEST_F(PersHrsCmd, RefusesAPasteThatDoesNotFitTheSelection) {
    // Several selected rows must match the copied ones in number, which rules out three onto two
    // and one onto two. Three rows starting on Saturday would run past Sunday.
    EXPECT_EQ(CopyAndPaste({kMon, kTue, kWed}, {kThu, kFri}), kNothingDone);
    EXPECT_EQ(CopyAndPaste({kMon}, {kThu, kFri}), kNothingDone);
    EXPECT_EQ(CopyAndPaste({kMon, kTue, kWed}, {kSat}), kNothingDone);
    EXPECT_EQ(prompter.TakeTitles(), Titles(3, Msg::RowsPasteTitle));
    EXPECT_EQ(command.Selection().Count(), 1);
}

TEST_F(PersHrsCmd, APastedShiftKeepsTheAvailabilityThatItFits) {
    tPersHrsData row = Row(kWed);
    row.status = PHS_AVAIL_TIMES | PHS_TYPICAL_OFF;
    row.availStart = At(kWed, 8);
    row.availEnd = At(kWed, 18);
    Put(row);
    // The order matters, since both passes use the same row. A shift of 9-17 fits into the
    // availability of 8-18 and keeps it for the next pass; 9-19 runs past 18 and turns it into
    // PHS_AVAIL_ALL.
    for (const int end : {17, 19}) {
        tShiftData shift = MakeShift(ivy, At(kMonday, 9), At(kMonday, end));
        // The break and the lock are set to show that a paste leaves them behind.
        shift.breaks[0] = At(kMonday, 11);
        shift.SetLocked(kWholeShift, true);
        TShiftList shifts;
        shifts.Add(shift, kAllParts);
        Store().clipboard.CopyShifts(shifts);
        Select({kWed});
        ASSERT_EQ(loop.Run(command, CMD_PASTE), kDone);
        EXPECT_EQ(Row(kWed).end, At(kWed, end));
        EXPECT_EQ(Row(kWed).status, end == 17 ? PHS_AVAIL_TIMES : PHS_AVAIL_ALL);
        EXPECT_FALSE(Row(kWed).IsBreakSet(0) || Row(kWed).IsLocked());
    }
}

TEST_F(PersHrsCmd, TheUserDecidesAboutEachPastedDayOverALimit) {
    Work(kMon, 6, 20);
    Work(kTue, 9, 10);
    // The case that changes the week comes last, because all three expect Thursday and Friday to
    // be empty at the start. MBR_STOP_ALL needs one answer for both days, while MBR_CANCEL refuses
    // Thursday and still leads to a question about Friday.
    const struct {
        std::vector<int> answers;
        const char* week;
    } cases[] = {
        {{MBR_STOP_ALL}, "6-20 9-10 - - - - - "},
        {{MBR_CANCEL, MBR_CANCEL}, "6-20 9-10 - - - - - "},
        {{MBR_CANCEL, MBR_PROCEED}, "6-20 9-10 - - 9-10 - - "},
    };
    for (const auto& [answers, week] : cases) {
        for (const int answer : answers) prompter.AnswerWith(answer);
        EXPECT_EQ(CopyAndPaste({kMon, kTue}, {kThu}) == kDone, answers.back() == MBR_PROCEED);
        EXPECT_EQ(Week(), week);
    }
    EXPECT_TRUE(LastBoxSays("Ivy Stone") && LastBoxSays("1.00 hours on Friday"));
    EXPECT_EQ(prompter.TakeTitles().front(), Msg::OverDailyMaximumTitle);

    // The week now holds 14 + 1 + 14 + 14 + 1 = 44 hours, and the paste would add 14 more. Those
    // 14 are also over the daily maximum, yet the weekly box is the only one shown.
    for (const Weekday weekday : {kWed, kThu}) Work(weekday, 6, 20);
    prompter.AnswerWith(MBR_CANCEL);
    EXPECT_EQ(CopyAndPaste({kMon}, {kSat}), kNothingDone);
    EXPECT_EQ(prompter.TakeTitles(), Titles{Msg::OverWeeklyMaximumTitle});
}

TEST_F(PersHrsCmd, TypicalShiftsMustNotOverlap) {
    const struct {
        Weekday night;
        // The pairs cover an ordinary night, the step from day 6 to day 0, and the step from the
        // end of the shown week to its beginning.
        Weekday morning;
    } cases[] = {{kMon, kTue}, {kSat, kSun}, {kSun, kMon}};
    for (const auto& [night, morning] : cases) {
        Show(kBlankPerson);
        Work(night, 22, 6);
        command.EditRecord(Row(morning).id);
        // The night ends at 6, so 5-12 overlaps it by an hour while 6-12 merely touches it and is
        // accepted. MBR_ALTERNATE keeps the edit open, which lets the second typing correct the
        // first.
        Type(5, 12);
        prompter.AnswerWith(MBR_ALTERNATE);
        EXPECT_EQ(command.CommitEdit(), MBR_ALTERNATE);
        EXPECT_EQ(prompter.TakeTitles(), Titles{Msg::OverlapTitle});
        EXPECT_TRUE(command.IsEditChanged());
        Type(6, 12);
        EXPECT_EQ(command.CommitEdit(), MBR_PROCEED);
        loop.Settle();
    }

    // Two rows on the last day of the week, of which the first runs into the next week.
    tPersHrsData late = Row(kSun);
    // Without its id the row counts as a new one beside the 22-6 row from which it was copied,
    // left there by the last case. 23-3 lies inside those hours.
    late.id = kNoShift;
    SetHours(late, 23, 3);
    TPersHrsList rows;
    rows.Add(late);
    prompter.AnswerWith(MBR_CANCEL);
    EXPECT_EQ(command.ValidateWeek(rows), MBR_CANCEL);
}

TEST_F(PersHrsCmd, AnEarlierTypingStepIsSavedAfterTheLastOneWasUndone) {
    command.EditRecord(Row(kMon).id);
    EXPECT_FALSE(command.IsEditChanged());
    Type(9, 17);
    Type(9, 18);
    // While an edit is open, Undo takes back one typing step: 9-18 returns to 9-17, which still
    // differs from the stored row. After the commit, Undo takes back the saved change as a whole.
    loop.Run(command, CMD_UNDO);
    ASSERT_TRUE(command.IsEditChanged());
    ASSERT_EQ(command.CommitEdit(), MBR_PROCEED);
    EXPECT_FALSE(command.IsEditChanged());
    EXPECT_EQ(Week(), "9-17 - - - - - - ");
    ASSERT_EQ(loop.Run(command, CMD_UNDO), kDone);
    EXPECT_EQ(Week(), "- - - - - - - ");
}

TEST_F(PersHrsCmd, AnEditIsHeldAgainstTheLimitsOnlyIfItChangesTheHours) {
    Work(kMon, 6, 20);
    command.EditRecord(Row(kMon).id);
    // Moving 6-20 to 7-21 keeps 14 hours, so no question comes although the day is over the limit.
    Type(7, 21);
    EXPECT_EQ(command.CommitEdit(), MBR_PROCEED);
    EXPECT_EQ(Week(), "7-21 - - - - - - ");

    command.EditRecord(Row(kMon).id);
    command.TypingRow().status = PHS_UNAVAILABLE;
    loop.Run(command, CMD_TYPING);
    EXPECT_EQ(command.CommitEdit(), MBR_PROCEED);
    EXPECT_EQ(Week(), "- - - - - - - ");

    // Going from no hours to 14 is an increase and does ask. Unlike MBR_ALTERNATE above,
    // MBR_CANCEL also ends the edit.
    command.EditRecord(Row(kMon).id);
    command.TypingRow().status = PHS_AVAIL_ALL;
    Type(7, 21);
    prompter.AnswerWith(MBR_CANCEL);
    EXPECT_EQ(command.CommitEdit(), MBR_CANCEL);
    EXPECT_FALSE(command.IsEditing() || command.CanUndo());
    EXPECT_EQ(Week(), "- - - - - - - ");
}

TEST_F(PersHrsCmd, ARefusedRowIsNeitherAnnouncedNorUndone) {
    Work(kMon, 9, 17);
    Work(kTue, 9, 17);
    // Friday's stored row changes after the command read it, so the paste fails there. Thursday's
    // row is part of the same paste and must not be stored either.
    ChangeBehindTheBack<TDPersHrs>(Row(kFri));
    // Read after the change made from outside, so that the comparison below covers the paste
    // alone.
    const auto stored = AllRecords<TDPersHrs>();
    TakeNotes();
    EXPECT_EQ(CopyAndPaste({kMon, kTue}, {kThu}), kNothingDone);
    EXPECT_EQ(prompter.TakeTitles(), Titles{Msg::NotSavedTitle});
    // This note comes from the copy, which succeeded; the refused paste adds none.
    EXPECT_EQ(TakeNotes(), Codes{NOTE_CLIPBOARD_CHANGED});
    EXPECT_EQ(AllRecords<TDPersHrs>(), stored);
    EXPECT_FALSE(command.CanUndo());
}

TEST_F(PersHrsCmd, AnnouncesOnlyWhatASweepChangedInTheSelection) {
    command.Select(Row(kMon), SelectMode::Announce);
    // Selecting a row that is already selected sends no second note.
    command.Select(Row(kMon), SelectMode::Announce);
    EXPECT_EQ(TakeNotes(), Codes{NOTE_PERSHRS_EDIT_SELECTED});

    // Between BeginNotes() and FlushNotes() the changes are netted: Wednesday is selected and
    // deselected and so vanishes. What remains is one note for Monday leaving and one for Tuesday
    // joining, in that order.
    command.BeginNotes();
    command.DeselectAll(SelectMode::Accumulate);
    command.Select(Row(kTue), SelectMode::Accumulate);
    command.Select(Row(kWed), SelectMode::Accumulate);
    command.Deselect(Row(kWed).id, SelectMode::Accumulate);
    command.FlushNotes();
    ASSERT_EQ(notes.queue.size(), 2U);
    EXPECT_EQ(notes.queue[0].Code(), NOTE_PERSHRS_EDIT_DESELECTED);
    EXPECT_TRUE(std::ranges::equal(notes.queue[0].As<TPersHrsList>(), std::array{Row(kMon)}));
    EXPECT_TRUE(std::ranges::equal(notes.queue[1].As<TPersHrsList>(), std::array{Row(kTue)}));
}

TEST_F(PersHrsCmd, UpdateWritesAShiftIntoTheTypicalWeek) {
    TPersHrsCopyCmd update(&menu);
    // CMD_COPY overwrites the given row with the shift's hours, while CMD_ADD puts a further row
    // beside it.
    update.SetSource(MakeShift(ivy, At(kMonday, 9), At(kMonday, 17)), Row(kMon));
    ASSERT_EQ(loop.Run(update, CMD_COPY), kDone);
    EXPECT_EQ(Week(), "9-17 - - - - - - ");
    update.UpdateMenus();
    EXPECT_EQ(menu.undoWord, "Update");

    update.SetSource(MakeShift(ivy, At(kMonday, 16), At(kMonday, 18)), Row(kMon));
    prompter.AnswerWith(MBR_CANCEL);
    EXPECT_EQ(loop.Run(update, CMD_ADD), kNothingDone);
    // Beginning at 18 avoids the overlap that 16-18 had with 9-17. The day then has 8 + 5.75 =
    // 13.75 hours, which raises the question about the daily maximum instead.
    update.SetSource(MakeShift(ivy, At(kMonday, 18), At(kMonday, 23, 45)), Row(kMon));
    prompter.AnswerWith(MBR_PROCEED);
    ASSERT_EQ(loop.Run(update, CMD_ADD), kDone);
    EXPECT_EQ(prompter.TakeTitles(), (Titles{Msg::OverlapTitle, Msg::OverDailyMaximumTitle}));
    EXPECT_EQ(Week(), "9-17 18-23 - - - - - - ");
    ASSERT_EQ(loop.Run(update, CMD_UNDO), kDone);

    ASSERT_EQ(loop.Run(update, CMD_COPY), kDone);
    EXPECT_EQ(Week(), "18-23 - - - - - - ");
    ASSERT_EQ(loop.Run(update, CMD_UNDO), kDone);
    EXPECT_EQ(Week(), "9-17 - - - - - - ");
}

TEST_F(PersHrsCmd, TheAddShiftListFollowsItsWeekdayAndFilter) {
    const PersonId ben = AddPerson("Ben", "Ash");
    TPersHrsSchedCmd list;
    Follow(list);
    list.SetScheduleType(0);
    list.SetWeekdays(kMon, kMon);
    list.Load();
    list.SelectAll(SelectMode::Silent);

    Work(kMon, 9, 12);
    Work(kTue, 9, 12);
    EXPECT_EQ(*list.Selection().Front(), Row(kMon));
    command.NewRows().Add(Row(kMon));
    loop.Run(command, CMD_ADD);
    list.SelectAll(SelectMode::Silent);
    // Ivy has two rows on Monday and Ben one; her Tuesday row stays out. The three selected rows
    // give two ids, as a person is named once.
    EXPECT_EQ(list.Records().Count(), 3);
    EXPECT_EQ(list.SelectedPersonIds(), (std::vector{ivy, ben}));

    // The list shows schedule type 0, so Ivy's rows drop out when her type changes. The blank
    // person's Monday row does not join it either, which leaves Ben's.
    tNameData partTimer = Store().NameOf(ivy);
    partTimer.scheduleType = AddCode(LBL_LIMCODE, "Part time");
    command.ChangeCodes(Store().NameOf(ivy), partTimer);
    loop.Settle();
    Show(kBlankPerson);
    Work(kMon, 9, 12);
    EXPECT_EQ(list.Records().Count(), 1);
    EXPECT_EQ(list.SelectedPersonIds(), std::vector{ben});
}

}  // namespace
}  // namespace hv::test
