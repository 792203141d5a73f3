/*
 * Checks how one person's week turns shifts into hours and overtime, and how it asks the user
 * about broken limits. Shifts are added, removed or replaced one at a time, and the totals must be
 * right after each edit without a rebuild. Limits come from the schedule types that the fixture
 * stores, while hours are recorded by schedule. Warnings go to a scripted prompter, whose answers
 * decide which days come back as refused.
 */
#include "core/db/person_week.h"

#include <gmock/gmock.h>

#include <random>

#include "tests/core/model_fixture.h"
#include "texts/records.h"

namespace hv::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Days count from Monday as 0. Each shift of a day starts at the same clock time, so two on one
// day overlap, yet their minutes still add up.
tShiftData Worked(int day, int minutes, CodeId schedule = 0, CodeId type = 0) {
    tShiftData shift = ShiftOf(1, ClockTime(600, day), ClockTime(600, day).PlusMinutes(minutes));
    shift.schedule = schedule;
    shift.scheduleType = type;
    return shift;
}

/// A record's numbers; all zero if there is none.
tHoursData NumbersOf(const tHoursData* record) {
    tHoursData numbers;
    if (record != nullptr) numbers.AddTotals(*record);
    return numbers;
}

class PersonWeekTest : public CoreFixture {
protected:
    PersonWeekTest() { PutPerson(1, "Stone", "Ivy"); }

    // Tests change limits through these references after the week is constructed, and its next
    // calculation must follow them.
    tLimitsData& standard = PutScheduleType(0, "Standard");
    tLimitsData& relief = PutScheduleType(1, "Relief");
    TPersonWeek week{1, kMonday};
};

TEST_F(PersonWeekTest, OvertimeIsTheLargerOfTheDailyAndTheWeeklyExcess) {
    // Six days of 410 minutes make 2460, 60 over a 2400-minute week, while no day exceeds 480.
    for (int day = 0; day < 6; ++day) week.AddShift(Worked(day, 410));
    EXPECT_EQ(week.totals.overtime, 60);

    // The week stays at 2460 minutes, but Monday is now 570, so its daily excess of 90 beats the
    // weekly 60.
    week.ReplaceShift(Worked(0, 410), Worked(0, 570));
    week.ReplaceShift(Worked(1, 410), Worked(1, 250));
    EXPECT_EQ(week.totals.overtime, 90);
}

TEST_F(PersonWeekTest, TheMostGenerousTypeWorkedSetsTheOvertimeLimit) {
    relief.dayOvertimeOn = 0;
    week.AddShift(Worked(0, 600));
    // With no daily limit on the second type, Monday's 660 minutes give no overtime. Once that
    // shift goes, 600 - 480 = 120 returns.
    week.AddShift(Worked(0, 60, 0, 1));
    EXPECT_EQ(week.totals.overtime, 0);
    week.RemoveShift(Worked(0, 60, 0, 1));
    EXPECT_EQ(week.totals.overtime, 120);
    week.AddShift(Worked(0, 60, 0, 5));  // a type without limits
    EXPECT_EQ(week.totals.overtime, 0);
}

TEST_F(PersonWeekTest, RoundedSharesOfOvertimeAddUp) {
    const auto shares = [](int overtime, int minutesOf3, int minutesOf7) {
        TPersonWeek shared;
        shared.records.Add({.schedule = 3, .weekMinutes = minutesOf3});
        shared.records.Add({.schedule = 7, .weekMinutes = minutesOf7});
        shared.SumHours();
        shared.totals.overtime = overtime;
        shared.SpreadOvertime();
        return FieldOfEach(shared.records, &tHoursData::overtime);
    };
    // The exact shares are 20.33 and 40.67.
    EXPECT_THAT(shares(61, 100, 200), ElementsAre(20, 41));
    EXPECT_THAT(shares(1, 150, 150), ElementsAre(1, 0));
    // The exact shares are 1.5 and 0.5; rounding both up would hand out 3 minutes of 2.
    EXPECT_THAT(shares(2, 300, 100), ElementsAre(1, 1));
    // Without any minutes to divide by, the shares must still come out as zero.
    EXPECT_THAT(shares(0, 0, 0), ElementsAre(0, 0));
}

TEST_F(PersonWeekTest, EditsAndTheirChangesAgreeWithAWeekBuiltAnew) {
    relief.dayOvertimeLimit = 600;
    // The fixed seed makes a failing step repeatable.
    std::mt19937 random(11);
    const auto randomShift = [&] {
        const auto code = static_cast<CodeId>(random() % 3);
        return Worked(random() % 7, 30 + random() % 600, code, code % 2);
    };

    TShiftList shifts;
    for (int step = 0; step < 300; ++step) {
        // A position past the end gives null and leads to an addition, so the list never exceeds
        // ten shifts.
        tShiftData* victim = shifts.MoveTo(random() % 10);
        if (victim == nullptr) {
            week.AddShift(shifts.Add(randomShift()));
        } else if (random() % 2 == 0) {
            week.RemoveShift(*victim);
            shifts.RemoveCurrent();
        } else {
            // The old shift is kept because the week has to take out its minutes before counting
            // the new ones.
            const tShiftData before = std::exchange(*victim, randomShift());
            week.ReplaceShift(before, *victim);
        }

        TPersonWeek built(1, kMonday);
        built.Build(shifts);
        ASSERT_EQ(week.totals, built.totals) << step;
        for (const tHoursData& record : week.records) {
            // Compared by numbers, so a record emptied by removals equals one that the fresh week
            // never made.
            ASSERT_EQ(NumbersOf(&record), NumbersOf(built.records.FindHours(kMonday, 1, record.schedule)));
            // The week began empty, so its accumulated changes must equal its records.
            ASSERT_EQ(record, *week.changes.FindHours(kMonday, 1, record.schedule));
        }
    }
}

TEST_F(PersonWeekTest, OnlyChangedOrForcedDaysAreQuestioned) {
    week.AddShift(Worked(0, 750));
    week.AddShift(Worked(1, 480));
    const tHoursData previous = week.totals;
    EXPECT_EQ(week.CheckLimits(&previous), 0U);
    EXPECT_THAT(prompter.TakeTitles(), IsEmpty());

    // Only Wednesday differs from the earlier totals; Monday's 12.5 hours stay unquestioned.
    week.AddShift(Worked(2, 90));
    prompter.AnswerWith(MBR_PROCEED);
    EXPECT_EQ(week.CheckLimits(&previous), 0U);
    EXPECT_THAT(prompter.boxes.back().body,
                AllOf(HasSubstr("Ivy Stone"), HasSubstr("1.50 hours on Wed, Mar 4"),
                      HasSubstr("\"Standard\""), HasSubstr("at least 2.00")));
    EXPECT_THAT(prompter.TakeTitles(), ElementsAre(Msg::UnderDailyMinimumTitle));

    prompter.otherwise = [](const MessageBox&) { return MBR_CANCEL; };
    // The mask forces Monday and Tuesday. Monday is refused as too long, Tuesday's 8 hours pass,
    // and changed Wednesday is refused too: bits 0 and 2.
    EXPECT_EQ(week.CheckLimits(&previous, 0b11), 0b101U);
    EXPECT_THAT(prompter.TakeTitles(), ElementsAre(Msg::OverDailyMaximumTitle, Msg::UnderDailyMinimumTitle));
}

TEST_F(PersonWeekTest, RefusingTheWeekRefusesEveryDay) {
    relief.weekMax = 3400;
    // Five days of 700 minutes make 3500, or 58.33 hours, against 3400, or 56.67. Relief is worked
    // on just two days, yet its maximum applies to the whole week.
    for (int day = 0; day < 5; ++day) week.AddShift(Worked(day, 700, 0, day % 2));

    const auto stopAll = OfferStopAll();
    for (const auto& [answer, refused] :
         {std::pair{MBR_PROCEED, 0U}, {MBR_CANCEL, kWholeWeek}, {MBR_STOP_ALL, kStopAllDays}}) {
        prompter.AnswerWith(answer);
        // Without earlier totals to compare with, the same week is questioned again on each pass.
        EXPECT_EQ(week.CheckLimits(nullptr), refused);
    }
    EXPECT_THAT(prompter.boxes.back().body, AllOf(HasSubstr("58.33 hours, more than the 56.67"),
                                                  HasSubstr("Mar 2-8"), HasSubstr("\"Relief\"")));
}

}  // namespace
}  // namespace hv::test
