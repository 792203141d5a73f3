/*
 * Checks the arithmetic of TDateTime, a day number with a minute of the day, then its way out to
 * text through Format and its way back through the entry parsers. The week start day and the TZ
 * variable are state outside the values, and the tests that need them set them first.
 */
#include "core/services/date_time.h"

#include <cstdlib>
#include <ctime>

#include "core/services/date_entry.h"
#include "tests/support/core_fixture.h"
#include "texts/date_time.h"

namespace hv {
namespace {

using DateTimeTest = test::CoreFixture;

// Day 0 is 1 January 1970, and the minute is kept within 0 to 1439 by borrowing or carrying days.
// In the last case 11 days 60 minutes less 9 days 120 minutes is 2 days less 60 minutes, which is
// 1 day 1380.
TEST_F(DateTimeTest, CarriesMinutesIntoDays) {
    EXPECT_EQ(TDateTime::FromDate(1, 1, 1970), TDateTime(0, 0));
    EXPECT_EQ(TDateTime(10, -1).Day(), 9);
    EXPECT_EQ(TDateTime(10, -1).Minute(), 1439);
    EXPECT_EQ(TDateTime(10, -1440), TDateTime(9, 0));
    EXPECT_EQ(TDateTime(10, 1440), TDateTime(11, 0));
    EXPECT_EQ(TDateTime(11, 60) - TDateTime(9, 120), TDateTime(1, 1380));
}

TEST_F(DateTimeTest, RoundsHalvesUpwardAlsoBefore1970) {
    // A half goes up on both sides of zero: 15 gives 30 and -15 gives 0, while -16 is past the
    // half and gives -30. Division that truncates toward zero would turn -16 into 0.
    const std::pair<int, int> cases[] = {{14, 0}, {15, 30}, {1430, 1440}, {-15, 0}, {-16, -30}, {-60, -60}};
    for (const auto& [minutes, rounded] : cases) {
        TDateTime time = TDateTime::FromMinutes(minutes);
        time.RoundToMinutes(30);
        EXPECT_EQ(time.TotalMinutes(), rounded) << minutes;
    }
}

TEST_F(DateTimeTest, WeeksBeginOnTheChosenDay) {
    // With weeks that begin on Monday this Sunday closes its week, six days after the start; once
    // the start day is 0 it opens one.
    const TDateTime sunday = TDateTime::FromDate(3, 8, 1998);
    EXPECT_EQ(TDateTime(-1, 0).WeekDay(), 3);
    EXPECT_EQ(sunday.WeekStart(), sunday.Day() - 6);
    EXPECT_EQ(sunday.PlusDays(1).WeekStart(), sunday.Day() + 1);
    SetWeekStartDay(0);
    EXPECT_EQ(sunday.WeekStart(), sunday.Day());
}

TEST_F(DateTimeTest, Formats) {
    const TDateTime date = TDateTime::FromDate(3, 5, 1998, 13, 30);
    // DTF_WEEKDAY takes the day as a weekday number, so day 1 is Mon although 2 January 1970 was a
    // Friday. DTF_HOURS does not stop at a day: 1440 + 90 minutes show as 25:30. Some literals are
    // split because a hex escape would swallow the digits that follow it.
    const std::tuple<TDateTime, DateTimeFormat, const char*> cases[] = {
        {date, DTF_MONTH_DAY, "3/5"},
        {date, DTF_DATE, "3/5/98"},
        {TDateTime::FromDate(12, 26, 2006), DTF_DATE, "12/26/06"},
        {TDateTime::FromDate(12, 26, 1950), DTF_DATE, "12/26/1950"},
        {date, DTF_LONG_DATE_NO_YEAR, "Thu, Mar 5"},
        {date, DTF_LONG_DATE, "Thu, Mar 5, 1998"},
        {date, DTF_TIME24, "13:30"},
        {date, DTF_TIME12_NEXT_DAY,
         "1\xBB"
         "30p"},
        {date, DTF_WEEKDAY_ALT, "Thursday"},
        {date, DTF_WEEK_RANGE, "Mar 2-8"},
        {date.PlusDays(28), DTF_WEEK_RANGE, "Mar 30 - Apr 5"},
        {{1, 0}, DTF_WEEKDAY, "Mon"},
        {{1, 90}, DTF_HOURS, "25:30"},
        {{0, -90}, DTF_HOURS, "-1:30"},
        {{0, 1}, DTF_DECIMAL_HOURS, "0.02"},
        {{0, 5}, DTF_TIME12, "12:05a"},
        {{0, 720}, DTF_TIME12, "12:00p"},
    };
    for (const auto& [value, format, text] : cases) EXPECT_EQ(value.Format(format), text);
}

TEST_F(DateTimeTest, EveryDateShownParsesBackToItself) {
    // This holds only if a year is written in full wherever its last two digits would be read as
    // another century, as in 12/26/1950.
    for (TDateTime date = TDateTime::FromDate(1, 1, 1900); date.Year() <= 2050; date = date.PlusDays(1))
        ASSERT_EQ(ParseDateEntry(date.Format(DTF_DATE)), date) << date.Format(DTF_DATE);
}

TEST_F(DateTimeTest, ParsesDates) {
    for (const char* text : {"3/5/98", "3-5-98", " 3 / 5 / 1998 "})
        EXPECT_EQ(ParseDateEntry(text), TDateTime::FromDate(3, 5, 1998)) << text;
    // 1900 was not a leap year, and 4294969294 is 2 to the 32nd plus 1998, which would pass for
    // 1998 if it wrapped around in 32 bits.
    for (const char* text : {"", "3//5/98", "3/5", "3/5/", "13/5/98", "2/29/1900", "3/5/1850", "3/5/100",
                             "1/1/2051", "3/5/4294969294"})
        EXPECT_FALSE(ParseDateEntry(text)) << text;

    // The year is the one that brings the date closest to the reference: 15 January lies 45 days
    // after 1 December 1998, but 320 days before it in the same year.
    EXPECT_EQ(ParseMonthDayEntry("1/15", TDateTime::FromDate(12, 1, 1998)), TDateTime::FromDate(1, 15, 1999));
    EXPECT_EQ(ParseMonthDayEntry("11/1", TDateTime::FromDate(2, 1, 1998)), TDateTime::FromDate(11, 1, 1997));
}

TEST_F(DateTimeTest, ParsesTimes) {
    // The last two of three or four digits are minutes. The marks between hour and minute move the
    // day: 11:30p on the next day is day 1, minute 23 * 60 + 30 = 1410.
    const std::pair<const char*, TDateTime> cases[] = {
        {"9", {0, 540}},
        {"930", {0, 570}},
        {" 9:30 ", {0, 570}},
        {"1230", {0, 750}},
        {"930p", {0, 1290}},
        {"12a", {0, 0}},
        {"12 PM", {0, 720}},
        {"11\xBB"
         "30p",
         {1, 1410}},
        {"7\xAB"
         "15",
         {-1, 435}},
    };
    for (const auto& [text, time] : cases) EXPECT_EQ(ParseTimeEntry(text), time) << text;
    for (const char* text :
         {"", "13p", "13a", "24", "9:75", "9 30", "9:", "9: 30", "9:300", "12345", "9px", "p"})
        EXPECT_FALSE(ParseTimeEntry(text)) << text;
}

TEST_F(DateTimeTest, RefusedEntryIsToldAndChangesNothing) {
    TDateTime value(5, 5);
    EXPECT_FALSE(value.Parse(DTF_DATE, "soon", Report::Silent));
    // The silent refusal before this adds no box. The percent sign must reach the box as typed,
    // not be taken for a format.
    EXPECT_FALSE(value.Parse(DTF_HOURS, "100%s", Report::Tell));
    EXPECT_EQ(value, TDateTime(5, 5));
    ASSERT_EQ(prompter.boxes.size(), 1U);
    EXPECT_EQ(prompter.boxes[0].title, Msg::BadTimeTitle);
    EXPECT_TRUE(prompter.boxes[0].body.starts_with("\"100%s\""));
}

TEST_F(DateTimeTest, NowFollowsDaylightSaving) {
    // Five hours east of Greenwich, with an hour of daylight saving all year round.
    setenv("TZ", "STD-5DST,0/0,J365/25", 1);
    // Five hours plus one of daylight saving make 360 minutes. The two clock readings can fall on
    // either side of a full minute, hence the tolerance of 1.
    const int offset = MinutesBetween(TDateTime::FromSeconds(std::time(nullptr)), TDateTime::Now());
    unsetenv("TZ");
    EXPECT_NEAR(offset, 6 * kMinutesPerHour, 1);
}

}  // namespace
}  // namespace hv
