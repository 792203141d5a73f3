/*
 * Checks where document windows are placed, how they open, are numbered, change places and close,
 * and what is remembered of them over a restart. The first test calls the placement functions with
 * plain rectangles; the others run the program and look at titles, the Window menu, Config().state
 * and Frame().Documents(). Requests and change notes are issued inside app.Run and their effects
 * are checked after it returns. The text of a probe window's field serves two ends: typing shows
 * which window has the focus, and "bad" makes a window refuse to be left.
 */
#include "shell/document_windows.h"

#include <gtest/gtest.h>

#include "core/db/store.h"
#include "core/services/memory_guard.h"
#include "shell/hv_frame.h"
#include "shell/placement.h"
#include "tests/shell/probe_window.h"
#include "tests/support/database_fixture.h"

namespace hv::test {
namespace {

using Texts = std::vector<std::string>;

// Positions count from the top left of the window's own area, so a negative height lies above it,
// in the title bar.
Spot TitleBarOf(THVWindow& window) {
    return SpotOf(window, {60, -10});
}

// Measured from the right edge, so a spot taken before the window changes its width no longer
// points at the box.
Spot CloseBoxOf(THVWindow& window) {
    return SpotOf(window, {window.Width() - 9, -10});
}

TEST(Placement, FitsAndCascades) {
    const Rect room{1, 29, 599, 399};
    // What fits stays where it is, what hangs out is moved without being shrunk, and what is
    // larger than the room becomes the room itself.
    EXPECT_EQ(FitInto(Rect::At(40, 50, 200, 100), room), Rect::At(40, 50, 200, 100));
    EXPECT_EQ(FitInto(Rect::At(-70, 0, 200, 100), room), Rect::At(1, 29, 200, 100));
    // Moved by 1, 1 the expected corner is 399, 299, so that 399 + 200 = 599 and 299 + 100 = 399
    // meet the room's right and bottom.
    EXPECT_EQ(FitInto(Rect::At(500, 380, 200, 100), room), Rect::At(398, 298, 200, 100).Moved(1, 1));
    EXPECT_EQ(FitInto(Rect::At(50, 50, 900, 900), room), room);

    // The last one, the size of the new one, and where that opens.
    const std::tuple<Rect, Size, Rect> cascades[] = {
        {Rect::At(40, 50, 200, 100), {200, 100}, Rect::At(60, 70, 200, 100)},
        {Rect::At(40, 290, 200, 100), {200, 100}, Rect::At(1, 29, 200, 100)},
        {Rect::At(40, 50, 80, 50), {300, 200}, Rect::At(60, 70, 300, 200)},
        {Rect::At(300, 50, 300, 100), {300, 100}, Rect::At(1, 29, 300, 100)},
        // Too large for a step: smaller by it, and never over the last one.
        {Rect::At(1, 29, 599, 371), {656, 396}, Rect::At(21, 49, 579, 351)},
        {Rect::At(21, 49, 579, 351), {656, 396}, Rect::At(1, 29, 579, 351)},
        {Rect::At(1, 29, 579, 351), {579, 351}, Rect::At(21, 49, 579, 351)},
    };
    // The step is 20 both ways, so after 40, 50 comes 60, 70. After 40, 290 the step would give
    // 310 + 100 = 410, below 399, so the cascade starts again at the room's corner. In the last
    // three rows the size is cut by the step, 599 - 20 = 579 and 371 - 20 = 351, and the places
    // alternate between the corner and 21, 49.
    for (const auto& [last, extent, opens] : cascades)
        EXPECT_EQ(Cascade(last, extent, room), opens) << "after " << last.left << ", " << last.top;
}

TEST(DocumentWindows, OpenOnceAndComeBackInTheOrderOfUse) {
    ProbeDriver app;
    EXPECT_EQ(app.Title(), "Settings");
    app.Menu("Window>3 Scheduler");
    app.Keys("Ctrl+F");
    app.Press("SETTINGS");
    EXPECT_EQ(Frame().Documents().size(), 3U);
    // The star marks the active window. Three documents are open but four entries are listed: "2
    // People" is offered without having a window.
    EXPECT_EQ(app.MenuItems("Window"), (Texts{"*1 Settings", "2 People", "3 Scheduler", "Find Schedule"}));

    // The order of use is now Scheduler, Find Schedule, Settings. Ctrl+F6 takes the one unused for
    // longest, the Scheduler; closing it returns to Settings, and closing that to Find Schedule.
    app.Keys("Ctrl+F6");
    EXPECT_EQ(app.Title(), "Scheduler");
    app.Menu("File>Close");
    EXPECT_EQ(app.Title(), "Settings");
    app.Click(CloseBoxOf(app.Active()));
    EXPECT_EQ(app.Title(), "Find Schedule");
    app.Type("typed");
    EXPECT_EQ(app.ValueOf("Name"), "typed");
}

TEST(DocumentWindows, AddShiftNeedsTheScheduler) {
    ProbeDriver app;
    // Without the scheduler this request opens nothing and raises no error; the same request
    // succeeds once the scheduler is there.
    app.Run([] { RequestOpenWindow(WK_SCHPEO); });
    EXPECT_EQ(app.Title(), "Settings");
    app.Press("SCHEDULER");
    app.Run([] { RequestOpenWindow(WK_SCHPEO); });
    EXPECT_EQ(app.Title(), "Add Shift");
}

TEST(DocumentWindows, AreNumberedAndListedByKind) {
    ListId list = 0;
    ProbeDriver app([&] { list = AddPeopleList("Bar & Grill", {}); });
    app.Open(WK_PEOLIST, WindowId::kUnused, list);
    app.Open(WK_SCHLIST);
    app.Open(WK_PREVIEW, 5);
    app.Open(WK_PREVIEW, 3);
    app.Open(WK_PREVIEW, 3);
    // Closes the first of two previews of report 3. The next one is numbered 3, not 1, so a number
    // is not given out again while later ones are open.
    app.Run([] { RequestCloseWindow(WK_PREVIEW, 3, 1); });
    app.Open(WK_PREVIEW, 3);
    // Sorted by kind and not by opening: "Bar & Grill" was opened before the previews and still
    // comes last.
    EXPECT_EQ(app.MenuItems("Window"),
              (Texts{"1 Settings", "2 People", "3 Scheduler", "Preview of Report3 2", "*Preview of Report3 3",
                     "Preview of Report5", "Schedule List 1", "Bar & Grill"}));

    app.Menu("Window>Preview of Report3 2");
    EXPECT_EQ(app.Active().Id(), (WindowId{WK_PREVIEW, 3, 2}));
    // Without an instance the search finds number 3, although number 2 has just been made active.
    EXPECT_EQ(FindDocumentWindow(WK_PREVIEW, 3)->Id().instance, 3);
    EXPECT_EQ(FindDocumentWindow(WK_PREVIEW, 3, 1), nullptr);
}

TEST(DocumentWindows, ComeBackWhereTheyWereAndInsideTheFrame) {
    // A remembered place far larger than the frame; further down, People must open cut to the
    // document room.
    ProbeDriver app([] { Config().state.windows[WK_PEOPLE] = {500, 400, 2000, 2000}; });
    app.Keys("Ctrl+I");
    EXPECT_EQ(app.Active().Bounds().Extent(), (Size{300, 100}));
    // A copy and not a reference, because the window it comes from does not outlive the restart.
    const Rect before = app.Active().Border().Placement();
    app.Drag(TitleBarOf(app.Active()), TitleBarOf(app.Active()).Moved(40, 30));
    app.Restart();
    app.Keys("Ctrl+I");
    EXPECT_EQ(app.Active().Border().Placement(), before.Moved(40, 30));

    app.Press("PEOPLE");
    EXPECT_EQ(RectOf(Config().state.windows[WK_PEOPLE]), Frame().DocumentRoom());
    const Size full = app.Active().Bounds().Extent();
    // One past the width and height lies on the border's lower right corner, where dragging
    // changes the size.
    const Spot corner = SpotOf(app.Active(), {full.width + 1, full.height + 1});
    app.Drag(corner, corner.Moved(-100, -50));
    app.Restart();
    EXPECT_EQ(app.Active().Bounds().Extent(), (Size{full.width - 100, full.height - 50}));
}

TEST(DocumentWindows, AMaximisedOneFillsTheRoomWhenAnotherComes) {
    ProbeDriver app;
    ProbeWindow& settings = app.Active();
    const tPlacement normal = Config().state.windows[WK_SETTINGS];
    app.DoubleClick(TitleBarOf(settings));
    ASSERT_TRUE(settings.Border().IsMaximised());
    // Maximising must not overwrite the remembered place, or the normal size would be lost.
    EXPECT_EQ(Config().state.windows[WK_SETTINGS], normal);

    app.Keys("Ctrl+I");
    // The window stops being maximised when another opens, but keeps the full extent of the room.
    EXPECT_FALSE(settings.Border().IsMaximised());
    EXPECT_EQ(settings.Border().Placement().Extent(), Frame().DocumentRoom().Extent());
    EXPECT_EQ(app.Title(), "Find People");
}

TEST(DocumentWindows, AMinimisedOneComesBackByTheMenuAndTheSchedulerByEnter) {
    ProbeDriver app;
    app.Press("SCHEDULER");
    THVWindow& scheduler = app.Active();
    const Rect normal = scheduler.Border().Placement();
    // The minimise box lies 34 to the left of the close box. The spot is worked out while the
    // window has its normal place and can be used again later, because the window returns to
    // exactly that place.
    const Spot minimiseBox = CloseBoxOf(scheduler).Moved(-34, 0);
    app.Click(minimiseBox);
    ASSERT_TRUE(scheduler.Border().IsMinimised());
    app.Keys("Return");
    EXPECT_EQ(scheduler.Border().Placement(), normal);

    app.Click(minimiseBox);
    app.Press("SETTINGS");
    app.Menu("Window>3 Scheduler");
    EXPECT_EQ(scheduler.Border().Placement(), normal);
    app.Type("back");
    EXPECT_EQ(app.ValueOf("Name"), "back");
}

TEST(DocumentWindows, OneThatRefusesKeepsTheFocus) {
    // Opens Find People away from the corner, since the clicks below have to reach the field and
    // title bar of Settings beside it.
    ProbeDriver app([] { Config().state.windows[WK_FINDPEO].MoveTo(200, 200); });
    ProbeWindow& settings = app.Active();
    app.Keys("Ctrl+I");
    ProbeWindow& refusing = app.Active();
    app.Type("bad");
    // Drops what arrived while the window opened, so that the empty list expected below covers
    // only the attempts to leave.
    refusing.commands.clear();

    // From here each way out is tried in turn: clicks, the close box, the tool bar, keys, a
    // request and closing the frame itself.
    app.Click(settings.field);
    app.Click(TitleBarOf(settings));
    app.Click(CloseBoxOf(refusing));
    app.Press("SCHEDULER");
    app.Keys("Tab Ctrl+F Ctrl+F6 Ctrl+F4 Alt+F");
    app.Run([] { RequestOpenWindow(WK_SETTINGS); });
    app.Run([] { send::Close(Frame()); });

    EXPECT_EQ(Frame().ActiveDocument(), &refusing);
    EXPECT_EQ(refusing.commands, std::vector<CommandId>{});
    // The field must still have its text and caret: "bad" plus "ge" makes "badge", which is
    // accepted, so the next click gets through.
    app.Type("ge");
    EXPECT_EQ(refusing.field.Text(), "badge");
    app.Click(settings.field);
    EXPECT_EQ(app.Title(), "Settings");
}

TEST(DocumentWindows, ARequestClosesEvenOneThatRefusesAndLaterRequestsAreDropped) {
    ProbeDriver app;
    app.Press("PEOPLE");
    app.Type("bad");
    // All three are asked for while People is still open. The first closes it in spite of "bad",
    // and the other two then name a window that is gone and must do no harm.
    app.Run([&] {
        RequestCloseWindow(WK_PEOPLE);
        RequestCloseWindow(WK_PEOPLE);
        RequestActivateWindow(app.Active());
    });
    EXPECT_EQ(Frame().Documents().size(), 1U);
    app.Type("free");
    EXPECT_EQ(app.ValueOf("Name"), "free");
}

TEST(DocumentWindows, ClosingTheLastAsksToExitButClosingAllDoesNot) {
    ProbeDriver app;
    app.Keys("Ctrl+F");
    app.Press("PEOPLE");
    app.Run([] { BroadcastChange(NOTE_CLOSE_ALL_WINDOWS); });
    EXPECT_TRUE(Frame().Documents().empty());
    EXPECT_EQ(app.Box(), "");

    // Brings back People, the last main window used, so that there is one last window to close by
    // hand.
    app.Run(ReopenLastMainWindow);
    app.Menu("File>Close");
    app.ExpectBox("Exit", "Cancel");
    EXPECT_EQ(app.Title(), "People");
    // The same question comes again after a Cancel; this time it is accepted and the program ends.
    app.Keys("Ctrl+F4");
    app.ExpectBox("Exit");
    EXPECT_EQ(app.ExitCode(), 0);
}

TEST(DocumentWindows, NothingOpensWhenMemoryIsShort) {
    ProbeDriver app;
    LimitFreeMemory(20 * 1024);
    app.Press("PEOPLE");
    // Leaves out the first letter, so the match does not depend on whether the word is
    // capitalised.
    app.ExpectBox("emory");
    EXPECT_EQ(app.Title(), "Settings");
}

TEST(DocumentWindows, HearOfChangesAfterTheStoreAndBeforeTheCoach) {
    struct Watcher : CoachHooks {
        void NotifyChange(const ChangeNote& note) override { heard.push_back(note.Code()); }
        std::vector<NoteCode> heard;
    };
    ProbeDriver app(Driver::kNotStarted);
    // Must be set before Start, which makes the coach. The cast below is valid only because this
    // hook returns a Watcher.
    app.options.links.makeCoach = [] { return std::make_unique<Watcher>(); };
    app.Start();
    auto& coach = static_cast<Watcher&>(Coach());
    EXPECT_EQ(coach.heard, std::vector{NOTE_OPEN_WINDOW});

    tNameData name;
    name.personId = 7;
    name.lastName = "Lind";
    std::string seen;
    // Looks person 7 up while the window is being told. Finding "Lind" shows that the store took
    // in the note before the window heard of it.
    app.Active().onNotify = [&](const ChangeNote&) { seen = Store().NameOf(7).lastName.View(); };
    app.Run([&] { BroadcastChange(NOTE_PERSON_SAVED, name, NoteMode::Queued); });
    EXPECT_EQ(seen, "Lind");
    EXPECT_EQ(coach.heard.back(), NOTE_PERSON_SAVED);
}

TEST(DocumentWindows, ReportsAndFindScheduleOpenOnWhatTheyAreGiven) {
    ProbeDriver app;
    app.Run([] { OpenReportWith({.report = ReportId::PhoneList}); });
    EXPECT_EQ(app.Title(), "Print Report");
    EXPECT_EQ(Config().state.reportSelection.report, ReportId::PhoneList);
    tSelectionData received;
    app.Active().onNotify = [&](const ChangeNote& note) { received = note.As<tSelectionData>(); };
    // The window is already open, so the selection reaches it as a note instead of through the
    // remembered state.
    app.Run([] { OpenReportWith({.report = ReportId::Notes}); });
    EXPECT_EQ(received.report, ReportId::Notes);

    std::vector<PersonId> handed;
    Links().changeFindCriteria = [&](THVWindow&, const TFilter& filter) { handed.push_back(filter.person); };
    app.Run([] { OpenFindScheduleWith({.person = 4}); });
    EXPECT_EQ(Config().state.findScheduleFilter.person, 4);
    app.Run([] { OpenFindScheduleWith({.person = 5}); });
    // Only the second filter is handed over: 4 was remembered for a window about to open, while 5
    // went to the one already open.
    EXPECT_EQ(handed, std::vector<PersonId>{5});
}

}  // namespace
}  // namespace hv::test
