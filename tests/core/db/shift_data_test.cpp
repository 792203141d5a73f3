/*
 * Checks how a shift reads typed times, prints them, moves, counts paid minutes, keeps its locks
 * and refuses bad times. The tests start from two shifts of the fixture, one within Monday, March
 * 2, and one that runs over midnight into Tuesday. Several are repeated with `countByEndDay` on,
 * since a shift then belongs to the day it ends on, and this decides which end stays put when the
 * other is typed. Messages go to the fixture's prompter, where a test queues an answer before the
 * call and reads the boxes afterwards.
 */
#include "core/db/shift_data.h"

#include <gmock/gmock.h>

#include "core/db/record_image.h"
#include "tests/core/model_fixture.h"
#include "texts/date_time.h"
#include "texts/records.h"

namespace hv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class ShiftDataTest : public CoreFixture {
protected:
    ShiftDataTest() {
        Config().prefs.clock24 = false;
        PutPerson(1, "Stone", "Ivy");
        PutScheduleType(0, "Standard");
    }

    // Member initializers run before the constructor's body, so these two are built before the
    // clock setting, the person and the schedule type are put in place. The second argument of
    // `ClockTime` counts days from the shift's Monday.
    tShiftData day = ShiftOf(1, ClockTime(900), ClockTime(1700));
    tShiftData night = ShiftOf(1, ClockTime(2200), ClockTime(600, 1));
};

// In the rows that give a bare hour, the expected reading is the one that makes the shorter shift:
// "5" after a 9:00a start is 5:00p (8 hours), not 5:00a the next day (20 hours). An explicit "a"
// or "p", or the hour 0, leaves nothing to guess, and the end then falls on the next day if it is
// not after the start. Equal times make a full day, as "5p" against an end of 5:00p shows.
TEST_F(ShiftDataTest, TypedTimesAreGuessedIntoOrderOrRunOverMidnight) {
    constexpr auto kStart = &tShiftData::SetStartText;
    constexpr auto kEnd = &tShiftData::SetEndText;
    const struct {
        tShiftData shift;
        bool (tShiftData::*set)(std::string_view);
        const char* text;
        // The expected times also tell which day was held. Typing "2" as the start of the night
        // shift keeps Monday and brings the end back to Monday 6:00a; counted by end day, the end
        // keeps its day and the start moves instead.
        TDateTime start, end;
        bool byEndDay = false;
    } cases[] = {
        {day, kStart, "10", ClockTime(1000), ClockTime(1700)},
        {day, kEnd, "5", ClockTime(900), ClockTime(1700)},
        {day, kEnd, "5a", ClockTime(900), ClockTime(500, 1)},
        {day, kEnd, "0:30", ClockTime(900), ClockTime(30, 1)},
        {day, kStart, "5p", ClockTime(1700), ClockTime(1700, 1)},
        {night, kStart, "9", ClockTime(2100), ClockTime(600, 1)},
        {night, kStart, "9a", ClockTime(900), ClockTime(600, 1)},
        {night, kStart, "2", ClockTime(200), ClockTime(600)},
        {night, kEnd, "6", ClockTime(2200), ClockTime(600, 1)},
        {night, kEnd, "12", ClockTime(2200), ClockTime(0, 1)},
        {night, kEnd, "11", ClockTime(2200), ClockTime(2300)},
        {night, kEnd, "11", ClockTime(2200, 1), ClockTime(2300, 1), true},
        {day, kEnd, "5a", ClockTime(900, -1), ClockTime(500), true},
    };
    for (const auto& c : cases) {
        Config().prefs.countByEndDay = c.byEndDay;
        tShiftData shift = c.shift;
        EXPECT_TRUE((shift.*c.set)(c.text));
        // The pointer difference is the row's index, which names the failing case.
        EXPECT_EQ(std::pair(shift.start, shift.end), std::pair(c.start, c.end)) << &c - cases;
    }
}

// "5" can only be 5:00 here, which is before the 9:00 start, so the end moves to the next day.
TEST_F(ShiftDataTest, NothingIsGuessedOnA24HourClock) {
    Config().prefs.clock24 = true;
    day.SetEndText("5");
    EXPECT_EQ(day.end, ClockTime(500, 1));
}

TEST_F(ShiftDataTest, ATextThatIsNoTimeIsReportedAndChangesNothing) {
    const tShiftData before = night;
    EXPECT_FALSE(night.SetEndText("25"));
    EXPECT_FALSE(night.SetBreakText(0, "soon"));
    EXPECT_EQ(night, before);
    // Each refused call shows exactly one message.
    EXPECT_THAT(prompter.TakeTitles(), ElementsAre(Msg::BadTimeTitle, Msg::BadTimeTitle));
}

// A break has no day of its own in the typed text: "2" in the night shift must become Tuesday
// 2:00a, because Monday 2:00 lies before the start. The result must not depend on the owning day.
TEST_F(ShiftDataTest, TypedBreaksLandInsideTheShiftWhicheverDayOwnsIt) {
    for (const bool byEndDay : {false, true}) {
        Config().prefs.countByEndDay = byEndDay;
        day.SetBreakText(0, "1");
        night.SetBreakText(0, "11");
        night.SetBreakText(1, "2");
        EXPECT_EQ(day.breaks[0], ClockTime(1300));
        EXPECT_EQ(night.breaks[0], ClockTime(2300));
        EXPECT_EQ(night.breaks[1], ClockTime(200, 1));

        // A blank text and "no" both clear a break, so the second pass sets the night breaks
        // afresh.
        night.SetBreakText(0, " ");
        night.SetBreakText(1, "no");
        EXPECT_FALSE(night.IsBreakSet(0) || night.IsBreakSet(1));
    }
}

TEST_F(ShiftDataTest, TimesOffTheOwningDayAreMarked) {
    night.breaks[0] = ClockTime(2330);
    night.breaks[1] = ClockTime(200, 1);
    const auto texts = [&] {
        return std::vector{night.DateText(),   night.StartText(),  night.EndText(),
                           night.BreakText(0), night.BreakText(1), night.BreakText(2)};
    };
    // `\273` stands in place of the colon in a time on the day after the owning day, and `\253` in
    // one on the day before. An unset break reads "None".
    EXPECT_THAT(texts(), ElementsAre("3/2", "10:00p",
                                     "6\273"
                                     "00a",
                                     "11:30p",
                                     "2\273"
                                     "00a",
                                     "None"));

    // Tuesday now owns the shift, so the marks change sides: 6:00 and 2:00 become plain, while
    // 22:00 and 23:30 are marked.
    Config().prefs.countByEndDay = Config().prefs.clock24 = true;
    EXPECT_THAT(texts(), ElementsAre("3/3",
                                     "22\253"
                                     "00",
                                     "6:00",
                                     "23\253"
                                     "30",
                                     "2:00", "None"));

    Config().settings.autoBreaksOn = false;
    EXPECT_EQ(night.BreakText(0), "");
}

TEST_F(ShiftDataTest, ANightShiftMovesWithItsBreaks) {
    night.breaks[0] = ClockTime(2330);
    night.breaks[1] = ClockTime(200, 1);
    for (const bool byEndDay : {false, true}) {
        Config().prefs.countByEndDay = byEndDay;
        tShiftData moved = night;
        // The owning day differs between the two passes, but the distance is five days in both, so
        // the expected times are the same. Unset breaks must stay empty and not be moved along.
        moved.MoveToDay(night.OwningDay() + 5);
        EXPECT_EQ(std::pair(moved.start, moved.end), std::pair(ClockTime(2200, 5), ClockTime(600, 6)));
        EXPECT_THAT(moved.breaks, ElementsAre(ClockTime(2330, 5), ClockTime(200, 6), TDateTime::Empty(),
                                              TDateTime::Empty()));
    }
}

TEST_F(ShiftDataTest, OnlyUnpaidBreaksAreTakenOff) {
    // With no break set, `AsSet` takes nothing off, while `ByPlacement` takes off the 30 minutes
    // of a break that the shift's length calls for. A shift of 299 minutes is still paid in full.
    EXPECT_EQ(day.PaidMinutes(BreakBasis::AsSet), 480);
    EXPECT_EQ(day.PaidMinutes(BreakBasis::ByPlacement), 450);
    EXPECT_EQ(ShiftOf(1, ClockTime(900), ClockTime(1359)).PaidMinutes(BreakBasis::ByPlacement), 299);

    day.breaks[0] = ClockTime(1100);
    day.breaks[1] = ClockTime(1300);
    // Two breaks are set, but only 30 minutes come off, as the paid one costs nothing.
    EXPECT_EQ(day.PaidMinutes(BreakBasis::AsSet), 450);

    Config().settings.autoBreaksOn = false;
    EXPECT_EQ(day.PaidMinutes(BreakBasis::AsSet), 480);
    Config().settings.autoBreaksOn = true;
    // The fixture puts only schedule type 0, so type 9 brings no break to take off.
    day.scheduleType = 9;
    EXPECT_EQ(day.PaidMinutes(BreakBasis::AsSet), 480);
}

TEST_F(ShiftDataTest, LocksTakeTwoBitsForEachPart) {
    day.SetLocked(kWholeShift | BreakPartBit(1) | BreakPartBit(3), true);
    // The lowest pair belongs to the whole shift and the next ones to breaks 0 to 3, so break 1 is
    // at bits 4 and 5 and break 3 at bits 8 and 9.
    EXPECT_EQ(day.shiftLock, 0b01'00'01'00'01);
    // Either bit of a pair makes its part count as locked: this sets the upper bit for break 0.
    // Removing break 1 must clear that break's lock and leave the others.
    day.shiftLock |= 0b10'00;
    day.RemoveBreak(1);
    EXPECT_EQ(day.LockedParts(), kWholeShift | BreakPartBit(0) | BreakPartBit(3));
}

TEST_F(ShiftDataTest, AShortShiftIsRefusedByName) {
    // Thirty minutes is the shortest shift accepted, so 9:00 to 9:29 is the first refused.
    // `Silent` must leave no box, and `Tell` returns the user's answer.
    day.end = ClockTime(930);
    EXPECT_EQ(day.CheckMinLength(CheckMode::Tell), MBR_PROCEED);
    day.end = ClockTime(929);
    EXPECT_EQ(day.CheckMinLength(CheckMode::Silent), MBR_SILENT_FAULT);
    EXPECT_TRUE(prompter.boxes.empty());

    EXPECT_EQ(day.CheckMinLength(CheckMode::Notice), MBR_SILENT_FAULT);
    prompter.AnswerWith(MBR_ALTERNATE);
    EXPECT_EQ(day.CheckMinLength(CheckMode::Tell, Alternative::Offered), MBR_ALTERNATE);
    for (const MessageBox& box : prompter.boxes)
        EXPECT_THAT(box.body, StartsWith("Ivy Stone Mon, Mar 2\nA shift must"));
}

TEST_F(ShiftDataTest, BreaksMustLieInsideTheShiftAndApart) {
    // Sets only the first and third breaks, cancels whatever is asked, and returns the message, or
    // an empty text if the breaks were accepted.
    const auto fault = [&](int first, int third) {
        day.breaks = {ClockTime(first), TDateTime::Empty(), ClockTime(third), TDateTime::Empty()};
        prompter.otherwise = [](const MessageBox&) { return MBR_CANCEL; };
        return day.CheckBreaks(CheckMode::Tell) == MBR_PROCEED ? "" : prompter.boxes.back().body;
    };
    // Both breaks last ten minutes and may touch: 9:00 to 9:10, then from 9:10. A break may also
    // end with the shift, so 4:50p fits and 4:51p does not.
    EXPECT_EQ(fault(900, 910), "");
    EXPECT_EQ(fault(1000, 1650), "");
    EXPECT_THAT(fault(850, 1200), HasSubstr("outside"));
    EXPECT_THAT(fault(1000, 1651), HasSubstr("outside"));
    EXPECT_THAT(fault(1000, 1009), HasSubstr("overlap"));
}

TEST_F(ShiftDataTest, TheUserMayAcceptABreakOutsideItsRule) {
    // The last start allowed for the second break; one minute later the user is asked, and the
    // answer decides.
    day.breaks[1] = ClockTime(1340);
    EXPECT_EQ(day.CheckBreakFits(1, CheckMode::Silent), MBR_PROCEED);

    day.breaks[1] = ClockTime(1341);
    prompter.AnswerWith(MBR_PROCEED);
    EXPECT_EQ(day.CheckBreakFits(1, CheckMode::TellWithName), MBR_PROCEED);
    EXPECT_THAT(prompter.boxes.back().body, HasSubstr("second break would start at 1:41p"));
    EXPECT_THAT(prompter.boxes.back().body, HasSubstr("between 12:50p and 1:40p"));

    // This is 5:20p, past the end of the shift, yet the message is about the fourth break needing
    // a longer shift.
    day.breaks[3] = day.start.PlusMinutes(500);
    prompter.AnswerWith(MBR_CANCEL);
    EXPECT_EQ(day.CheckBreakFits(3, CheckMode::Tell), MBR_CANCEL);
    EXPECT_THAT(prompter.boxes.back().body, HasSubstr("fourth break only to shifts"));
}

TEST_F(ShiftDataTest, ItsImageHasNoGaps) {
    day.id = 0x01020304;
    day.shiftLock = 0x0506;
    std::array<std::byte, kImageSize<tShiftData>> image{};
    WriteImage(day, image.data());
    // The offsets are fixed by the packed image, not by the layout of the struct in memory. The
    // bytes of both values differ from one another, so a shifted or swapped field would show.
    EXPECT_EQ(std::memcmp(&image[2], &day.id, sizeof day.id), 0);
    EXPECT_EQ(std::memcmp(&image[46], &day.shiftLock, sizeof day.shiftLock), 0);

    tShiftData read;
    ReadImage(read, image.data());
    EXPECT_EQ(read, day);
}

}  // namespace
}  // namespace hv::test
