/*
 * Drives the Add Shift window through the running application by menus, keys and clicks, and
 * checks the stored shifts, the texts of the cells and the Scheduler beside it. Start seeds the
 * database and the configuration, starts the application and opens the window. With all three
 * people shown by name, row 0 is Ada's, 1 Ben's and 2 Cy's. After each test TearDown checks that
 * the stored hours still agree with the shifts.
 */
#include "scheduling/add_shift/add_shift.h"

#include <gmock/gmock.h>

#include <set>

#include "core/db/note_data.h"
#include "core/db/store.h"
#include "core/db/tables/tables.h"
#include "scheduling/add_shift/add_shift_cells.h"
#include "scheduling/add_shift/selection.h"
#include "scheduling/scheduler/sched_super.h"
#include "shell/document_windows.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/driver.h"

namespace hv::test {
namespace {

using kit::kCtrl;
using testing::ElementsAre;
using testing::IsEmpty;
using enum TAddShiftCells::Column;

constexpr int kMondays = 1;

void SetTypical(PersonId person, int weekday, int from, int to) {
    EditTypicalDay(person, weekday, [&](tPersHrsData& row) {
        row.status = PHS_AVAIL_ALL;
        row.start = At(weekday, from);
        row.end = At(weekday, to);
    });
}

/// Ada, Ben and Cy usually work from 8:00 to 16:00 on Mondays, and Ada in the afternoon on Tuesdays. Ben is
/// in the Kitchen. The window is open on a Monday.
class AddShiftTest : public testing::Test {
protected:
    // The order matters: more runs at the end of the seed, so that a test can replace settings
    // made above it, such as the view filter, and app.Start comes after all of it.
    void Start(const std::function<void()>& more = [] {}) {
        app.Seed([&] {
            ada = AddPerson("Ada", "Lind");
            ben = AddPerson("Ben", "Moss", {.group = AddCode(LBL_GROUP, "Kitchen")});
            cy = AddPerson("Cy", "Nash");
            annex = AddCode(LBL_SCHED, "Annex");
            for (const PersonId person : {ada, ben, cy}) SetTypical(person, kMondays, 8, 16);
            SetTypical(ada, kMondays + 1, 13, 17);
            Config().state.sched.centreTime = At(kMonday, 12);
            Config().state.sched.viewFilter.schedule = annex;
            Config().state.lastMainWindow = WK_SCHED;
            more();
        });
        app.Start();
        app.Menu("Scheduler>Schedule People");
    }

    void TearDown() override { EXPECT_TRUE(HoursAgreeWithShifts()); }

    TAddShiftCells& Cells() const { return app.Get<TAddShiftCells>(); }
    Spot Cell(int row, int column) const { return SpotOf(Cells(), Cells().CellRect({row, column}).Centre()); }
    // Joins a start column with the end column to its right; two empty cells give "-", which the
    // tests read as no shift.
    std::string Times(int row, int column) const {
        return Cells().CellText({row, column}) + "-" + Cells().CellText({row, column + 1});
    }
    std::vector<std::string> Names(bool onlySelected = false) const {
        std::vector<std::string> names;
        for (int row = 0; row < Cells().DataRows(); ++row)
            if (!onlySelected || Cells().IsSelected({row, kName}))
                names.push_back(Cells().CellText({row, kName}));
        return names;
    }
    std::vector<std::string> Selected() const { return Names(/*onlySelected=*/true); }
    const TSchedCmd& Scheduler() const { return app.Get<TSchedSuper>().Command(); }

    Driver app{Driver::kNotStarted};
    PersonId ada = kNoPerson;
    PersonId ben = kNoPerson;
    PersonId cy = kNoPerson;
    CodeId annex = kNoCode;
};

TEST_F(AddShiftTest, SchedulesSeveralPeopleWithStaggeredBreaksAndUndoesThat) {
    Start();
    EXPECT_FALSE(app.IsEnabled("Schedule >"));
    app.Keys("Ctrl+A Enter");

    // A set drops equal times, so a size of 3 means that the three people have their first breaks
    // at different times.
    std::set<TDateTime> firstBreaks;
    for (const tShiftData& shift : StoredShifts()) {
        EXPECT_EQ(shift.start, At(kMonday, 8));
        EXPECT_EQ(shift.schedule, annex);
        firstBreaks.insert(shift.breaks[0]);
    }
    EXPECT_EQ(firstBreaks.size(), 3U);
    EXPECT_EQ(Scheduler().WindowList()->Count(), 3);
    EXPECT_EQ(Times(2, kStart), "8:00-16:00");
    EXPECT_EQ(Cells().CellText({2, kHours}), Cells().CellText({2, kTypicalHours}));

    app.Menu("Edit>Undo Schedule");
    EXPECT_THAT(StoredShifts(), IsEmpty());
    EXPECT_EQ(Times(2, kStart), "-");
}

TEST_F(AddShiftTest, NeedsAScheduleAndAsksAboutTimeAwayAndDaysOff) {
    Start([this] {
        // Without the filter that Start sets, no schedule is given, and the first press just asks
        // for one.
        Config().state.sched.viewFilter = {};
        AddHistory(DB_VACATION, ben, kMonday);
    });
    EXPECT_EQ(Cells().CellBackColor({1, kTypicalStart}), Colour::LightGray);
    app.Drag(Cell(0, kName), Cell(1, kEnd));
    app.Press("Schedule >");
    app.ExpectBox("Choose a schedule");
    app.Choose("Schedule", "Annex");
    EXPECT_THAT(Selected(), ElementsAre("Ada Lind", "Ben Moss"));
    app.Press("Schedule >");
    // Cancel in the box about Ben's vacation leaves him out, but Ada's shift is stored, hence a
    // count of 1.
    app.ExpectBox("Ben Moss", "Cancel");
    ASSERT_EQ(StoredShifts().size(), 1U);

    app.Click("RIGHT2");
    // Cy has no typical hours on Tuesday, so start and end are filled in by hand. An end of 4 with
    // a start of 22 falls on the next day: Tuesday 22:00 to Wednesday 4:00.
    app.DoubleClick(Cell(2, kName));
    app.Fill("Start:", "22");
    app.Fill("End:", "4\n");
    EXPECT_EQ(StoredShifts().back().end, At(kMonday + 2, 4));
}

TEST_F(AddShiftTest, MovesAndFiltersTogetherWithTheSchedulerAndClosesWithIt) {
    // Group 0 takes in the people without a group, here Ada and Cy.
    Start([this] { Config().state.sched.viewFilter.group = 0; });
    EXPECT_THAT(Names(), ElementsAre("Ada Lind", "Cy Nash"));
    app.Click(Cell(0, kName));
    app.Click("RIGHT2");
    EXPECT_EQ(Scheduler().MidTime().Day(), kMonday + 1);
    EXPECT_EQ(app.Get<TSelection>().Day(), kMonday + 1);
    EXPECT_EQ(Times(0, kTypicalStart), "13:00-17:00");
    EXPECT_THAT(Selected(), ElementsAre("Ada Lind"));

    app.Choose("Work Group", "Kitchen");
    EXPECT_THAT(Names(), ElementsAre("Ben Moss"));
    EXPECT_FALSE(app.IsEnabled("Schedule >"));
    // Kitchen is not passed on to the Scheduler: its filter loses the group 0 of the seed and
    // keeps the schedule.
    EXPECT_EQ(Scheduler().Filter().Parts(), TFilter{.schedule = annex});

    app.Menu("Window>3 Scheduler");
    app.Choose("Work Group", Store().CodeName(LBL_GROUP, 0));
    app.Click("LEFT2");
    EXPECT_THAT(Names(), ElementsAre("Ada Lind", "Cy Nash"));
    EXPECT_EQ(Times(0, kTypicalStart), "8:00-16:00");

    app.Menu("Edit>Find Schedule");
    app.Menu("Window>3 Scheduler");
    app.Menu("File>Close");
    EXPECT_EQ(FindDocumentWindow(WK_SCHPEO), nullptr);
}

TEST_F(AddShiftTest, TypesOverAShiftAndCopiesItIntoTheTypicalWeek) {
    Start([this] { AddShift(ada, At(kMonday, 9), At(kMonday, 15)); });
    app.Click(Cell(1, kName));
    // A click on a time opens it for typing and clears the selection of Ben's row.
    app.Click(Cell(0, kStart));
    EXPECT_THAT(Selected(), IsEmpty());
    app.Type("10\t14");
    // The end is still being typed at the press; 14 has to be taken over before the hours are
    // copied, or the typical end would come out as 15.
    app.Press("< Update");
    EXPECT_EQ(StoredShifts().at(0).end, At(kMonday, 14));
    EXPECT_EQ(Times(0, kTypicalStart), "10:00-14:00");
    app.Menu("Edit>Undo Update");
    EXPECT_EQ(Times(0, kTypicalStart), "8:00-16:00");

    // Typed out of the typical hours, the shift gets a row of its own and updates by adding.
    app.Click(Cell(0, kEnd));
    app.Type("19");
    app.Click(Cell(0, kStart));
    app.Type("17\n");
    EXPECT_THAT(Names(), ElementsAre("Ada Lind", "Ada Lind", "Ben Moss", "Cy Nash"));
    // The typical hours move to a row below the shift, though they start earlier; after the
    // update, 17:00-19:00 is expected in row 1.
    EXPECT_EQ(Times(1, kTypicalStart), "8:00-16:00");
    EXPECT_EQ(Times(0, kStart), "17:00-19:00");
    app.Keys("Enter");
    EXPECT_EQ(Times(1, kTypicalStart), "17:00-19:00");
}

TEST_F(AddShiftTest, LocksRetypesAndHandsOverTheSelectedShift) {
    CodeId casual = kNoCode;
    Start([&] {
        casual = AddCode(LBL_LIMCODE, "Casual");
        AddShift(ada, At(kMonday, 9), At(kMonday, 15));
    });
    EXPECT_FALSE(app.IsEnabled("LOCK"));
    app.Click(Cell(0, kDate));
    app.Click("LOCK");
    EXPECT_TRUE(StoredShifts().at(0).IsLocked());
    // A locked shift opens no editor. Ctrl+L then takes the lock off for the changes below.
    app.Click(Cell(0, kStart));
    EXPECT_FALSE(Cells().IsEditing());
    app.Keys("Ctrl+L");

    app.Menu("Scheduler>Change Schedule Type>Casual");
    EXPECT_EQ(StoredShifts().at(0).scheduleType, casual);
    app.Menu("Scheduler>Change Person");
    app.DoubleClick("Nash");
    EXPECT_EQ(Times(0, kStart), "-");
    EXPECT_EQ(Times(2, kStart), "9:00-15:00");
}

TEST_F(AddShiftTest, GraysTheSchedulerPullDownWhileNothingInItApplies) {
    Start([this] { AddShift(ada, At(kMonday, 9), At(kMonday, 15)); });
    EXPECT_FALSE(app.IsMenuEnabled("Scheduler"));
    app.Click(Cell(0, kDate));
    // Parentheses mark a disabled item; those without them apply to the selected shift or its
    // person.
    EXPECT_EQ(app.MenuItems("Scheduler"),
              (std::vector<std::string>{"(Schedule People...)", "(AutoSchedule Breaks)", "Lock",
                                        "Change Schedule Type", "Change Person...", "(Show Timebars)",
                                        "(Show Totals)", "Show Only Selected People", "(Redraw Timebars)"}));
    app.Menu("Window>3 Scheduler");
    EXPECT_TRUE(app.IsMenuEnabled("Scheduler>Schedule People"));
    app.Menu("Window>Add Shift");
    EXPECT_TRUE(app.IsMenuEnabled("Scheduler>Lock"));
}

TEST_F(AddShiftTest, HiddenPeopleAreNotScheduled) {
    Start([this] { AddShift(cy, At(kMonday, 9), At(kMonday, 15)); });
    app.Click("SORT");
    app.Pick("Sort by Actual Schedule");
    EXPECT_THAT(Names(), ElementsAre("Cy Nash", "Ada Lind", "Ben Moss"));
    app.Click(Cell(0, kName));
    app.Click(Cell(2, kName), kCtrl);
    app.Menu("Scheduler>Show Only Selected People");
    EXPECT_THAT(Names(), ElementsAre("Cy Nash", "Ben Moss"));

    app.Press("Show people already scheduled");
    app.Press("Schedule >");
    // Cy is hidden by now, so Ben alone gets a shift: the seeded one and his make 2, where
    // scheduling Cy as well would give 3. Ben then counts as scheduled and vanishes too.
    EXPECT_EQ(StoredShifts().size(), 2U);
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_FALSE(app.IsEnabled("Schedule >"));
}

TEST_F(AddShiftTest, FollowsTimeAwayAndShiftsThatChangeElsewhere) {
    // The shift is in the Annex, the schedule that the Scheduler's filter shows, so that Ctrl+A
    // and Delete there can reach it.
    Start([this] { AddShift(ada, At(kMonday, 9), At(kMonday, 15), annex); });
    app.Press("Show people who are off or away");
    app.Run([this] {
        tHistoryReplacedNote note;
        // The note carries the new record to the open windows; with away people hidden, Ben's row
        // has to go.
        note.added.Add(AddHistory(DB_VACATION, ben, kMonday));
        BroadcastChange(NOTE_TIMEAWAY_REPLACED, note, NoteMode::Queued);
    });
    EXPECT_THAT(Names(), ElementsAre("Ada Lind", "Cy Nash"));

    app.Click(Cell(0, kDate));
    app.Menu("Window>3 Scheduler");
    app.Keys("Ctrl+A");
    app.Menu("Edit>Delete");
    EXPECT_EQ(Times(0, kStart), "-");
    EXPECT_FALSE(app.Get<TAddShift>().HasSelection());
}

}  // namespace
}  // namespace hv::test
