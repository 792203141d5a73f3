/*
 * Tests the table of weeks in which the user picks what to search for. The fixture links three
 * things: a list of hours by week, the search command that holds the chosen days, and the cells
 * that show the one and change the other. Selecting rows sets the command's days, and days set
 * elsewhere select rows. After the list changes, a test has to broadcast NOTE_HOURS_TOTALS_CHANGED
 * and settle before it looks at the cells.
 */
#include "ui/calendar/week_table.h"

#include <gtest/gtest.h>

#include "commands/find_sched_cmd.h"
#include "core/lists/hours_list.h"
#include "platform/kit/text_control.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/ui_fixture.h"

namespace hv::test {
namespace {

// Negative numbers give weeks before the first one of the fixture.
constexpr DayNumber Week(int number) {
    return static_cast<DayNumber>(kMonday + number * kDaysPerWeek);
}

class FindWindow : public TView {
public:
    FindWindow() : TView(Rect::At(0, 0, 400, 200)) { table.SetShownRows(5); }
    // Keeps the last command sent by a control, so that a test can tell what a double click set
    // off.
    void ControlCommand(int value, kit::Object*) override { command = value; }

    kit::LineEdit& before = Add<kit::LineEdit>(Rect::At(0, 150, 100, 20));
    // Added between the two edit fields, so Tab meets it after the first and before the second.
    TWeekTable& table = Add<TWeekTable>();
    kit::LineEdit& after = Add<kit::LineEdit>(Rect::At(200, 150, 100, 20));
    int command = 0;
};

class WeekTable : public DatabaseFixture, public UiEnvironment {
protected:
    WeekTable() {
        for (int week = 0; week < 12; ++week) AddWeek(Week(week));
        cells.SetTarget(find);
        cells.SetWeeks(weeks);
        Settle();
    }
    void AddWeek(DayNumber start) {
        tHoursData week;
        week.weekStart = start;
        // Hours are kept in minutes: 450 is shown as 7.50, and the overtime of 90 as 1.50.
        week.AddToDay(0, 3, 450);
        week.overtime = 90;
        weeks.Insert(week);
    }
    void Choose(int first, int last) {
        TDayRangeList days;
        days.AddRange(first, last);
        find.SetDayRanges(days);
        Settle();
    }
    Point RowPoint(int row) const { return cells.CellRect({row, 2}).Centre(); }

    THoursList weeks;
    TFindSchedCmd find;
    FindWindow& window = Show<FindWindow>();
    TWeekCells& cells = window.table.Weeks();
};

TEST_F(WeekTable, ShowsWholeDatesAndDecimalHours) {
    weeks.Clear();
    AddWeek(TDateTime::FromDate(12, 25, 2050).Day());
    AddWeek(TDateTime::FromDate(12, 20, 2055).Day());
    BroadcastChange(NOTE_HOURS_TOTALS_CHANGED);
    Settle();
    // The year 2050 is shown with two digits, but 2055 needs all four.
    EXPECT_EQ(TextsOf(cells), (std::vector<std::string>{"12/25/50", "12/31/50", "3", "7.50", "1.50",
                                                        "12/20/2055", "12/26/2055", "3", "7.50", "1.50"}));
}

TEST_F(WeekTable, SelectedWeeksBecomeTheCommandsDays) {
    Drag(cells, RowPoint(1), RowPoint(3));
    Click(cells, RowPoint(1), kit::kCtrl);
    EXPECT_EQ(find.DayRanges().FirstDay(), Week(2));
    // Rows 1 to 3 were dragged over and row 1 taken out again, which leaves two weeks, or 14 days.
    EXPECT_EQ(find.DayRanges().DayCount(), 14);
    DoubleClick(cells, RowPoint(0));
    EXPECT_EQ(window.command, TWeekCells::kFindControl);
}

TEST_F(WeekTable, FollowsDaysChosenElsewhereAndWeeksThatCome) {
    Click(cells, RowPoint(0));
    // One day in the middle of a week selects its whole row. With five rows shown, row 9 comes
    // into view at scroll position 9 - 5 + 1 = 5.
    Choose(Week(9) + 2, Week(9) + 2);
    EXPECT_EQ(cells.FirstSelected(), (GridCell{9, 0}));
    EXPECT_EQ(cells.LastSelected(), (GridCell{9, 4}));
    EXPECT_EQ(cells.ScrollPos(), 5);

    // The earlier week goes in at the front, so the selection and the scroll position both move
    // down by one to stay on the same week.
    AddWeek(Week(-1));
    BroadcastChange(NOTE_HOURS_TOTALS_CHANGED);
    Settle();
    EXPECT_EQ(cells.FirstSelected(), (GridCell{10, 0}));
    EXPECT_EQ(cells.ScrollPos(), 6);
}

TEST_F(WeekTable, TabPassesOverItWhileItHasNoWeeks) {
    const auto tabFromBefore = [this] {
        MakeViewCurrent(window.before);
        PressKey(Key::Tab);
        return cells.HasFocus();
    };
    EXPECT_TRUE(tabFromBefore());
    weeks.Clear();
    BroadcastChange(NOTE_HOURS_TOTALS_CHANGED);
    Settle();
    EXPECT_FALSE(tabFromBefore());
    EXPECT_TRUE(window.after.HasFocus());

    AddWeek(Week(0));
    BroadcastChange(NOTE_HOURS_TOTALS_CHANGED);
    Settle();
    EXPECT_TRUE(tabFromBefore());

    // A table that has not been given a list yet must be passed over as well.
    TWeekTable fresh;
    EXPECT_TRUE(fresh.Weeks().HasFlag(UF_SKIP_FOCUS)) << "Before its first search";
}

}  // namespace
}  // namespace hv::test
