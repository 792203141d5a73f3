/*
 * Drives the attendance and time-away pages with simulated mouse and keyboard input, then reads
 * the outcome from the calendar's pixels, the list of runs and the tables. Each test creates its
 * own people, codes and history in the callback given to OnPeopleTab, before it acts. LastJune
 * supplies day numbers, SelectDays turns two of them into a drag over the calendar, and Runs
 * flattens the list so that one expectation covers all of it.
 */
#include "core/db/tables/tables.h"
#include "core/services/date_entry.h"
#include "core/services/text_utils.h"
#include "people/history/annual_total.h"
#include "people/history/hist_cal_cells.h"
#include "people/history/history_cells.h"
#include "tests/people/people_scenario.h"

namespace hv::test {
namespace {

/// A day in the middle of last year, well away from today and from the ends of the year.
int LastJune(int day) {
    return TDateTime::FromDate(6, day, TDateTime::Now().Year() - 1).Day();
}

void SelectDays(Driver& app, int first, int last) {
    auto& calendar = app.Get<THistCalCells>();
    // The scroll must come before the drag, because spot works out a cell's place from what the
    // calendar shows at that moment.
    app.Run([&] { calendar.ScrollToDay(first, TCalendarCells::Place::Middle); });
    const auto spot = [&](int day) {
        return SpotOf(calendar, calendar.CellRect(calendar.Span().CellOfDay(day)).Centre());
    };
    app.Drag(spot(first), spot(last));
}

/// Each run as its days of the month, code and total: "3-4 Sick 2.0".
Texts Runs(const Driver& app) {
    const auto& cells = app.Get<THistoryCells>();
    Texts runs;
    for (int row = 0; row < cells.DataRows(); ++row) {
        const auto text = [&](int column) { return std::string(Trimmed(cells.CellText({row, column}))); };
        const auto day = [&](int column) {
            // The date reads month/day/year, so the last of its first two numbers is the day:
            // "12/31/11" gives 31.
            return std::to_string(SplitNumbers(text(column), "/", 2)->back());
        };
        runs.push_back(day(THistoryCells::kFrom) + "-" + day(THistoryCells::kTo) + " " +
                       text(THistoryCells::kCode) + " " + text(THistoryCells::kDays));
    }
    return runs;
}

TEST(HistoryCard, DrawsTheChosenDaysAsChosenWhicheverWayTheyWereAdded) {
    Driver app(OnPeopleTab(PeopleTab::Attendance, [] { AddPerson("Ada", "Lind"); }));
    auto& calendar = app.Get<THistCalCells>();
    app.Run([&] { calendar.ScrollToDay(LastJune(14), TCalendarCells::Place::Middle); });
    const auto spot = [&](int day) {
        return SpotOf(calendar, calendar.CellRect(calendar.Span().CellOfDay(LastJune(day))).Centre());
    };
    // Left of the number and inside the cursor's frame.
    const auto chosenDays = [&] {
        std::string days;
        for (int day = 1; day <= 30; ++day)
            if (app.ColourAt(spot(day).Moved(-6, 0)) == Rgb(Colour::Yellow))
                days += std::to_string(day) + " ";
        return days;
    };
    app.Click(spot(14));
    // The plain click on 14 sets the anchor. Each Shift+click moves only the other end, so 14-18
    // becomes 10-14 and does not grow to 10-18.
    app.Click(spot(18), kit::kShift);
    app.Click(spot(10), kit::kShift);
    EXPECT_EQ(chosenDays(), "10 11 12 13 14 ");
    // Up takes the free end back a week, from 10 to 3, and Left one day more, to 2. The anchor
    // stays at 14.
    app.Keys("Shift+Up Shift+Left");
    EXPECT_EQ(chosenDays(), "2 3 4 5 6 7 8 9 10 11 12 13 14 ");
    app.Drag(spot(8), spot(12));
    app.Click(spot(20), kit::kShift);
    EXPECT_EQ(chosenDays(), "8 9 10 11 12 13 14 15 16 17 18 19 20 ");
}

TEST(HistoryCard, JoinsDaysIntoRunsAndTotalsAYear) {
    Driver app(OnPeopleTab(PeopleTab::Attendance, [] {
        const PersonId ada = AddPerson("Ada", "Lind");
        const CodeId sick = AddCode(LBL_ATTCODE, "Sick");
        // The gap at day 5 splits the sick days into two runs. The half days have code 0, listed
        // as Untitled, and add up to 1.0. Code 99 was never added, so it is listed as Unknown.
        for (const int day : {3, 4, 6}) AddHistory(DB_ATTEND, ada, LastJune(day), sick);
        for (const int day : {3, 4}) AddHistory(DB_ATTEND, ada, LastJune(day), 0, /*halfDay=*/true);
        AddHistory(DB_ATTEND, ada, LastJune(9), 99);
        AddHistory(DB_ATTEND, ada, TDateTime::FromDate(12, 31, 2011).Day(), sick);
        AddPerson("Ivy", "Stone");
    }));
    EXPECT_EQ(Runs(app), (Texts{"31-31 Sick 1.0", "3-4 Untitled 1.0", "3-4 Sick 2.0", "6-6 Sick 1.0",
                                "9-9 Unknown 1.0"}));
    EXPECT_TRUE(app.Shows("12/31/11"));
    EXPECT_EQ(app.Get<TAnnualTotal>().Compute(), 0);
    // The total is 0 until last year is chosen. Then days 3, 4 and 6 make 3.0, and the sick day of
    // 2011 stays out.
    app.Choose("Total for", std::to_string(TDateTime::Now().Year() - 1));
    EXPECT_EQ(Driver::Text(app.Get<TAnnualTotal>()), "Sick\t3.0");

    const auto& calendar = app.Get<THistCalCells>();
    EXPECT_TRUE(calendar.HasMark(LastJune(6), DayMark::Strong));
    // The strong mark follows the chosen code. Day 6 has only a Sick entry, so it loses the mark
    // here.
    app.Choose("Sick", "Untitled");
    EXPECT_EQ(Driver::Text(app.Get<TAnnualTotal>()), "Untitled\t1.0");
    EXPECT_FALSE(calendar.HasMark(LastJune(6), DayMark::Strong));
    EXPECT_TRUE(calendar.HasMark(LastJune(4), DayMark::HalfDay));

    app.Click("RIGHT");
    EXPECT_EQ(Runs(app), Texts{});
    EXPECT_FALSE(calendar.HasMark(LastJune(6), DayMark::Shaded));
}

TEST(HistoryCard, AddsChangesAndDeletesAttendance) {
    Driver app(OnPeopleTab(PeopleTab::Attendance, [] {
        AddPerson("Ada", "Lind");
        AddCode(LBL_ATTCODE, "Sick");
    }));
    EXPECT_FALSE(app.IsEnabled("Delete"));
    SelectDays(app, LastJune(3), LastJune(5));
    app.Press("Add");
    SelectDays(app, LastJune(5), LastJune(7));
    // Day 5 already has a Sick entry, so the same code cannot be added over it. A different code
    // can, which puts day 5 in two runs.
    EXPECT_FALSE(app.IsEnabled("Add"));
    app.Choose("Sick", "Untitled");
    app.Press("Add");
    EXPECT_EQ(Runs(app), (Texts{"3-5 Sick 3.0", "5-7 Untitled 3.0"}));

    app.Click("Sick");
    EXPECT_EQ(app.Get<THistCalCells>().SelectedDays().FirstDay(), LastJune(3));
    EXPECT_FALSE(app.IsEnabled("Change"));
    app.Press("Delete");
    EXPECT_EQ(Runs(app), Texts{"5-7 Untitled 3.0"});
    app.Keys("Ctrl+Z");

    SelectDays(app, LastJune(4), LastJune(4));
    app.Press("Change");
    app.Restart();
    // Day 4 leaves the Sick run, which falls apart into 3 and 5, and joins Untitled 5-7 to make
    // 4-7. Reading after the restart shows that the change was saved.
    EXPECT_EQ(Runs(app), (Texts{"3-3 Sick 1.0", "4-7 Untitled 4.0", "5-5 Sick 1.0"}));
}

TEST(HistoryCard, FitsTwoHalfDaysOfTimeAwayIntoADay) {
    Driver app(OnPeopleTab(PeopleTab::TimeAway, [] {
        const PersonId ada = AddPerson("Ada", "Lind");
        AddCode(LBL_VACCODE, "Course");
        const CodeId leave = AddCode(LBL_VACCODE, "Leave");
        AddHistory(DB_VACATION, ada, LastJune(3), leave);
        AddHistory(DB_VACATION, ada, LastJune(5), leave, /*halfDay=*/true);
    }));
    SelectDays(app, LastJune(5), LastJune(5));
    // Unlike attendance, time away holds at most one day per date, whatever the codes. Day 5 is
    // half taken, so a whole day does not fit. Day 3 is full, so below even a half day over 3-5 is
    // refused.
    EXPECT_FALSE(app.IsEnabled("Add"));
    app.Press("Half Day");
    SelectDays(app, LastJune(3), LastJune(5));
    EXPECT_FALSE(app.IsEnabled("Add"));
    SelectDays(app, LastJune(5), LastJune(6));
    app.Press("Add");

    app.Choose("Course", "Untitled");
    SelectDays(app, LastJune(6), LastJune(6));
    EXPECT_FALSE(app.IsEnabled("Add")) << "Whole Day is chosen again";
    app.Press("Half Day");
    EXPECT_TRUE(app.IsEnabled("Add"));
    SelectDays(app, LastJune(5), LastJune(5));
    EXPECT_FALSE(app.IsEnabled("Add"));
    EXPECT_EQ(Runs(app), (Texts{"3-3 Leave 1.0", "5-6 Course 1.0", "5-5 Leave 0.5"}));
}

TEST(HistoryCard, WorksByKeyboardAndPrintsTheSelectedDays) {
    Driver app(OnPeopleTab(PeopleTab::TimeAway, [] { AddPerson("Ada", "Lind"); }));
    const int today = TDateTime::Now().Day();
    // Left goes from today to yesterday and Shift+Right extends over today again, which selects
    // two days. The last Tab reaches Add, and Space presses it.
    app.Keys("Tab Tab Left Shift+Right Tab Space");
    ASSERT_EQ(CountTableRecords(DB_VACATION), 2);
    app.Keys("Space");
    EXPECT_EQ(CountTableRecords(DB_VACATION), 2) << "the focus is not on Delete";

    app.Keys("Ctrl+A Ctrl+P");
    const tSelectionData& selection = Config().state.reportSelection;
    EXPECT_EQ(selection.report, ReportId::TimeAwaySummary);
    EXPECT_EQ(selection.from.Day(), today - 1);
    EXPECT_EQ(selection.to.Day(), today);
}

}  // namespace
}  // namespace hv::test
