/*
 * Checks one weekday of a person's typical week as it is edited: available hours, typical hours
 * and breaks are entered as text and read back as text. An entry may leave a row half filled, and
 * Validate is what then complains. The fixture's row starts as a Saturday off, so that hours
 * running over midnight also leave the week. The last test adds up whole weeks and their overtime.
 */
#include "core/db/pers_hrs_data.h"

#include <gmock/gmock.h>

#include "tests/core/model_fixture.h"

namespace hv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr int kSaturday = 6;

// Covers minutes 0 to 1439, the whole day, which reads as available at any time with no typical
// hours.
tPersHrsData DayOff(int weekday) {
    return {ShiftOf(1, {weekday, 0}, {weekday, 1439})};
}

class PersHrsDataTest : public CoreFixture {
protected:
    PersHrsDataTest() {
        // The expected texts, such as 9:00a, are those of the 12-hour clock.
        Config().prefs.clock24 = false;
        PutPerson(1, "Stone", "Ivy");
        PutScheduleType(0, "Standard");
    }

    std::vector<std::string> Cells() const {
        return {row.AvailStartText(), row.AvailEndText(), row.TypicalStartText(), row.TypicalEndText()};
    }

    void Work(std::string_view from, std::string_view to) {
        // A failed assertion leaves this helper but not the test that called it, which goes on
        // with the row as it is.
        ASSERT_TRUE(row.SetTypicalStartText(from) && row.SetTypicalEndText(to));
    }

    /// What Validate complains of; empty if nothing.
    std::string Complaint(const tPersHrsData* previous = nullptr) {
        // Any answer but MBR_PROCEED will do: it sets a fault that was told apart from a row in
        // order.
        prompter.otherwise = [](const MessageBox&) { return MBR_ALTERNATE; };
        return row.Validate(CheckMode::Tell, previous) == MBR_PROCEED ? "" : prompter.boxes.back().body;
    }

    tPersHrsData row = DayOff(kSaturday);
};

TEST_F(PersHrsDataTest, TypicalHoursAreEnteredOneEndAtATime) {
    EXPECT_FALSE(row.SetTypicalStartText(""));
    EXPECT_FALSE(row.SetTypicalEndText("never"));
    // Entries that are refused must leave the row untouched.
    EXPECT_EQ(row, DayOff(kSaturday));

    row.SetTypicalStartText("9");
    EXPECT_THAT(Cells(), ElementsAre("Any", "Any", "9:00a", ""));
    EXPECT_EQ(row.PaidMinutes(BreakBasis::ByPlacement), 0);
    EXPECT_THAT(Complaint(), HasSubstr("typical hours have no end"));

    // Read as 5:00p because the start is 9:00a.
    row.SetTypicalEndText("5");
    row.SetBreakText(0, "11");
    EXPECT_THAT(Cells(), ElementsAre("Any", "Any", "9:00a", "5:00p"));
    EXPECT_EQ(Complaint(), "");

    // The beginning of "Off" is enough, and it clears the start and the breaks along with the end.
    row.SetTypicalEndText("o");
    EXPECT_EQ(row, DayOff(kSaturday));
    EXPECT_EQ(row.BreakText(0), "Off");
}

TEST_F(PersHrsDataTest, ABreakThatSchedulingPlacesReadsSoWhileItIsNotSet) {
    const auto breaks = [&] {
        return std::vector{row.BreakText(0), row.BreakText(1), row.BreakText(2), row.BreakText(3)};
    };
    // Two hours are too short for a break, so there is none to place.
    Work("9", "11");
    EXPECT_THAT(breaks(), ElementsAre("None", "None", "None", "None"));

    Work("9", "5");
    EXPECT_THAT(breaks(), ElementsAre("Auto", "Auto", "Auto", "None"));
    // Eight hours are 480 minutes, of which 30 are an unpaid break.
    EXPECT_EQ(row.PaidMinutes(BreakBasis::ByPlacement), 450);

    EXPECT_TRUE(row.SetBreakText(1, "1p"));
    EXPECT_EQ(row.BreakText(1), "1:00p");
    EXPECT_TRUE(row.SetBreakText(1, "au"));
    EXPECT_FALSE(row.IsBreakSet(1));
    // Accepted, but neither entry forces or forbids a break: the length of the shift still decides
    // how an unset one reads.
    EXPECT_TRUE(row.SetBreakText(3, "Auto"));
    EXPECT_TRUE(row.SetBreakText(0, "None"));
    EXPECT_THAT(breaks(), ElementsAre("Auto", "Auto", "Auto", "None"));
}

TEST_F(PersHrsDataTest, BlankingATimeOfANightShiftKeepsTheWeekday) {
    // By start day the shift runs from Saturday to Sunday, by end day from Friday to Saturday.
    // Losing either time must not move it to the neighbouring day.
    for (const bool byEndDay : {false, true}) {
        Config().prefs.countByEndDay = byEndDay;
        for (const auto blank : {&tPersHrsData::SetTypicalStartText, &tPersHrsData::SetTypicalEndText}) {
            row = DayOff(kSaturday);
            Work("10p", "6a");
            (row.*blank)(" ");
            EXPECT_EQ(row.OwningDay(), kSaturday);
        }
    }
}

TEST_F(PersHrsDataTest, AvailabilityGoesFromAllDayToTimesToNoneAndBack) {
    Work("9", "5");
    // There is no time to blank while the person is available all day.
    EXPECT_FALSE(row.SetAvailEndText(""));
    row.SetAvailEndText("6p");
    EXPECT_THAT(Cells(), ElementsAre("", "6:00p", "9:00a", "5:00p"));
    EXPECT_THAT(Complaint(), HasSubstr("available hours have no start"));

    row.SetAvailStartText("10");
    EXPECT_EQ(row.status, PHS_AVAIL_TIMES);
    // Available from 10 but typically working from 9.
    EXPECT_THAT(Complaint(), HasSubstr("start before"));
    row.SetAvailStartText("8");
    row.SetAvailEndText("4");
    // Now the other end: available until 4, working until 5.
    EXPECT_THAT(Complaint(), HasSubstr("end after"));

    row.SetAvailStartText("no");
    // Not being available takes the typical hours away, and they do not come back with the
    // availability below.
    EXPECT_THAT(Cells(), ElementsAre("None", "None", "Off", "Off"));
    row.SetAvailEndText("A");
    EXPECT_THAT(Cells(), ElementsAre("Any", "Any", "Off", "Off"));
}

TEST_F(PersHrsDataTest, AvailabilityRunsOverMidnightOnlyWhileItHasTo) {
    row.SetAvailStartText("10p");
    row.SetAvailEndText("6");
    // The end is not after the start on the same day, so it moves to day 7, at 6 * 60 = 360
    // minutes.
    EXPECT_EQ(row.availEnd, TDateTime(kSaturday + 1, 360));
    row.SetAvailStartText("2");
    // With the earlier start the end fits into Saturday again, so it has to move back.
    EXPECT_EQ(row.availEnd, TDateTime(kSaturday, 360));
}

TEST_F(PersHrsDataTest, ValidationNamesTheWeekdayAndSparesBreaksAlreadyAccepted) {
    Work("9", "9:15");
    EXPECT_THAT(Complaint(), StartsWith("Ivy Stone Saturday\n"));

    Work("9", "5");
    row.SetBreakText(0, "9:30");
    const tPersHrsData accepted = row;
    EXPECT_THAT(Complaint(), HasSubstr("first break"));
    // The same early break is spared because the row is unchanged since it was accepted.
    EXPECT_EQ(Complaint(&accepted), "");
    row.SetTypicalStartText("8:45");
    // The hours around the break have changed, so having been accepted before no longer counts.
    EXPECT_EQ(row.Validate(CheckMode::Silent, &accepted), MBR_SILENT_FAULT);
}

TEST_F(PersHrsDataTest, TypicalWeekHasTheLargerOfDailyAndWeeklyOvertime) {
    const auto totals = [&](int days, std::string_view until) {
        TPersHrsList week;
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
            row = DayOff(weekday);
            if (weekday < days) Work("9a", until);
            week.Add(row);
        }
        tHoursData hours;
        hours.CalcFromShifts(week);
        return std::pair(hours.weekMinutes, hours.overtime);
    };
    // Each day has 570 minutes less a 30-minute break, 540 paid. That is 60 over eight hours,
    // twice, while the week stays below its limit.
    EXPECT_EQ(totals(2, "6:30p"), std::pair(1080, 120));
    // Six days of 450 minutes make 2700, which is 300 over 40 hours, and no single day exceeds
    // eight hours.
    EXPECT_EQ(totals(6, "5p"), std::pair(2700, 300));
    // With weekly overtime off only the daily kind is left, and these days have none.
    Store().limits.FindLimits(0)->weekOvertimeOn = 0;
    EXPECT_EQ(totals(6, "5p"), std::pair(2700, 0));
}

}  // namespace
}  // namespace hv::test
