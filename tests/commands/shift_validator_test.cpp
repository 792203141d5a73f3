/*
 * Drives changes that break a rule and checks which questions come up, in what order, and what
 * each answer leaves stored. The rules cover overlaps, time away, availability, breaks and the
 * daily and weekly maximum. Most tests drag stored shifts with `DragBy` after scripting answers,
 * then read the recorded boxes and `Rota()`. A cancelled question leaves the shifts it concerns as
 * they were, and the other shifts are then checked against them in their old place.
 */
#include "core/services/config.h"
#include "tests/commands/shift_fixture.h"
#include "texts/records.h"
#include "texts/shift_commands.h"

namespace hv::test {
namespace {

constexpr int kHour = kMinutesPerHour;
constexpr int kDay = kMinutesPerDay;

class ShiftChecksTest : public ShiftFixture {
protected:
    // Breaks stay where a test puts them, so a change of times does not bring newly placed ones;
    // the last test turns placing on again.
    ShiftChecksTest() { command.SetPlacesBreaks(false); }

    tShiftData Morning(int day) { return Shift(adams, At(kMonday + day, 8), At(kMonday + day, 12)); }

    // Boxes count from the first one since the list was cleared, and `at` throws if fewer were
    // shown.
    bool Says(std::size_t box, std::string_view words) const {
        return prompter.boxes.at(box).body.find(words) != std::string::npos;
    }

    PersonId adams = AddPerson("Ann", "Adams");
};

TEST_F(ShiftChecksTest, AnOverlapIsAskedAboutUntilTheTimesAreValidAndFree) {
    SelectOnly({Shift(adams, At(kMonday, 6), At(kMonday, 12), {At(kMonday, 8), At(kMonday, 10)})});
    Run(CMD_COPY);
    ShowDay(kMonday);
    prompter.AnswerWith(TypeTimes("11", "15"));
    // 11:00 still overlaps the shift that ends at 12:00, and 13:00-13:29 is a minute too short.
    // Both are reported in a box of their own before the times are asked for again, so three
    // answers meet five boxes.
    prompter.AnswerWith(TypeTimes("13", "13:29"));
    prompter.AnswerWith(TypeTimes("12", "16"));
    EXPECT_EQ(Run(CMD_PASTE), kDone);
    EXPECT_TRUE(Says(0, "Ann Adams") && Says(0, "12:00") && Says(1, "still overlap"));
    EXPECT_EQ(prompter.TakeTitles(), (Titles{Msg::OverlapTitle, Msg::OverlapTitle, Msg::OverlapTitle,
                                             Msg::ShiftTooShortTitle, Msg::OverlapTitle}));
    // Starting at 12:00 just as the other shift ends is no overlap. The breaks keep their distance
    // from the start: 8:00 becomes 14:00, while 10:00 would become 16:00, the end of the shift,
    // and is dropped.
    EXPECT_EQ(Rota(), (Lines{"Adams 0 6:00-12:00 8:00 10:00", "Adams 0 12:00-16:00 14:00"}));
}

TEST_F(ShiftChecksTest, TypedTimesKeepTheEndDayWhenShiftsBelongToIt) {
    Config().prefs.countByEndDay = true;
    Morning(1);
    SelectOnly({Morning(0)});
    // The dragged shift belongs to Tuesday by its end. The typed 3:00 therefore stays on Tuesday,
    // and 23:00 has to be on Monday.
    prompter.AnswerWith(TypeTimes("23", "3"));
    EXPECT_EQ(DragBy(kDay, kDay), kDone);
    EXPECT_EQ(StoredShifts().at(0).start, At(kMonday, 23));
    EXPECT_TRUE(HoursAgreeWithShifts());
}

TEST_F(ShiftChecksTest, AShiftThatStaysPutIsInTheWayOfThoseBehindIt) {
    SelectOnly({Morning(0), Morning(1)});
    Morning(2);
    const Lines before = Rota();
    prompter.AnswerWith(MBR_CANCEL);
    prompter.AnswerWith(MBR_CANCEL);
    // The later shift is checked first. Day 1 cannot go to day 2, which is taken, so it stays on
    // Mar 3 and blocks day 0 in turn.
    EXPECT_EQ(DragBy(kDay, kDay), kNothingDone);
    EXPECT_TRUE(Says(0, "Mar 4") && Says(1, "Mar 3"));

    // The same when another check keeps it there.
    AddHistory(DB_VACATION, adams, kMonday + 3);
    command.SelectAll(kAllParts, SelectMode::Silent);
    prompter.boxes.clear();
    prompter.otherwise = [](const MessageBox&) { return MBR_CANCEL; };
    EXPECT_EQ(DragBy(kDay, kDay), kNothingDone);
    EXPECT_EQ(prompter.TakeTitles(),
              (Titles{Msg::ShiftOnTimeAwayTitle, Msg::OverlapTitle, Msg::OverlapTitle}));
    EXPECT_EQ(Rota(), before);
}

TEST_F(ShiftChecksTest, EachStayAwayIsAskedAboutOnce) {
    // Days 6 to 8 form one stay and day 10 another. The shifts would land on 7, 8, 9 and 10, so
    // two questions cover three of them and day 9 needs none.
    for (const int day : {6, 7, 8, 10}) AddHistory(DB_VACATION, adams, kMonday + day);
    SelectOnly({Morning(0), Morning(1), Morning(2), Morning(3)});
    const Lines before = Rota();
    prompter.AnswerWith(MBR_PROCEED);
    prompter.AnswerWith(MBR_STOP_ALL);
    EXPECT_EQ(DragBy(7 * kDay, 7 * kDay), kNothingDone);
    EXPECT_TRUE(Says(0, "from Sun, Mar 8, 1998 to Tue, Mar 10, 1998"));
    EXPECT_EQ(Rota(), before);

    // Refusing the first stay holds back both shifts that fall into it; the other two still move.
    prompter.AnswerWith(MBR_CANCEL);
    prompter.AnswerWith(MBR_PROCEED);
    EXPECT_EQ(DragBy(7 * kDay, 7 * kDay), kDone);
    EXPECT_EQ(Rota(), (Lines{before[0], before[1], "Adams 9 8:00-12:00", "Adams 10 8:00-12:00"}));
    EXPECT_TRUE(HoursAgreeWithShifts());
}

TEST_F(ShiftChecksTest, AvailabilityIsCheckedUnlessTheNextChangeIsExcused) {
    EditTypicalDay(adams, 1,
                   [](tPersHrsData& row) { row.SetAvailStartText("8") && row.SetAvailEndText("13"); });
    EditTypicalDay(adams, 2, [](tPersHrsData& row) { row.status = PHS_UNAVAILABLE | PHS_TYPICAL_OFF; });
    SelectOnly({Morning(0)});
    prompter.otherwise = [](const MessageBox&) { return MBR_CANCEL; };
    // 9:00-13:00 just fits the available hours, but another hour would end at 14:00.
    EXPECT_EQ(DragBy(kHour, kHour), kDone);
    EXPECT_EQ(DragBy(kHour, kHour), kNothingDone);

    // An excuse does not outlive a change that never ran.
    command.SetCheckFlags(0);
    // A pending shift note blocks the command, so the change below does not run. The excuse is
    // used up all the same, and the next drag is checked again.
    BroadcastChange(NOTE_SHIFTS_CHANGED, TShiftList(), NoteMode::Queued);
    EXPECT_EQ(command.Change(DispatchMode::Now), kNothingDone);
    EXPECT_EQ(DragBy(kDay, kDay), kNothingDone);
    EXPECT_TRUE(Says(0, "available only from") && Says(1, "not available on Tue, Mar 3"));

    command.SetCheckFlags(kAllShiftChecks & ~kCheckAvailability);
    EXPECT_EQ(DragBy(kDay, kDay), kDone);
    EXPECT_EQ(prompter.boxes.size(), 2U);
}

TEST_F(ShiftChecksTest, AMovedBreakIsHeldAgainstItsRuleAndItsShiftOnly) {
    AddHistory(DB_VACATION, adams, kMonday);
    SelectOnly({Shift(adams, At(kMonday, 8), At(kMonday, 12), {At(kMonday, 10)})}, BreakPartBit(0));
    // Moving just the break to 10:30 raises no question, not even about the vacation on that day.
    // The two boxes counted below come from 11:00 and 11:55.
    EXPECT_EQ(DragBy(30, 30), kDone);
    prompter.AnswerWith(MBR_PROCEED);
    EXPECT_EQ(DragBy(30, 30), kDone);
    prompter.AnswerWith(MBR_CANCEL);
    EXPECT_EQ(DragBy(55, 55), kNothingDone);
    EXPECT_EQ(prompter.TakeTitles(), Titles(2, Msg::BreakProblemTitle));
    EXPECT_EQ(Rota(), Lines{"Adams 0 8:00-12:00 11:00"});
}

TEST_F(ShiftChecksTest, ARefusedDayKeepsItsShiftsAndARefusedWeekAllOfThem) {
    SelectOnly({Morning(0), Shift(adams, At(kMonday + 1, 6), At(kMonday + 1, 17))});
    prompter.AnswerWith(MBR_CANCEL);
    // Tuesday would grow from 11 to 13 hours and is refused, while Monday's change to 6 hours is
    // still stored.
    EXPECT_EQ(DragBy(0, 2 * kHour), kDone);
    EXPECT_EQ(Rota(), (Lines{"Adams 0 8:00-14:00", "Adams 1 6:00-17:00"}));

    tLimitsData limits = Store().LimitsOf(0);
    // The week now holds 6 + 11 = 17 hours. One more hour on both days makes 19, above 18, and
    // refusing that keeps both shifts as they were.
    limits.weekMax = 18 * kHour;
    SetLimits(limits);
    prompter.AnswerWith(MBR_CANCEL);
    EXPECT_EQ(DragBy(0, kHour), kNothingDone);
    EXPECT_EQ(prompter.TakeTitles(), (Titles{Msg::OverDailyMaximumTitle, Msg::OverWeeklyMaximumTitle}));
}

TEST_F(ShiftChecksTest, BreaksPlacedAlongTheWayAreWrittenOnlyWithTheUsersChange) {
    Config().prefs.autoBreakOnChange = AutoBreakMode::All;
    command.SetPlacesBreaks(true);
    const PersonId baker = AddPerson("Bob", "Baker");
    AddHistory(DB_VACATION, baker, kMonday);
    AddHistory(DB_VACATION, adams, kMonday);
    Shift(baker, At(kMonday, 9), At(kMonday, 13));
    SelectOnly({Morning(0)});
    const Lines before = Rota();

    prompter.AnswerWith(MBR_CANCEL);
    // Baker's shift has no break, and one would be placed along with this change. Cancelling must
    // leave that shift unwritten too.
    EXPECT_EQ(DragBy(kHour, kHour), kNothingDone);
    EXPECT_EQ(Rota(), before);
    prompter.AnswerWith(MBR_PROCEED);
    EXPECT_EQ(DragBy(kHour, kHour), kDone);
    EXPECT_EQ(Rota(), (Lines{"Adams 0 9:00-13:00 10:50", "Baker 0 9:00-13:00 11:00"}));
    // One undo takes back the move and the break that was placed in Baker's shift.
    Run(CMD_UNDO);
    EXPECT_EQ(Rota(), before);
}

}  // namespace
}  // namespace hv::test
