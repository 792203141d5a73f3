/*
 * Drives the Find Schedule window, the lists opened from it and the way they lead to the
 * Scheduler, all in the running application. Start seeds four shifts of three hours, starts the
 * application and opens Find Schedule; the tests then choose days and criteria and read the result
 * from the day marks, the status line, the list rows or the Scheduler's selection. Searching,
 * listing and deleting apply the criteria and chosen days together. TearDown checks that the
 * stored hours agree with the shifts.
 */
#include "scheduling/find_schedule/find_sched.h"

#include <gmock/gmock.h>

#include "commands/people_cmd.h"
#include "commands/people_list_operations.h"
#include "core/db/store.h"
#include "core/services/memory_guard.h"
#include "scheduling/find_schedule/fs_cal_cells.h"
#include "scheduling/find_schedule/select_status.h"
#include "scheduling/schedule_list/sched_list_cells.h"
#include "scheduling/schedule_list/sched_list_table.h"
#include "scheduling/schedule_list/sched_list_win.h"
#include "scheduling/scheduler/sched_super.h"
#include "shell/document_windows.h"
#include "shell/hv_frame.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/driver.h"
#include "ui/calendar/week_cells.h"

namespace hv::test {
namespace {

using kit::kCtrl;
using testing::ElementsAre;
using testing::EndsWith;

/// Ada works on Monday and Wednesday; Ben, of the Kitchen, earlier on Monday and on Tuesday in the Annex. The
/// window is open on that Monday.
class FindSchedTest : public testing::Test {
protected:
    void Start(const std::function<void()>& more = [] {}) {
        app.Seed([&] {
            ada = AddPerson("Ada", "Lind");
            ben = AddPerson("Ben", "Moss", {.group = AddCode(LBL_GROUP, "Kitchen")});
            AddShift(ada, At(kMonday, 9), At(kMonday, 12));
            AddShift(ada, At(kMonday + 2, 9), At(kMonday + 2, 12));
            AddShift(ben, At(kMonday, 7), At(kMonday, 10));
            AddShift(ben, At(kMonday + 1, 7), At(kMonday + 1, 10), AddCode(LBL_SCHED, "Annex"));
            Config().state.sched.centreTime = At(kMonday, 12);
            Config().state.lastMainWindow = WK_SCHED;
            more();
        });
        app.Start();
        app.Menu("Edit>Find Schedule");
    }

    void TearDown() override { EXPECT_TRUE(HoursAgreeWithShifts()); }

    TFSCalCells& Days() const { return app.Get<TFSCalCells>(); }
    Spot Day(int day) const { return SpotOf(Days(), Days().CellRect(Days().Span().CellOfDay(day)).Centre()); }
    // The rows stand for weeks that have shifts, not for consecutive ones: with a shift 30 weeks
    // on, row 1 is that week.
    Spot Week(int row) const {
        const auto& weeks = app.Get<TWeekCells>();
        return SpotOf(weeks, weeks.RowRect(row).Centre());
    }

    /// Of a week's days, those with matching shifts are "#" and those with only others "+".
    std::string Marks(int weekStart) const {
        std::string marks;
        for (int day = weekStart; day < weekStart + kDaysPerWeek; ++day)
            marks += Days().HasMark(day, DayMark::Strong)   ? '#'
                     : Days().HasMark(day, DayMark::Shaded) ? '+'
                                                            : '.';
        return marks;
    }

    std::string Status() const { return Driver::Text(app.Get<TSelectStatus>()); }
    const TSchedCmd& Scheduler() const { return app.Get<TSchedSuper>().Command(); }
    // Empty unless exactly one shift is selected, so a comparison with a time also checks the
    // count.
    TDateTime SelectedStart() const {
        return Scheduler().Selection().Count() == 1 ? Scheduler().Selection().Front()->start
                                                    : TDateTime::Empty();
    }

    // A row becomes the first four characters of the name and three of the date, "Ada Mon", with
    // "*" in front if it is selected.
    std::vector<std::string> Listed() const {
        const auto& cells = app.Get<TSchedListCells>();
        std::vector<std::string> rows;
        for (int row = 0; row < cells.DataRows(); ++row)
            rows.push_back((cells.IsSelected({row, 0}) ? "*" : "") +
                           cells.CellText({row, TSchedListCells::kName}).substr(0, 4) +
                           cells.CellText({row, TSchedListCells::kDate}).substr(0, 3));
        return rows;
    }

    Driver app{Driver::kNotStarted};
    PersonId ada = kNoPerson;
    PersonId ben = kNoPerson;
};

TEST_F(FindSchedTest, MarksAndCountsWhatMatchesOnTheChosenDays) {
    Start([this] { AddShift(ada, At(kMonday + 210, 9), At(kMonday + 210, 12)); });
    EXPECT_EQ(Marks(kMonday), "###....");
    // First and last chosen day, number of shifts, hours: Monday has two shifts of three hours.
    EXPECT_THAT(Status(), EndsWith("3/2/98\t3/2/98\t2\t6.00"));
    app.Choose("Work Group", "Kitchen");
    EXPECT_EQ(Marks(kMonday), "##+....");
    app.Click(Day(kMonday + 2), kCtrl);
    // The days reach from Monday to Wednesday, but Tuesday between them is not chosen; so Ben's
    // shift there is not counted, Ada's do not match, and one remains.
    EXPECT_THAT(Status(), EndsWith("3/2/98\t3/4/98\t1\t3.00"));
    EXPECT_EQ(Config().state.findScheduleFilter.group, Store().NameOf(ben).group);

    app.Choose("Work Group", "All");
    app.Click(Week(1));
    EXPECT_EQ(Days().SelectedDays().FirstDay(), kMonday + 210);
    // The far week is scrolled into view just so far that its Sunday, day 216, is in the bottom
    // row.
    EXPECT_EQ(Days().ShownRowOf(Days().Span().RowOfDay(kMonday + 216)), Days().ShownRows() - 1);

    // A second click with Ctrl takes the week out again; with no day chosen, List is disabled and
    // Enter leaves the window in front.
    app.Click(Week(1), kCtrl);
    EXPECT_FALSE(app.IsEnabled("List"));
    app.Keys("Enter");
    EXPECT_EQ(app.Title(), "Find Schedule");
}

TEST_F(FindSchedTest, CopiesAWeekOntoLaterWeeksAndDeletesDays) {
    Start();
    app.Click(Week(0));
    app.Keys("Ctrl+C");
    // Days 7 to 27 are three whole weeks, and each gets a copy of the four shifts: 4 + 12 = 16.
    app.Drag(Day(kMonday + 7), Day(kMonday + 27));
    app.Keys("Ctrl+V");
    EXPECT_EQ(StoredShifts().size(), 16U);
    EXPECT_EQ(Marks(kMonday + 21), "###....");
    EXPECT_EQ(app.Get<TWeekCells>().DataRows(), 4);
    EXPECT_THAT(Status(), EndsWith("12\t36.00"));

    app.Keys("Ctrl+Z");
    EXPECT_EQ(Marks(kMonday + 21), ".......");
    EXPECT_EQ(app.Get<TWeekCells>().DataRows(), 1);

    app.Choose("Work Group", "Kitchen");
    app.Click(Week(0));
    app.Menu("Edit>Delete");
    // Ben's two shifts match the criteria and go; Ada's in the same week stay and show as "+".
    app.ExpectBox("Shifts to delete: 2");
    EXPECT_EQ(Marks(kMonday), "+.+....");

    // The criteria open to show what is pasted.
    app.Click(Day(kMonday + 7));
    // The copied week still holds all four shifts, Ben's among them, although his originals are
    // deleted. One chosen day is enough to say where the week goes.
    app.Keys("Ctrl+V");
    EXPECT_EQ(app.ValueOf("Work Group"), "All");
    EXPECT_EQ(Marks(kMonday + 7), "###....");
}

TEST_F(FindSchedTest, FindsTheFirstShiftAndFindAgainGoesOn) {
    Start();
    app.Run([] { CloseDocumentWindow({WK_SCHED}); });
    app.Choose("Work Group", "Kitchen");
    // Friday to Sunday are empty, so the first match is Ben's on Monday; the Scheduler, closed
    // above, opens for it.
    app.Drag(Day(kMonday - 3), Day(kMonday));
    app.Keys("Enter");
    EXPECT_EQ(app.Title(), "Scheduler");
    EXPECT_EQ(SelectedStart(), At(kMonday, 7));

    // A search that is given up changes nothing.
    app.Menu("Edit>Find Schedule");
    app.Click(Day(kMonday + 4));
    // With so little memory the search stops at a message. The limit is lifted straight after the
    // press, so that the remaining steps run as usual.
    LimitFreeMemory(1000);
    app.Press("Find");
    LimitFreeMemory(std::numeric_limits<std::uint64_t>::max());
    app.ExpectBox("memory");
    app.Menu("Window>3 Scheduler");
    app.Menu("Edit>Find Again");
    // Find Again still follows the earlier search, for the Kitchen, and goes past the days that
    // were dragged over: Ada's shift on Monday at 9:00 is skipped for Ben's on Tuesday.
    EXPECT_EQ(SelectedStart(), At(kMonday + 1, 7));

    app.Menu("Edit>Find Schedule");
    app.DoubleClick(Day(kMonday + 4));
    // Friday has no shift, so the Scheduler just moves to that day, and with none of Ben's after
    // it there is nothing left to find again.
    EXPECT_EQ(Scheduler().MidTime().Day(), kMonday + 4);
    EXPECT_FALSE(app.IsMenuEnabled("Edit>Find Again"));
}

TEST_F(FindSchedTest, SchedulePeopleOpensTheSchedulerEvenWithNoDayChosen) {
    Start();
    app.Run([] { CloseDocumentWindow({WK_SCHED}); });
    // Monday is chosen when the window opens, and this click takes it out.
    app.Click(Day(kMonday), kCtrl);
    app.Menu("Scheduler>Schedule People");
    EXPECT_EQ(app.Title(), "Add Shift");
}

TEST_F(FindSchedTest, AListSortsEditsAndLeadsToTheScheduler) {
    Start();
    app.Click(Week(0));
    app.Press("List");
    EXPECT_TRUE(app.Shows("Mon, Mar 2 to Sun, Mar 8"));
    EXPECT_THAT(Listed(), ElementsAre("Ben Mon", "Ada Mon", "Ben Tue", "Ada Wed"));
    app.Click("Annex");
    app.Press("Last Name");
    // No row has a "*", so sorting has cleared the selection of the Annex row.
    EXPECT_THAT(Listed(), ElementsAre("Ada Mon", "Ada Wed", "Ben Mon", "Ben Tue"));

    app.Click("Wed, Mar 4");
    app.Keys("Ctrl+L");
    EXPECT_TRUE(StoredShifts().back().IsLocked());
    app.Keys("Ctrl+Z");
    app.Menu("Edit>Delete");
    EXPECT_THAT(Listed(), ElementsAre("Ada Mon", "Ben Mon", "Ben Tue"));
    app.Keys("Ctrl+Z");
    // Undo brings the deleted shift back to its sorted place and selects it.
    EXPECT_THAT(Listed(), ElementsAre("Ada Mon", "*Ada Wed", "Ben Mon", "Ben Tue"));
    EXPECT_FALSE(app.IsMenuEnabled("Edit>Paste"));

    app.DoubleClick("Annex");
    EXPECT_EQ(SelectedStart(), At(kMonday + 1, 7));
    app.Menu("Edit>Find Again");
    // Find Again goes on by time and not by row: Ben's Tuesday is the last row of the list, yet
    // Ada's Wednesday follows it.
    EXPECT_EQ(SelectedStart(), At(kMonday + 2, 9));
}

TEST_F(FindSchedTest, AListScrollsToShiftsThatAreSelectedOutOfView) {
    Start([] {
        for (const char* name : {"Cole", "Dahl", "Eide", "Falk", "Gray", "Holm"}) {
            const PersonId person = AddPerson("Kim", name);
            for (int day = 0; day < kDaysPerWeek; ++day)
                AddShift(person, At(kMonday + day, 13), At(kMonday + day, 17));
        }
    });
    app.Click(Week(0));
    app.Press("List");
    auto& cells = app.Get<TSchedListCells>();
    const int last = cells.DataRows() - 1;
    // The six people add 42 rows. More than two views of rows keep the top and the bottom position
    // well apart, so that the scrolling below is visible.
    ASSERT_GT(last, 2 * cells.ShownRows());
    // Selected as if by the command, which then says so.
    const auto select = [&](int row, int scrolledTo) {
        // The row has to be in view for the click that selects it; after that the list is scrolled
        // away and the note sent, and the position returned is the list's answer to the note.
        app.Run([&] { cells.SetScrollPos(row); });
        app.Click(SpotOf(cells, cells.RowRect(row).Centre()));
        app.Run([&] {
            cells.SetScrollPos(scrolledTo);
            TShiftList shifts;
            for (const tShiftData& shift : StoredShifts())
                if (shift.id == cells.RowId(row)) shifts.Add(shift);
            BroadcastChange(NOTE_SHIFTS_SELECTED_LIST, std::move(shifts), NoteMode::Queued);
        });
        return cells.ScrollPos();
    };
    EXPECT_EQ(select(last, 0), cells.MaxScrollPos()) << "Below the view: it becomes the bottom row";
    EXPECT_EQ(select(0, cells.MaxScrollPos()), 0) << "Above the view: it becomes the top row";
    EXPECT_EQ(select(5, 3), 3) << "In view already";
}

TEST_F(FindSchedTest, AListClosesWithItsPeopleListAndTheCriteriaOpen) {
    ListId early = kNoList;
    Start([&] { early = AddPeopleList("Early", {ben}); });
    app.Choose("People", "Early");
    app.Choose("Schedule", "Annex");
    app.Click(Day(kMonday + 1));
    app.Press("List");
    EXPECT_EQ(app.Get<TSchedListWin>().TitleText(), "Early: Tue, Mar 3 in Annex");

    app.Run([&] { DeletePeopleList(early); });
    EXPECT_EQ(FindDocumentWindow(WK_SCHLIST), nullptr);
    EXPECT_EQ(app.ValueOf("People"), "All");
}

TEST_F(FindSchedTest, ADeletedPersonLeavesEveryWindow) {
    Start();
    app.Click(Week(0));
    app.Press("List");
    app.Menu("Scheduler>Schedule People");
    app.Keys("Ctrl+A");
    app.Run([this] {
        // The person goes by the command itself, while Find Schedule, the list and Add Shift are
        // open.
        TPeopleCmd command(ben);
        if (command.Load()) command.DoDelete();
    });
    EXPECT_THAT(Listed(), ElementsAre("Ada Mon", "Ada Wed"));
    // Tuesday loses its mark, as Ben alone worked then; Monday keeps it for Ada.
    EXPECT_EQ(Marks(kMonday), "#.#....");
    EXPECT_TRUE(app.Shows("Ada Lind"));
    EXPECT_FALSE(app.Shows("Ben Moss"));
}

TEST(ScheduleLists, OpenClearOfTheLastOneAndShowAllColumnsWhereTheFrameHasRoom) {
    // A frame's rectangle, and whether a list with all its columns fits into it with room for steps.
    for (const auto& [frame, roomy] :
         {std::pair{tPlacement{10, 10, 629, 449}, false}, std::pair{tPlacement{10, 10, 1109, 849}, true}}) {
        Driver app([&] { Config().state.frame = frame; });
        const Rect room = Frame().DocumentRoom();
        std::optional<Rect> last;
        for (int list = 1; list <= 11; ++list) {
            app.Keys("Ctrl+F");
            app.Press("List");
            auto& window = app.Get<TSchedListWin>();
            const int allColumns = app.Get<TSchedListTable>().Width();
            ASSERT_EQ(room.Width() > allColumns + 40, roomy);
            // The placement is moved down by the height of the tool bar, to be compared with the
            // room in the frame.
            const Rect placed = window.Border().Placement().Moved(0, metrics::kToolBarHeight);
            EXPECT_EQ(window.Id().instance, list);
            EXPECT_TRUE(room.Contains(placed)) << list;
            EXPECT_EQ(window.Width() >= allColumns, roomy) << list;
            if (last) {
                // The list before must stay partly visible. In the roomy frame the second and
                // third lists are exactly 20 right and 20 down from it; later ones may start
                // elsewhere, but still inside the room.
                EXPECT_FALSE(placed.Contains(*last)) << list;
                EXPECT_TRUE(!roomy || list > 3 || placed == last->Moved(20, 20)) << list;
            }
            last = placed;
        }
    }
}

TEST_F(FindSchedTest, AListHoldsAtMost4000ShiftsWithThoseBetweenTheChosenDays) {
    app.Seed([] {
        GenerateDatabase(801, 4005);
        Config().state.sched.centreTime = At(kMonday, 12);
    });
    app.Start();
    app.Run([] { OpenWindowOfKind({WK_FINDSCH}); });
    // Monday and Sunday are chosen, and the shifts of the days between them count towards the
    // limit too. Above it a message comes and no list opens.
    app.Click(Day(kMonday + 6), kCtrl);
    app.Press("List");
    app.ExpectBox("at most 4000");
    EXPECT_EQ(FindDocumentWindow(WK_SCHLIST), nullptr);
}

}  // namespace
}  // namespace hv::test
