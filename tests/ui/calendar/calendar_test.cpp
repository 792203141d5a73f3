/*
 * Tests the calendar from its day arithmetic up to mouse and keyboard. CalendarSpan is checked by
 * itself first: which days it holds, and in which row and column each lies. The other tests show a
 * SampleCalendar, click, drag or press keys, and read the result back as day ranges through
 * Selected or as visible text through Shows. Expected dates are built with Day, which takes 1998
 * when no year is given.
 */
#include "ui/calendar/calendar.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/services/config.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/ui_fixture.h"

namespace hv::test {
namespace {

DayNumber Day(int month, int day, int year = 1998) {
    return TDateTime::FromDate(month, day, year).Day();
}

class SampleCalendar : public TCalendar {
public:
    // The span reaches the same number of years to either side of the centre, and the empty
    // SpanCoverage asks for no stored days to be taken in.
    explicit SampleCalendar(DayNumber centre, int years = 2) {
        AddCells<TCalendarCells>(SelectionMode::Multiple, centre, years, years, SpanCoverage{}, 12);
        ShowFooter();
    }
};

class Calendar : public DatabaseFixture, public UiEnvironment {
protected:
    static std::vector<tDayRange> Selected(const TCalendar& calendar) {
        std::vector<tDayRange> ranges;
        for (const tDayRange& range : calendar.Days().SelectedDays()) ranges.push_back(range);
        return ranges;
    }
    static Point PointOf(const TCalendar& calendar, int day) {
        // The point is in the coordinates of the day cells. A click on the calendar itself has to
        // add the header's height to y.
        return calendar.Days().CellRect(calendar.Days().Span().CellOfDay(day)).Centre();
    }
    static bool Shows(TCalendar& calendar, const std::string& text) {
        // Lets pending updates finish first, as the texts would otherwise be those from before the
        // last change.
        Settle();
        return std::ranges::count(TextsOf(calendar), text) > 0;
    }
};

using Ranges = std::vector<tDayRange>;

TEST_F(Calendar, EveryDayHasOneCellInARowOfItsOwnMonth) {
    for (int weekStart = 0; weekStart < kDaysPerWeek; ++weekStart) {
        SetWeekStartDay(weekStart);
        // Both ends are widened to whole months, so the span runs from November 1 to March 31.
        const CalendarSpan span(Day(11, 20, 1999), Day(3, 2, 2000));
        int expected = Day(11, 1, 1999);
        for (int row = 0; row < span.Rows(); ++row) {
            for (GridCell cell{row, 0}; cell.column < kDaysPerWeek; ++cell.column) {
                // A month that starts or ends within a week leaves cells without a day; they do
                // not advance the expected day.
                if (!span.DayAt(cell)) continue;
                const TDateTime date(expected++, 0);
                ASSERT_EQ(span.DayAt(cell), date.Day());
                ASSERT_EQ(span.CellOfDay(date.Day()), cell);
                ASSERT_EQ(date.WeekDay(), (weekStart + cell.column) % kDaysPerWeek);
                ASSERT_EQ(date.Month(), span.DateOfRow(row).month);
            }
            // By now the expected day is the one after this row. After the row with November 30 it
            // is December 1, so that row ends its month.
            ASSERT_EQ(span.Row(row).endsMonth, TDateTime(expected, 0).ToCalendar().day == 1);
        }
        // All 152 days came up once and in order, February 29, 2000 among them.
        EXPECT_EQ(expected, Day(4, 1, 2000));
    }
}

TEST_F(Calendar, TheSpanTakesInTheStoredDaysItIsAskedFor) {
    const PersonId ada = AddPerson("Ada", "Lind");
    AddShift(ada, At(kMonday, 9), At(kMonday, 17));
    // This shift has a schedule code of its own, and the span must take it in as well.
    AddShift(ada, At(Day(6, 1, 1990), 9), At(Day(6, 1, 1990), 17), AddCode(LBL_SCHED, "Later code"));
    AddHistory(DB_ATTEND, ada, Day(6, 1, 2005));
    AddHistory(DB_VACATION, ada, Day(6, 1, 2010));
    Config().state.reportSelection.from = Config().state.reportSelection.to = At(Day(6, 1, 1980), 0);

    const CalendarSpan plain = CalendarSpan::Around(kMonday, 0, 0);
    EXPECT_EQ(plain.FirstDay(), Day(3, 1));
    EXPECT_EQ(plain.LastDay(), Day(3, 31));
    // The first stored shift is from June 1990, and the span reaches about a year beyond it.
    // Attendance and time away do the same after their last day, and neither looks at the other's
    // records.
    EXPECT_TRUE(CalendarSpan::Around(kMonday, 0, 0, {.shifts = true}).Contains(Day(6, 3, 1989)));
    EXPECT_TRUE(CalendarSpan::Around(kMonday, 0, 0, {.attendance = true}).Contains(Day(5, 30, 2006)));
    EXPECT_FALSE(CalendarSpan::Around(kMonday, 0, 0, {.attendance = true}).Contains(Day(6, 1, 2010)));
    EXPECT_TRUE(CalendarSpan::Around(kMonday, 0, 0, {.timeAway = true}).Contains(Day(5, 30, 2011)));
    EXPECT_TRUE(CalendarSpan::Around(kMonday, 0, 0, {.reportRange = true}).Contains(Day(6, 1, 1980)));

    const CalendarSpan widest = CalendarSpan::Around(kMonday, 100, 100);
    // A hundred years to either side run into the limits of the calendar, day 0 and the end of
    // August 2059.
    EXPECT_EQ(widest.FirstDay(), 0);
    EXPECT_EQ(widest.LastDay(), Day(8, 31, 2059));
}

TEST_F(Calendar, DraggingSelectsDaysAcrossAMonthsEndAndTheFooterShowsThem) {
    auto& calendar = Show<SampleCalendar>(Day(4, 1));
    Drag(calendar.Days(), PointOf(calendar, Day(3, 27)), PointOf(calendar, Day(4, 7)));
    // Ctrl takes April 1 out of the dragged days, which leaves two ranges. The footer shows the
    // first day of the first and the last day of the second.
    Click(calendar.Days(), PointOf(calendar, Day(4, 1)), kit::kCtrl);
    EXPECT_EQ(Selected(calendar), (Ranges{{Day(3, 27), Day(3, 31)}, {Day(4, 2), Day(4, 7)}}));
    EXPECT_TRUE(Shows(calendar, "Fri, Mar 27, 1998"));
    EXPECT_TRUE(Shows(calendar, "Tue, Apr 7, 1998"));

    PressKey(Key::Left);
    // The arrow moves on from the day clicked last, April 1, even though it is no longer selected,
    // and replaces both ranges.
    EXPECT_EQ(Selected(calendar), (Ranges{{Day(3, 31), Day(3, 31)}}));
    calendar.SelectDays(TDayRangeList::kEnd, 0);
    EXPECT_FALSE(Shows(calendar, "Tue, Mar 31, 1998"));
}

TEST_F(Calendar, AClickOnAMonthOrTheYearSelectsIt) {
    auto& calendar = Show<SampleCalendar>(Day(1, 1), 1);
    // x = 5 lies in the margin beside the rows, where a click selects the month of that row.
    Click(calendar, {5, TCalendar::kHeaderHeight + PointOf(calendar, Day(1, 1)).y});
    EXPECT_EQ(Selected(calendar), (Ranges{{Day(1, 1), Day(1, 31)}}));
    Click(calendar, calendar.YearRect().Centre());
    // Around January 1 both years are in view, so the click takes 1997 and 1998 together.
    EXPECT_EQ(Selected(calendar), (Ranges{{Day(1, 1, 1997), Day(12, 31)}}));
}

TEST_F(Calendar, TabKeepsTheChosenDays) {
    auto& calendar = Show<SampleCalendar>(kMonday);
    Click(calendar.Days(), PointOf(calendar, kMonday));
    // Shift and Right extend the selection to two days; neither Tab nor Shift+Tab may reduce it to
    // one.
    PressKey(Key::Right, kit::kShift);
    for (const Modifiers modifiers : {Modifiers{}, kit::kShift}) {
        PressKey(Key::Tab, modifiers);
        EXPECT_EQ(Selected(calendar), (Ranges{{kMonday, kMonday + 1}}));
    }
}

TEST_F(Calendar, TheTitleFollowsBothYears) {
    auto& calendar = Show<SampleCalendar>(Day(6, 1));
    // The title names the years in view. With January 1, 1999 at the bottom the rows above are
    // still 1998; at the top they are gone.
    const std::tuple<int, TCalendarCells::Place, const char*> steps[] = {
        {Day(12, 31), TCalendarCells::Place::Bottom, "1998"},
        {Day(1, 1, 1999), TCalendarCells::Place::Bottom, "1998-1999"},
        {Day(1, 1, 1999), TCalendarCells::Place::Top, "1999"}};
    for (const auto& [day, place, title] : steps) {
        calendar.Days().ScrollToDay(day, place);
        EXPECT_TRUE(Shows(calendar, title)) << title;
    }
}

TEST_F(Calendar, DaysOutsideTheSpanAreCutOff) {
    // With no years to either side the span is March 1998 alone.
    auto& calendar = Show<SampleCalendar>(kMonday, 0);
    TCalendarCells& days = calendar.Days();
    calendar.SelectDays(Day(1, 1), Day(3, 3));
    EXPECT_EQ(Selected(calendar), (Ranges{{Day(3, 1), Day(3, 3)}}));
    // A range wholly outside the span clears the selection instead of leaving the old one.
    calendar.SelectDays(Day(5, 1), Day(5, 3));
    EXPECT_EQ(Selected(calendar), Ranges{});
    Click(calendar, {5, calendar.MarginRect().bottom - 2});
    EXPECT_EQ(Selected(calendar), (Ranges{{Day(3, 1), Day(3, 31)}}));

    // Marks on February 28 and April 1 fall outside and are dropped. Clearing then starts at March
    // 31 and runs past the end, so March 30 stays shaded.
    for (const int day : {Day(2, 28), Day(3, 30), Day(3, 31), Day(4, 1)}) days.MarkDay(day, DayMark::Shaded);
    days.ClearMarks(Day(3, 31), Day(9, 9));
    EXPECT_FALSE(days.HasMark(Day(2, 28), DayMark::Shaded));
    EXPECT_EQ(days.CellBackColor(days.Span().CellOfDay(Day(3, 30))), Colour::LightGray);
    EXPECT_EQ(days.CellBackColor(days.Span().CellOfDay(Day(3, 31))), Colour::White);
}

}  // namespace
}  // namespace hv::test
