/*
 * Drives the scheduler window with simulated mouse, keyboard and menu input and compares what the
 * bars, grid, totals and summary show with what the tables hold. Start() seeds two people and
 * three shifts before the application runs, and TearDown checks the weekly hours against the
 * shifts afterwards. Helpers turn a shift's id into a point on its bar or in its grid row, so
 * tests can speak of hours instead of coordinates. TextOf reads the grid while Stored and Times
 * read the table; the two differ during a drag or while a row is typed, and many tests rest on
 * that difference.
 */
#include <gmock/gmock.h>

#include "core/db/store.h"
#include "core/db/tables/tables.h"
#include "core/services/memory_guard.h"
#include "scheduling/scheduler/bar_graph.h"
#include "scheduling/scheduler/glass_scale.h"
#include "scheduling/scheduler/glass_totals.h"
#include "scheduling/scheduler/sched_super.h"
#include "scheduling/scheduler/sched_table.h"
#include "scheduling/scheduler/separator.h"
#include "scheduling/scheduler/summary.h"
#include "shell/hv_frame.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/driver.h"
#include "ui/controls/date_scroll.h"
#include "ui/grid/ed_string.h"

namespace hv::test {
namespace {

using kit::kCtrl;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using enum TSchedCells::Column;

/// At the first zoom level.
constexpr int kHour = 20;

/// On Monday Ada works from 8:00 to 16:00 and Ben, of another group, title, type and schedule, from 12:00 to
/// 18:00. Ada also works on Tuesday.
class SchedulerTest : public testing::Test {
protected:
    // The callback runs last inside the seed, when the ids of both people and shifts are already
    // set, so a test can add records that refer to them before the window loads for the first
    // time.
    void Start(const std::function<void()>& more = [] {}) {
        app.Seed([&] {
            ada = AddPerson("Ada", "Lind");
            // Ada gets none of these codes, so choosing any one of them as a filter leaves just
            // Ben's shift in view.
            ben = AddPerson(
                "Ben", "Moss",
                {AddCode(LBL_GROUP, "Kitchen"), AddCode(LBL_TITLE, "Cook"), AddCode(LBL_LIMCODE, "Casual")});
            tShiftData monday = MakeShift(ada, At(kMonday, 8), At(kMonday, 16));
            // The fourth place stays empty. With these breaks the eight hours count as 7.50, half
            // an hour less than the shift's length.
            monday.breaks = {At(kMonday, 10, 30), At(kMonday, 12, 30), At(kMonday, 15), TDateTime::Empty()};
            adas = AddShift(monday).id;
            bens = AddShift(ben, At(kMonday, 12), At(kMonday, 18), AddCode(LBL_SCHED, "Annex")).id;
            // Tuesday's shift is not among the two shown around Monday noon, yet it counts in
            // Ada's week: 7.50 + 4.00 = 11.50.
            AddShift(ada, At(kMonday + 1, 9), At(kMonday + 1, 13));
            // The centre time and the window size are fixed because tests compare pixels and
            // expect Ben's start at noon near the middle of the graph.
            Config().state.sched.centreTime = At(kMonday, 12);
            Config().state.lastMainWindow = WK_SCHED;
            Config().state.windows[WK_SCHED].Resize(700, 560);
            more();
        });
        app.Start();
    }

    void TearDown() override {
        // The comparison is made only while the application runs. It catches a test whose edits,
        // undos or pastes leave the weekly hours out of step with the shifts.
        if (app.IsRunning()) {
            EXPECT_TRUE(HoursAgreeWithShifts());
        }
    }

    const TSchedCmd& Command() const { return app.Get<TSchedSuper>().Command(); }
    TSchedCells& Cells() const { return app.Get<TSchedCells>(); }
    int ShownCount() const { return Command().WindowList()->Count(); }
    std::string Summary() const { return Driver::Text(app.Get<TSummary>()); }
    // Requires that the part has a bar in the current view, since value() needs a result. A test
    // for a bar that is absent has to ask TBarGraph::BarRect itself.
    Rect BarRect(ShiftId id, PartMask part = kWholeShift) const {
        return app.Get<TBarGraph>().BarRect(id, part).value();
    }

    /// A point of a shift's bar, counted from its left or, if negative, from its right end.
    Spot Bar(ShiftId id, int x = 12) const {
        // The default of 12 pixels is 36 minutes into the shift at the first zoom level. That is
        // clear of the ends, where tests press at 2 pixels to stretch a selected shift, and of
        // Ada's first break, which starts 50 pixels in.
        const Rect bar = BarRect(id);
        return SpotOf(app.Get<TBarGraph>(), {x < 0 ? bar.right + x : bar.left + x, bar.bottom - 3});
    }
    // Breaks count from 0, as in the stored array, so 1 is Ada's break at 12:30.
    Spot Break(ShiftId id, int n) const {
        return SpotOf(app.Get<TBarGraph>(), BarRect(id, BreakPartBit(n)).Centre());
    }
    void DragBy(const Spot& from, int pixels) { app.Drag(from, from.Moved(pixels, 0)); }

    // The row is looked up at each call because edits, filters and undo reorder or reload the
    // grid; a cell kept from before such a step may name another shift.
    GridCell CellOf(ShiftId id, int column) const { return {Cells().RowOfId(id).value(), column}; }
    Spot Cell(ShiftId id, int column) const {
        return SpotOf(Cells(), Cells().CellRect(CellOf(id, column)).Centre());
    }
    std::string TextOf(ShiftId id, int column) const { return Cells().CellText(CellOf(id, column)); }

    // Opens the table for each read, so the result is what has been committed and not what a drag
    // or an open editor shows.
    static tShiftData Stored(ShiftId id) { return TOpen<TDShift>().Get({id}).value(); }
    static std::string Times(ShiftId id) { return Stored(id).StartText() + "-" + Stored(id).EndText(); }

    void Zoom(std::string_view level) {
        app.Click("GRID");
        app.Pick(level);
    }

    void ShowFound(ShiftId id, const TFilter& filter = {}) {
        app.Run([&] {
            // The note carries no shift itself, so the finder has to be set to the shift and
            // filter before the note goes out.
            Store().shiftFinder.ContinueFrom(filter, Stored(id));
            BroadcastChange(NOTE_SCHED_GOTO_DATE);
        });
    }

    // Held back from starting so that Start() can seed the database and the configuration first.
    Driver app{Driver::kNotStarted};
    PersonId ada = kNoPerson;
    PersonId ben = kNoPerson;
    ShiftId adas = kNoShift;
    ShiftId bens = kNoShift;
};

TEST_F(SchedulerTest, BarsGridCoverageAndTotalsAgree) {
    Start();
    // Eight hours at 20 pixels each make a bar 160 pixels wide, and Ben's bar begins 80 pixels
    // after Ada's for the four hours between 8:00 and 12:00.
    EXPECT_EQ(BarRect(adas).Width(), 8 * kHour);
    EXPECT_EQ(BarRect(bens).left - BarRect(adas).left, 4 * kHour);
    // The last two columns are the hours of the shift and of Ada's week, so 11.50 includes Tuesday
    // although that shift has no part in this row.
    EXPECT_THAT(app.Row("Ada Lind"), ElementsAre("Ada Lind", testing::_, "3/2", "8:00", "16:00", "10:30",
                                                 "12:30", "15:00", "7.50", "11.50"));

    const TSlotCounts& counts = app.Get<TGlassTotals>().Counts();
    // Slots are numbered from the first one on the graph, so noon's index is its distance from
    // that slot's start divided by the slot length.
    const int noon = (At(kMonday, 12).TotalMinutes() - counts.SlotStart(0)) / counts.SlotMinutes();
    // From 12:00 to 13:00 Ada and Ben together have 120 minutes. Ada's break at 12:30 takes 30 of
    // them, which leaves 90 for work.
    EXPECT_EQ(counts.WorkMinutes(noon), 90);
    EXPECT_EQ(counts.BreakMinutes(noon), 30);

    // The week adds up Ada's 7.50 and 4.00 and Ben's 6.00 over three schedules. The day below
    // leaves out Tuesday and comes to 13.50 over two.
    EXPECT_THAT(Summary(),
                testing::ContainsRegex("Week +3/2/98.Schedules +3.Overtime +0.00.Total Hours +17.50"));
    app.Press("TOTALS");
    EXPECT_THAT(Summary(), testing::ContainsRegex("Day +3/2/98.Schedules +2.Total Hours +13.50"));
    EXPECT_THAT(app.MenuItems("Scheduler>Show Totals"), ElementsAre("*Day", "Week"));
}

TEST_F(SchedulerTest, ShowsTheWeeklyHoursThatTheMaintenanceItemComputesAnew) {
    // The variable is set around Start() only and removed again so that later tests in the same
    // process don't inherit it.
    setenv("HVTEST", "1", 1);
    // A shift stored without its weekly hours, as a damaged table would have it.
    Start([&] { TOpen<TDShift>().Add(MakeShift(ben, At(kMonday + 2, 8), At(kMonday + 2, 12))); });
    unsetenv("HVTEST");
    // The shift added straight to the table brought no hours with it, so Ben's week still counts
    // only Monday's 6.00. The recount adds Wednesday's four hours and reaches 10.00.
    EXPECT_EQ(TextOf(bens, kWeekHours), "6.00");
    app.Menu("Help>Recalc Hourly Totals");
    EXPECT_EQ(TextOf(bens, kWeekHours), "10.00");
}

TEST_F(SchedulerTest, ADraggedShiftShowsItsTimesOnTheWayAndIsKept) {
    Start();
    const Spot grip = Bar(adas);
    app.MouseDown(grip);
    // 41 pixels are a little over two hours, yet the start shows exactly 10:00: a drag moves in
    // steps and doesn't follow each pixel.
    app.MouseMove(grip.Moved(2 * kHour + 1, 0));
    EXPECT_EQ(TextOf(adas, kStart), "10:00");
    EXPECT_EQ(Cells().SelectedBackColor(CellOf(adas, kEnd)), Colour::Black);
    // The keys for cutting and locking arrive with the button still down. They must not touch the
    // shift, whose stored times also stay as they were until the release.
    app.Keys("Ctrl+X Ctrl+L");
    EXPECT_EQ(Times(adas), "8:00-16:00") << "nothing is edited during a drag";
    app.MouseUp(grip.Moved(2 * kHour + 1, 0));
    EXPECT_EQ(Times(adas), "10:00-18:00");
    // The breaks travel with the shift: the one at 10:30 now lies after 11:30, in keeping with a
    // move of two hours.
    EXPECT_GT(Stored(adas).breaks[0], At(kMonday, 11, 30));

    app.Keys("Ctrl+Z");
    EXPECT_EQ(TextOf(adas, kFirstBreak), "10:30");
    // The restart proves that this second drag reached the disk, since the grid is then filled
    // from the tables anew.
    DragBy(Bar(adas), -kHour);
    app.Restart();
    EXPECT_EQ(TextOf(adas, kStart), "7:00");
}

TEST_F(SchedulerTest, StretchesASelectedShiftAndMovesBreaksAndSeveralShifts) {
    Start();
    // Ten pixels are half an hour, so the second break goes from 12:30 to 12:00 while the shift
    // around it keeps its times.
    DragBy(Break(adas, 1), -kHour / 2);
    EXPECT_EQ(Stored(adas).breaks[1], At(kMonday, 12));
    EXPECT_EQ(Times(adas), "8:00-16:00");

    // The press is on the bar's right end, but Ben's shift isn't selected yet, so both ends move
    // by an hour. The same press stretches the shift once it is selected.
    DragBy(Bar(bens, -2), kHour);
    EXPECT_EQ(Times(bens), "13:00-19:00") << "the first press takes the whole shift";
    // The end has moved with the bar, so its place is asked for again.
    const Spot end = Bar(bens, -2);
    app.MouseDown(end);
    app.MouseMove(end.Moved(2 * kHour, 0));
    // The weekly hours follow while the button is still down. From 13:00 to 21:00 are eight hours,
    // shown as 7.50.
    EXPECT_EQ(TextOf(bens, kWeekHours), "7.50");
    app.MouseUp(end.Moved(2 * kHour, 0));
    // Ben's shift is still selected, so a press on its left end moves only the start, from 13:00
    // to 14:00.
    DragBy(Bar(bens, 2), kHour);
    EXPECT_EQ(Times(bens), "14:00-21:00");

    // Ctrl adds Ada's shift to the selection, and dragging one selected bar then moves both by an
    // hour. A second Ctrl click on Ben's bar takes his out again.
    app.Click(Bar(adas), kCtrl);
    DragBy(Bar(adas), kHour);
    EXPECT_EQ(Times(adas) + " " + Times(bens), "9:00-17:00 15:00-22:00");
    app.Click(Bar(bens), kCtrl);
    EXPECT_TRUE(Cells().IsSelected(CellOf(adas, kName)));
    EXPECT_FALSE(Cells().IsSelected(CellOf(bens, kName)));
}

TEST_F(SchedulerTest, AClickADragToTheSameTimesAndALostMouseChangeNothing) {
    Start();
    const tShiftData before = Stored(adas);
    const Spot grip = Bar(adas);
    app.MouseDown(grip);
    // The button comes up an hour further on without a move in between, which counts as a click
    // and not as a drag.
    app.MouseUp(grip.Moved(kHour, 0));
    // Five pixels are a quarter of an hour, too short a way to give the shift other times.
    DragBy(grip, -kHour / 4);

    app.MouseDown(grip);
    app.MouseMove(grip.Moved(kHour, 0));
    // A second press while the button is down stands for a release that the window never received.
    // The drag is dropped and the grid shows 8:00 again, so the late release after it has nothing
    // to store.
    app.Run([&] { send::Press(grip.Moved(kHour, 0)); });
    EXPECT_EQ(TextOf(adas, kStart), "8:00");
    app.MouseUp(grip.Moved(kHour, 0));

    EXPECT_EQ(Stored(adas), before);
    // With nothing changed there is nothing to undo either, and the menu item stays gray under its
    // "can't" wording.
    EXPECT_FALSE(app.IsMenuEnabled("Edit>Can't Undo"));
}

TEST_F(SchedulerTest, ALockedShiftCanBeNeitherDraggedNorTyped) {
    Start();
    // Without a selection there is nothing to lock, so the button is gray until the bar is
    // clicked.
    EXPECT_FALSE(app.IsEnabled("LOCK"));
    app.Click(Bar(adas));
    app.Press("LOCK");
    EXPECT_EQ(Cells().CellMark(CellOf(adas, kStart)), Mark::Lock);

    DragBy(Bar(adas), kHour);
    EXPECT_EQ(Times(adas), "8:00-16:00");
    app.Click(Cell(adas, kStart));
    EXPECT_FALSE(Cells().IsEditing());
    // Had the refused drag or the refused click left an entry in the undo list, Ctrl+Z would have
    // taken back that one and the lock would still be there.
    app.Keys("Ctrl+Z");
    EXPECT_EQ(Stored(adas).LockedParts(), 0) << "the lock was still the last change";
}

TEST_F(SchedulerTest, TypesTimesAlsoOverMidnight) {
    Start();
    app.Click(Cell(bens, kStart));
    // Text that is no time brings up a box, and the same cell then takes the next entry.
    app.Type("xx\t");
    app.ExpectBox("");
    // An end of 4 after a start of 22 is read as four in the morning of the next day, so it is not
    // refused for lying before the start.
    app.Type("22\t4\t");
    // The literal is split because a hex escape takes in as many hex digits as follow it; joined,
    // the zeros would become part of the character's code.
    EXPECT_EQ(TextOf(bens, kEnd),
              "4\xBB"
              "00");
    // The two times are shown in the row but not stored yet. The row is committed as a whole when
    // the user leaves it or gives a command such as the one below.
    EXPECT_EQ(Times(bens), "12:00-18:00");

    // The view is loaded anew between this commit and its notes.
    app.Keys("Ctrl+H");
    EXPECT_EQ(Stored(bens).end, At(kMonday + 1, 4));
    EXPECT_THAT(Summary(), HasSubstr("17.00"));
    app.Keys("Ctrl+Z");
    EXPECT_THAT(Summary(), HasSubstr("17.50"));

    // Columns are named from the first break and the array counts from 0, so the second break's
    // cell fills breaks[1]. The click on another bar commits it.
    app.Click(Cell(adas, kSecondBreak));
    app.Type("1215");
    app.Click(Bar(bens));
    EXPECT_EQ(Stored(adas).breaks[1], At(kMonday, 12, 15));
}

TEST_F(SchedulerTest, UndoWhileARowIsTypedTakesBackOnlyTheLastTime) {
    Start();
    // Both ways to undo must behave alike. In the menu the item has to be found under its typing
    // name, which proves that the open editor and not the last stored change is offered.
    const std::vector<std::function<void()>> undos{
        [&] {
            EXPECT_TRUE(app.IsMenuEnabled("Edit>Undo Typing"));
            app.Menu("Edit>Undo Typing");
        },
        [&] { app.Keys("Ctrl+Z"); },
    };
    for (const auto& undo : undos) {
        app.Click(Cell(bens, kStart));
        // Tab closes the start with 13 and opens the end, where 17 is still being typed. Undo then
        // puts 18:00 back in the editor and keeps 13:00 in the row, and the table has neither.
        app.Type("13\t17");
        undo();
        EXPECT_TRUE(Cells().IsEditingCell(CellOf(bens, kEnd)));
        EXPECT_EQ(Cells().Editor()->Text(), "18:00");
        EXPECT_EQ(TextOf(bens, kStart), "13:00");
        EXPECT_EQ(Times(bens), "12:00-18:00");

        // Leaving the row stores 13:00 to 18:00 as one change. Taking it back restores Ben's
        // times, so the next way starts from the same state.
        app.Click(Bar(adas));
        EXPECT_EQ(Times(bens), "13:00-18:00");
        app.Keys("Ctrl+Z");
        EXPECT_EQ(Times(bens), "12:00-18:00");
    }
}

TEST_F(SchedulerTest, TheToolbarsUndoOffersAndTakesBackTheTimeBeingTyped) {
    Start();
    // The second round begins with a stored drag that could be undone. While a time is being typed
    // the button must offer the typing all the same and gray after it, and not fall through to the
    // drag.
    for (const bool afterADrag : {false, true}) {
        if (afterADrag) DragBy(Bar(adas), kHour);
        app.Click(Cell(bens, kEnd));
        app.Type("15");
        EXPECT_TRUE(app.IsEnabled("UNDO")) << afterADrag;
        EXPECT_EQ(Frame().Menu().ShortUndoText(), "Undo Typing") << afterADrag;
        app.Click("UNDO");
        EXPECT_EQ(Cells().Editor()->Text(), "18:00") << afterADrag;
        EXPECT_EQ(Times(bens), "12:00-18:00");
        EXPECT_FALSE(app.IsEnabled("UNDO")) << afterADrag;
        // Leaves the row before the next round drags Ada's bar.
        app.Click(Bar(adas));
    }
}

TEST_F(SchedulerTest, TypingAsksAboutAvailabilityAndADragOnlyShowsIt) {
    Start([&] {
        TOpen<TDPersHrs> table;
        // Both people become available from 7:00 to 16:00 on each day. Ada's shift ends just at
        // that limit, so a single hour more is outside it.
        for (tPersHrsData row : AllRecords<TDPersHrs>()) {
            row.status = PHS_AVAIL_TIMES | PHS_TYPICAL_OFF;
            row.availStart = At(row.OwningDay(), 7);
            row.availEnd = At(row.OwningDay(), 16);
            table.Rewrite(row);
        }
    });
    app.Click(Cell(adas, kEnd));
    app.Type("17");
    // Leaving the row commits it and raises the question. Cancel gives back the end of 16:00.
    app.Keys("Down");
    app.ExpectBox("available only from", "Cancel");
    EXPECT_EQ(TextOf(adas, kEnd), "16:00");

    const Spot grip = Bar(adas);
    // The point lies one pixel beyond the bar's right edge and is worked out once, so it stays
    // where it is while the bar moves on.
    const Spot marker = Bar(adas, -1).Moved(2, 0);
    app.MouseDown(grip);
    EXPECT_EQ(app.ColourAt(marker), Rgb(Colour::Green));
    app.MouseMove(grip.Moved(kHour, 0));
    // The shift now ends at 17:00, an hour past Ada's availability, and is stored without a box.
    // The changed colour is what tells the user.
    app.MouseUp(grip.Moved(kHour, 0));
    EXPECT_EQ(Times(adas), "9:00-17:00");
    EXPECT_NE(app.ColourAt(marker), Rgb(Colour::Green));
}

TEST_F(SchedulerTest, ADragMeetsTheOverlapTimeAwayAndLimitQuestions) {
    Start([&] {
        AddShift(ada, At(kMonday, 18), At(kMonday, 20));
        AddHistory(DB_VACATION, ben, kMonday - 1);
    });
    // Three hours later means 11:00 to 19:00, which runs into Ada's second shift at 18:00.
    DragBy(Bar(adas), 3 * kHour);
    app.ExpectBox("already scheduled", "Cancel");
    // Ada's shift is still selected, so its left end stretches instead of moving the whole: 3:00
    // to 16:00 is a shift of 13 hours, long enough to bring up the limit question.
    DragBy(Bar(adas, 2), -5 * kHour);
    app.ExpectBox("Ada Lind", "Cancel");
    // Thirteen hours back puts Ben's start at 23:00 on Sunday, the day he has off.
    DragBy(Bar(bens), -13 * kHour);
    app.ExpectBox("is away", "Cancel");
    EXPECT_EQ(TextOf(adas, kStart) + " " + TextOf(bens, kStart), "8:00 12:00");
    EXPECT_EQ(Times(adas), "8:00-16:00");
}

TEST_F(SchedulerTest, ANameIsCutShortOfTheBreakMarkInItsBar) {
    ShiftId early = kNoShift;
    Start([&] {
        tShiftData shift = MakeShift(AddPerson("Wilhelmina", "Quist"), At(kMonday, 9), At(kMonday, 15));
        // The break comes one hour after the start, 20 pixels into the bar, so there is little
        // room for the name before it.
        shift.breaks[0] = At(kMonday, 10);
        early = AddShift(shift).id;
    });
    const Rect bar = BarRect(early);
    const Rect mark = BarRect(early, BreakPartBit(0));
    // Inside the bar's edges, what is not its fill is written.
    const auto writtenIn = [&](int left, int right) {
        int count = 0;
        // Starting two pixels below the top and stopping short of the bottom leaves out the bar's
        // frame, which would otherwise count as writing.
        for (int x = left; x <= right; ++x)
            for (int y = bar.top + 2; y < bar.bottom - 1; ++y)
                count += app.ColourAt(SpotOf(app.Get<TBarGraph>(), {x, y})) != Rgb(Colour::LightGray);
        return count;
    };
    EXPECT_GT(writtenIn(bar.left + 2, mark.left - 3), 0);
    // The two pixels before the mark must stay empty, and so must the 20 after it: the name stops
    // ahead of the break and doesn't go on behind it.
    EXPECT_EQ(writtenIn(mark.left - 2, mark.left - 1), 0);
    EXPECT_EQ(writtenIn(mark.right + 1, mark.right + 20), 0);
}

TEST_F(SchedulerTest, CutsCopiesAndPastesOntoTheShownDay) {
    Start();
    app.Click(Bar(bens));
    app.Keys("Ctrl+X");
    EXPECT_FALSE(app.Shows("Ben Moss"));
    app.Keys("Ctrl+Z");
    EXPECT_TRUE(Cells().IsSelected({2, kName})) << "what comes into view is selected";

    // Ben's shift is copied on Monday, then the view goes on to Tuesday. The selection is out of
    // sight there, so Delete must not reach it.
    app.Keys("Ctrl+C");
    app.Press("RIGHT2");
    EXPECT_FALSE(app.IsMenuEnabled("Edit>Delete")) << "what is out of view is not";
    // Ben belongs to the kitchen and not to this group, so a paste under this filter would vanish
    // from view. The filter goes back to "All" instead.
    app.Choose("Work Group", Store().CodeName(LBL_GROUP, 0));
    app.Keys("Ctrl+V");
    EXPECT_EQ(app.ValueOf("Work Group"), "All") << "the filter opens for the pasted shift";
    // The paste keeps the time of day and takes the shown day: Monday 12:00 becomes Tuesday 12:00.
    EXPECT_EQ(StoredShifts().back().start, At(kMonday + 1, 12));
    EXPECT_TRUE(app.Shows("Ben Moss"));
    app.Keys("Ctrl+Z");
    EXPECT_EQ(StoredShifts().size(), 3U);
}

TEST_F(SchedulerTest, ChangesTheTypeAndThePersonOfTheSelection) {
    Start([] { AddPerson("Cleo", "Nash"); });
    EXPECT_FALSE(app.IsMenuEnabled("Scheduler>Change Person"));
    app.Click(Cell(adas, kName));
    app.Menu("Scheduler>Change Schedule Type>Casual");
    // Ben's shift was given his own type, Casual, so the two types must now agree. Undo brings
    // back type 0.
    EXPECT_EQ(Stored(adas).scheduleType, Stored(bens).scheduleType);
    app.Keys("Ctrl+Z");
    EXPECT_EQ(Stored(adas).scheduleType, 0);

    app.Menu("Scheduler>Change Person");
    app.DoubleClick("Nash");
    // The shift keeps its times under its new owner, and undo hands it back to Ada.
    EXPECT_THAT(app.Row("Cleo Nash"), Contains("8:00"));
    app.Keys("Ctrl+Z");
    EXPECT_EQ(StoredShifts().front().personId, ada);
}

TEST_F(SchedulerTest, EveryFilterNarrowsTheViewAndIsRemembered) {
    Start();
    // Each pair is a code that only Ben or his shift has, so one shift and 6.00 hours remain, and
    // "All" must bring back both before the next filter is tried.
    for (const auto& [menu, item] : {std::pair{"Work Group", "Kitchen"},
                                     {"Schedule Type", "Casual"},
                                     {"Job Title", "Cook"},
                                     {"Schedule", "Annex"}}) {
        app.Choose(menu, item);
        EXPECT_EQ(ShownCount(), 1) << menu;
        EXPECT_THAT(Summary(), HasSubstr("6.00"));
        app.Choose(menu, "All");
        EXPECT_EQ(ShownCount(), 2) << menu;
    }

    app.Choose("People", "Choose People...");
    // Leaving the dialog with Cancel must put the control back to "All" although "Choose
    // People..." was picked in it.
    app.Press("Cancel");
    EXPECT_EQ(app.ValueOf("People"), "All");

    app.Choose("Job Title", "Cook");
    app.Restart();
    EXPECT_EQ(app.ValueOf("Job Title"), "Cook");
    app.Choose("Job Title", "All");
    app.Click(Bar(adas));
    app.Menu("Scheduler>Show Only Selected People");
    EXPECT_EQ(app.ValueOf("People"), "Selected People");
    EXPECT_FALSE(app.Shows("Ben Moss"));
}

TEST_F(SchedulerTest, EveryZoomLevelKeepsTheMiddleAndPutsGridLinesOnTheirTimes) {
    Start();
    // The second number is the width of an hour in pixels: 100% is 20, so Ben's six hours are 120
    // pixels wide there and 2880 at 2400%.
    for (const auto& [name, hour] : {std::pair{"2400%", 480},
                                     {"1200%", 240},
                                     {"600%", 120},
                                     {"300%", 60},
                                     {"200%", 40},
                                     {"25%", 5},
                                     {"50%", 10},
                                     {"100%", 20}}) {
        Zoom(name);
        const Rect bar = BarRect(bens);
        EXPECT_EQ(bar.Width(), 6 * hour) << name;
        // Ben starts at noon, the centre time, so his left edge has to stay near the middle of the
        // graph through each change of scale.
        EXPECT_NEAR(bar.left, app.Get<TBarGraph>().Width() / 2, 30) << name;
        // Five lanes down there is no bar, so the black pixel at Ben's start is the grid line for
        // 12:00.
        EXPECT_EQ(PixelOf(app.Get<TBarGraph>(), {bar.left - 1, 5 * TBarGraph::kLaneHeight}),
                  Rgb(Colour::Black));
    }
    app.Run([] { Config().prefs.clock24 = false; });
    Zoom("200%");
    // With the 24-hour clock off, the hour after noon reads 1 and noon itself is marked with a p.
    EXPECT_THAT(Driver::Text(app.Get<TGlassScale>()), HasSubstr("11\t12p\t1\t"));
}

TEST_F(SchedulerTest, TheBreaksViewEditsOnlyBreaksAndEndsWithAutomaticBreaks) {
    Start();
    app.Keys("Ctrl+K Ctrl+A");
    // The graph is asked directly because in this view the whole shift has no bar and the
    // fixture's BarRect would need one.
    EXPECT_FALSE(app.Get<TBarGraph>().BarRect(adas, kWholeShift));
    EXPECT_FALSE(app.IsMenuEnabled("Edit>Cut"));
    EXPECT_FALSE(Cells().CanEditCell(CellOf(adas, kStart)));
    // With both rows selected, Delete clears the breaks and leaves the shifts themselves.
    app.Menu("Edit>Delete");
    EXPECT_EQ(TextOf(adas, kFirstBreak), "None");
    EXPECT_FALSE(app.Get<TBarGraph>().BarRect(adas, BreakPartBit(0)));
    app.Keys("Ctrl+U");
    // BarRect demands a result, so this also proves that Ctrl+U gave both shifts a second break,
    // and the comparison shows that they don't share a place.
    EXPECT_NE(BarRect(adas, BreakPartBit(1)), BarRect(bens, BreakPartBit(1)));

    // Switching breaks off while the breaks view is open must lead back to the schedules, because
    // that view would have nothing to show.
    app.Run([] {
        Config().settings.autoBreaksOn = false;
        BroadcastChange(NOTE_AUTOBREAK_CHANGED);
    });
    EXPECT_THAT(app.MenuItems("Scheduler>Show Timebars"),
                ElementsAre("*Schedules View", "(Breaks View)", "(Both)"));
    EXPECT_EQ(BarRect(adas).Width(), 8 * kHour);
    // Put back before TearDown compares the hours.
    Config().settings.autoBreaksOn = true;
}

TEST_F(SchedulerTest, AHeldDateButtonLoadsOnlyWhenItIsReleased) {
    Start();
    const TDateTime start = Command().SpanStart();
    app.Press("LEFT");
    // A short press moves the view by one hour.
    EXPECT_EQ(Command().SpanStart(), start.PlusMinutes(-60));

    app.MouseDown("RIGHT2");
    // The day on the control runs ahead while the button is held, and the view's middle stays on
    // Monday. The release loads the day reached, centred on noon to within ten minutes.
    ASSERT_TRUE(app.WaitUntil([&] { return app.Get<TDateScroll>().Day() >= kMonday + 2; }));
    EXPECT_EQ(Command().MidTime().Day(), kMonday);
    app.MouseUp("RIGHT2");
    EXPECT_NEAR(Command().MidTime().TotalMinutes(), At(app.Get<TDateScroll>().Day(), 12).TotalMinutes(), 10);
}

TEST_F(SchedulerTest, AViewThatMemoryCannotHoldIsRefused) {
    Start();
    app.Run([] { LimitFreeMemory(1000); });
    app.Choose("Job Title", "Cook");
    // The limit is raised again before the box is awaited, so that the rest of the test has memory
    // to work with.
    app.Run([] { LimitFreeMemory(1'000'000'000); });
    app.ExpectBox("memory");
    // A refused load has to leave both the control and the two shown shifts as they were before
    // the choice.
    EXPECT_EQ(app.ValueOf("Job Title"), "All");
    EXPECT_EQ(ShownCount(), 2);
}

TEST_F(SchedulerTest, AFoundShiftIsShownAndSelectedAtEveryZoomLevel) {
    ShiftId early = kNoShift;
    Start([&] { early = AddShift(ben, At(kMonday + 3, 2, 45), At(kMonday + 3, 5)).id; });
    app.Keys("Ctrl+K");
    for (const char* level : {"100%", "300%", "2400%"}) {
        // Going back to Ada's Monday shift first puts Thursday's out of view, so that each level
        // has to bring it in anew.
        ShowFound(adas);
        Zoom(level);
        ShowFound(early);
        // The breaks view is on, and still the whole shift with all its parts is selected, and
        // nothing besides.
        EXPECT_EQ(Command().Selection().TestShiftParts(early, kAllParts), kAllParts) << level;
        EXPECT_EQ(Command().Selection().Count(), 1);
    }

    // The filter given to the finder is applied to the view, so Ada disappears. Finding again goes
    // on from Ben's Monday shift to Thursday's and then has nothing left.
    ShowFound(bens, {.person = ben});
    EXPECT_FALSE(app.Shows("Ada Lind"));
    app.Menu("Edit>Find Again");
    EXPECT_TRUE(Command().Selection().Contains(early));
    app.Menu("Edit>Find Again");
    app.ExpectBox("no later shifts");
}

TEST_F(SchedulerTest, FollowsARenamedPerson) {
    Start([&] { AddShift(AddPerson("Cleo", "Nash"), At(kMonday, 8), At(kMonday, 16)); });
    app.Run([&] {
        tNameData name = Store().NameOf(ada);
        name.lastName = "Young";
        name.MakeNick();
        // The note is queued and so handled after the function that sends it. It carries the
        // changed name, which is what the grid and the bars have to follow.
        BroadcastChange(NOTE_PERSON_SAVED, name, NoteMode::Queued);
    });
    // Ada and Cleo both start at 8:00, so the last name decides between them, and the new one puts
    // Ada behind Cleo and before Ben's start at noon.
    EXPECT_EQ(CellOf(adas, kName).row, 2);
    EXPECT_TRUE(app.Shows("Ada Young"));
    EXPECT_THAT(Driver::Text(app.Get<TBarGraph>()), HasSubstr("AYoun"));
}

TEST_F(SchedulerTest, ManyBarsScrollFollowTheGridAndArePackedAgain) {
    std::vector<ShiftId> ids;
    Start([&] {
        // These 26 shifts overlap one another as well as Ada's and Ben's, so each bar needs a lane
        // of its own: Ada's is 0, Ben's 1, and the letters follow from 2.
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            ids.push_back(
                AddShift(AddPerson("Extra", std::string(1, letter)), At(kMonday, 13), At(kMonday, 17)).id);
    });
    auto& bars = app.Get<TBarGraph>();
    const int top = BarRect(ids[5]).top;
    app.Wheel(bars, 1);
    EXPECT_EQ(BarRect(ids[5]).top, top - 3 * TBarGraph::kLaneHeight);

    // There are 28 rows, so 27 steps down lead from the first to the last. The graph scrolls along
    // just far enough to show the last bar at its lower edge.
    for (std::size_t row = 0; row < ids.size() + 1; ++row) app.Keys("Down");
    EXPECT_TRUE(Command().Selection().Contains(ids.back()));
    EXPECT_EQ(BarRect(ids.back()).bottom, bars.Height() - 1);

    // Up goes to Y, and Shift+Up adds X to the selection, so these two are deleted.
    app.Keys("Up Shift+Up");
    app.Menu("Edit>Delete");
    // The bars don't close up at once: W and Z stay three lanes apart with two empty ones between
    // them. A double click on the background packs them, and Z gets lane 25, since 26 bars remain.
    EXPECT_EQ(BarRect(ids.back()).top - BarRect(ids[22]).top, 3 * TBarGraph::kLaneHeight);
    app.DoubleClick(SpotOf(bars, {5, 5}));
    EXPECT_EQ(BarRect(ids.back()).top, 25 * TBarGraph::kLaneHeight);
}

TEST_F(SchedulerTest, HandsItsViewToThePeopleWindowAndTheReports) {
    Start();
    app.Choose("Job Title", "Cook");
    app.Click(Bar(bens));
    app.Menu("Window>2 People");
    EXPECT_EQ(app.ValueOf("Last Name"), "Moss");
    // The People window opens on the selected shift's owner and filters by his own group.
    EXPECT_EQ(app.ValueOf("Work Group"), "Kitchen");  // in place of "All"

    app.Menu("Window>3 Scheduler");
    app.Menu("File>Print Report");
    const tSelectionData& report = Config().state.reportSelection;
    // The report takes over the scheduler's filter and runs to the last day of the shown week,
    // Monday plus six.
    EXPECT_EQ(report.filter, Command().Filter().Parts());
    EXPECT_EQ(report.to, At(kMonday + 6, 0));
}

TEST_F(SchedulerTest, TheSeparatorMovesByWholeRowsAndIsRemembered) {
    Start();
    const auto dragUp = [&](int pixels) {
        // The grip is found again for each drag because the separator has moved since the last
        // one.
        const Spot grip = SpotOf(app.Get<TSeparator>(), {50, 2});
        app.Drag(grip, grip.Moved(0, -pixels));
    };
    const int rows = Cells().ShownRows();
    // Five pixels beyond three rows must not give part of a fourth. The count is checked after a
    // restart, so it has been saved too.
    dragUp(3 * Cells().RowHeight() + 5);
    app.Restart();
    EXPECT_EQ(Cells().ShownRows(), rows + 3);
    // A negative distance drags down. Both drags go further than there is room, and each pane may
    // shrink to almost nothing but no further.
    dragUp(-400);
    EXPECT_LT(app.Get<TSchedTable>().Height(), 3);
    dragUp(600);
    EXPECT_EQ(app.Get<TBarGraph>().Height(), 0);
}

TEST_F(SchedulerTest, AResizeLoadsOnceAndCountsShowInFullOverAWideWindow) {
    Start([&] {
        // The batch stores the 120 shifts with a single commit.
        TBatch batch;
        for (int i = 0; i < 120; ++i)
            AddShift(AddPerson("Extra", std::to_string(i)), At(kMonday, 19), At(kMonday, 23));
        batch.Commit();
    });
    auto& window = app.Get<TSchedSuper>();
    const TDateTime start = Command().SpanStart();
    app.Run([&] {
        // The sizes run from tiny to very wide. The span may not change between them, because the
        // load waits until the resizing is over.
        for (const int width : {300, 40, 1500, 3400}) window.SizeTo(width, width == 40 ? 20 : 500);
        EXPECT_EQ(Command().SpanStart(), start);
    });
    ASSERT_TRUE(app.WaitUntil([&] { return Command().SpanStart() != start; }));
    EXPECT_GT(app.Get<TGlassTotals>().Counts().SlotCount(), 100);
    // All of the extra people work from 19:00 to 23:00, when Ada and Ben have gone, so the full
    // count of 120 must appear uncut.
    EXPECT_THAT(TextsOf(app.Get<TGlassTotals>()), Contains("120"));
}

TEST_F(SchedulerTest, TheFocusGoesBackToTheGridWhenTheButtonThatHadItGrays) {
    Start();
    app.Click(Bar(adas));
    // Click gives the button the focus. Deleting the selected shift then leaves nothing to lock,
    // and the button grays while it still has the focus.
    app.Click("LOCK");
    app.Menu("Edit>Delete");
    EXPECT_TRUE(Cells().HasFocus());
    app.Keys("Down");
    // If the focus had gone on to the filter control instead, Down would have changed its value.
    EXPECT_EQ(app.ValueOf("Work Group"), "All");
}

}  // namespace
}  // namespace hv::test
