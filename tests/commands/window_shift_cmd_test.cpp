/*
 * Drives the shift-adding command and the find command through the shared fixture's loop and
 * compares the stored shifts, one text line per shift, with what is expected. Answers for the
 * prompter are queued before a command runs; the titles or notes it caused are taken afterwards,
 * which also empties their list for the next check. Days are given as offsets from kMonday.
 */
#include "commands/add_shift_cmd.h"
#include "commands/find_sched_cmd.h"
#include "tests/commands/shift_fixture.h"
#include "texts/shift_commands.h"

namespace hv::test {
namespace {

class AddShiftCmdTest : public ShiftFixture {
protected:
    AddShiftCmdTest() {
        add.SetOwner(&menu);
        add.SetWindowList(&shown);
        add.SetSpan(At(kMonday, 6), At(kMonday, 20));
        // Passes change notes on to the command, which the selection test needs: its drags go
        // through the fixture, not through add.
        notes.listeners.emplace_back([this](const ChangeNote& note) { add.Notify(note); });
        // These times win over the typed 8 to 12. One break is given, 12:15; the 9:50 in the
        // expected rota is added by scheduling. The && chain stops at the first setter that
        // returns false, so a refused text would show up as a wrong rota.
        add.Rows().Add(EditTypicalDay(adams, 1, [](tPersHrsData& row) {
            row.SetTypicalStartText("8") && row.SetTypicalEndText("14") && row.SetBreakText(1, "12:15");
        }));
        add.Rows().Add(EditTypicalDay(
            baker, 1, [](tPersHrsData& row) { row.status = PHS_UNAVAILABLE | PHS_TYPICAL_OFF; }));
    }

    EditResult Schedule() {
        add.Filter().Set({.schedule = 0});
        prompter.AnswerWith(TypeTimes("8", "12"));
        return loop.Run(add, CMD_ADD);
    }

    PersonId adams = AddPerson("Ann", "Adams");
    PersonId baker = AddPerson("Bob", "Baker");
    TAddShiftCmd add;
};

TEST_F(AddShiftCmdTest, SchedulesTypicalDaysAndFillsTheirOpenBreaks) {
    // No schedule is chosen yet, so the first run does nothing; Schedule() sets one in the filter
    // before it runs the command again.
    EXPECT_EQ(loop.Run(add, CMD_ADD), kNothingDone);
    EXPECT_EQ(Schedule(), kDone);
    EXPECT_EQ(prompter.TakeTitles(), (Titles{Msg::ChooseScheduleTitle, Msg::ShiftTimesTitle}));
    EXPECT_EQ(Rota(), (Lines{"Adams 0 8:00-14:00 9:50 12:15", "Baker 0 8:00-12:00 10:00"}));
    EXPECT_EQ(add.ActualShifts().Count(), 2);
    add.UpdateMenus();
    EXPECT_EQ(menu.undoWord, "Schedule");

    EXPECT_EQ(loop.Run(add, CMD_UNDO), kDone);
    EXPECT_EQ(Rota(), Lines{});
    EXPECT_TRUE(add.ActualShifts().IsEmpty());
}

TEST_F(AddShiftCmdTest, TheSelectionFollowsChangesMadeElsewhere) {
    ASSERT_EQ(Schedule(), kDone);
    const tShiftData shift = *add.ActualShifts().Front();
    add.Select(shift, kAllParts, SelectMode::Silent);
    add.UpdateMenus();
    EXPECT_FALSE(menu.enabled[CMD_DELETE]);

    SelectOnly({shift});
    DragBy(60, 60);
    EXPECT_EQ(add.FindShift(shift.id).start, At(kMonday, 9));
    EXPECT_EQ(add.Selection().Front()->parts, kAllParts);
    // Two days on, the shift lies on Wednesday, outside the Monday span of 6:00 to 20:00, so it
    // leaves both the list and the selection.
    DragBy(2 * kMinutesPerDay, 2 * kMinutesPerDay);
    EXPECT_FALSE(add.HasSelection());
    EXPECT_EQ(add.ActualShifts().Count(), 1);
}

class FindSchedCmdTest : public ShiftFixture {
protected:
    FindSchedCmdTest() {
        Shift(adams, At(kMonday, 8), At(kMonday, 12));
        Shift(baker, At(kMonday + 1, 9), At(kMonday + 1, 12));
        Shift(adams, At(kMonday + 15, 8), At(kMonday + 15, 10));
        find.SetFoundTotals(&found);
    }

    // Both ends of a range are included. The hours are loaded last because they depend on the
    // ranges and filter just set.
    void Choose(std::initializer_list<tDayRange> days, TFilter filter = {}) {
        TDayRangeList ranges;
        for (const tDayRange range : days) ranges.AddRange(kMonday + range.first, kMonday + range.last);
        find.SetDayRanges(ranges);
        find.Filter().Set(filter);
        find.LoadHours(found);
    }

    EditResult Run(CommandId code) { return loop.Run(find, code); }

    PersonId adams = AddPerson("Ann", "Adams");
    PersonId baker = AddPerson("Bob", "Baker");
    const Lines before{"Adams 0 8:00-12:00", "Adams 15 8:00-10:00", "Baker 1 9:00-12:00"};
    THoursList found;
    TFindSchedCmd find;
};

TEST_F(FindSchedCmdTest, CountsWhatTheSelectedDaysHold) {
    // Shifts stand on days 0, 1 and 15, so days 2 to 14 select nothing. The second choice takes in
    // day 1 with 180 minutes and day 15 with 120, together 300.
    Choose({{2, 14}});
    EXPECT_FALSE(find.HasSelection());
    Choose({{1, 3}, {10, 15}});
    EXPECT_EQ(find.SelectionTotals().shifts, 2);
    EXPECT_EQ(find.SelectionTotals().minutes, 300);
    EXPECT_EQ(find.Search(), 2);
}

TEST_F(FindSchedCmdTest, CutAndDeleteAskAndTakeOnlyTheFiltersShifts) {
    Choose({{0, 20}}, {.person = adams});
    prompter.AnswerWith(MBR_CANCEL);
    EXPECT_EQ(Run(CMD_DELETE), kNothingDone);
    for (const char* words : {": 2", "Mar 22, 1998", "Ann Adams", "All"})
        EXPECT_NE(prompter.boxes.at(0).body.find(words), std::string::npos) << words;

    // Delete runs first, while the clipboard is still empty, and must leave it so. Cut puts days 0
    // to 20 there, 21 with the empty ones, and its undo has to clear the clipboard again.
    for (const CommandId operation : {CMD_DELETE, CMD_CUT}) {
        prompter.AnswerWith(MBR_PROCEED);
        EXPECT_EQ(Run(operation), kDone);
        EXPECT_EQ(Rota(), Lines{before[2]});
        EXPECT_EQ(Store().clipboard.Days().DayCount(), operation == CMD_CUT ? 21 : 0);
        EXPECT_EQ(Run(CMD_UNDO), kDone);
        EXPECT_EQ(Rota(), before);
    }
    EXPECT_TRUE(Store().clipboard.IsEmpty());
    EXPECT_EQ(prompter.TakeTitles(),
              (Titles{Msg::ConfirmDeleteTitle, Msg::ConfirmDeleteTitle, Msg::CutDaysTitle}));
}

TEST_F(FindSchedCmdTest, PasteRepeatsTheCopiedDaysOverAMultipleOfThem) {
    Choose({{0, 2}});
    Run(CMD_COPY);
    // Four days are no multiple of the three copied, which brings the warning.
    Choose({{3, 6}});
    notes.TakeCodes();
    prompter.AnswerWith(MBR_CANCEL);
    EXPECT_EQ(Run(CMD_PASTE), kNothingDone);
    EXPECT_EQ(notes.TakeCodes(),
              (Codes{NOTE_COACH_REPEAT_WARN, NOTE_COACH_REPEAT_WARN_DONE, NOTE_EDIT_DONE}));

    // 4 + 2 days make six, twice the copied three: days 3, 4, 5 and then 6, 9, 10 receive days 0,
    // 1, 2. A single chosen day, 20, instead takes the whole copy from there on, so Baker's shift
    // lands on 21.
    Choose({{3, 6}, {9, 10}});
    EXPECT_EQ(Run(CMD_PASTE), kDone);
    Choose({{20, 20}});
    EXPECT_EQ(Run(CMD_PASTE), kDone);
    EXPECT_EQ(Rota(),
              (Lines{before[0], "Adams 3 8:00-12:00", "Adams 6 8:00-12:00", before[1], "Adams 20 8:00-12:00",
                     before[2], "Baker 4 9:00-12:00", "Baker 9 9:00-12:00", "Baker 21 9:00-12:00"}));
}

TEST_F(FindSchedCmdTest, PasteChangesTheScheduleButNeitherPersonNorType) {
    const CodeId draft = AddCode(LBL_SCHED, "Draft");
    Choose({{0, 1}});
    Run(CMD_COPY);
    // Each question can be refused, or answered: then the shifts keep their own person and type.
    const TFilter asked[] = {
        {.person = adams}, {.scheduleType = AddCode(LBL_LIMCODE, "Minor")}, {.schedule = draft}};
    for (const MessageResult answer : {MBR_CANCEL, MBR_PROCEED}) {
        prompter.otherwise = [answer](const MessageBox&) { return answer; };
        // A paste covers two days, so steps of three keep them apart: 7-8, 10-11, 13-14.
        int day = 7;
        for (const TFilter& filter : asked) {
            Choose({{day, day}}, filter);
            EXPECT_EQ(Run(CMD_PASTE), answer == MBR_PROCEED ? kDone : kNothingDone);
            EXPECT_EQ(find.Filter().Parts(), filter) << "The view keeps its criteria";
            day += 3;
        }
        EXPECT_EQ(prompter.TakeTitles(),
                  (Titles{Msg::PasteOtherPersonTitle, Msg::PasteOtherCodeTitle, Msg::PasteOtherCodeTitle}));
    }
    EXPECT_EQ(Rota(),
              (Lines{before[0], "Adams 7 8:00-12:00", "Adams 10 8:00-12:00", "Adams 13 8:00-12:00", before[1],
                     before[2], "Baker 8 9:00-12:00", "Baker 11 9:00-12:00", "Baker 14 9:00-12:00"}));

    // A typical day has a work group in the place of the schedule, which is no reason to ask.
    TPersHrsList rows;
    rows.Add(EditTypicalDay(
        adams, 1, [](tPersHrsData& row) { row.SetTypicalStartText("13") && row.SetTypicalEndText("16"); }));
    Store().clipboard.CopyPersHrs(rows);
    // Day 13 and the draft schedule are still chosen, so the typical 13:00-16:00 joins the shift
    // pasted there before: 240 + 180 minutes.
    EXPECT_EQ(Run(CMD_PASTE), kDone);
    EXPECT_EQ(prompter.TakeTitles(), Titles{});
    find.LoadHours(found);
    EXPECT_EQ(find.SelectionTotals().minutes, 240 + 180);
}

}  // namespace
}  // namespace hv::test
