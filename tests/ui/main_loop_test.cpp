/*
 * Queues input, notes, timers and deferred commands, lets the loop run and reads from a journal in
 * which order they arrived. Settle runs the loop until it rests, while MainLoopTurn takes a single
 * turn where a test needs to stop in between. A modal window holds up its caller, so whatever has
 * to happen meanwhile is handed to WhenWaiting beforehand. The later tests cover window placement,
 * errors that cross nested loops, and a box that holds the queue back.
 */
#include "ui/main_loop.h"

#include <QDialog>
#include <QTimer>

#include "commands/edit_cmd.h"
#include "platform/kit/box_loop.h"
#include "platform/kit/button.h"
#include "platform/kit/qt/native.h"
#include "platform/kit/text_control.h"
#include "tests/support/driver/ui_fixture.h"
#include "tests/ui/probe_view.h"
#include "ui/modal_window.h"
#include "ui/view_hooks.h"

namespace hv::test {
namespace {

// Writes the name of each change to the journal in place of doing it, so the journal shows which
// commands ran and when. The journal is held by reference and must outlive the command.
class JournalCmd : public TEditCmd {
public:
    explicit JournalCmd(Journal& journal) : journal_(journal) {}
    bool HasSelection() const override { return true; }
    EditResult DoChange() override { return Note("change"); }
    EditResult DoAdd() override { return Note("add"); }
    EditResult DoCopy() override { return Note("copy"); }

private:
    EditResult Note(const char* what) {
        journal_.Add(what);
        return EditResult::Done;
    }

    Journal& journal_;
};

class MainLoopTest : public UiFixture {
protected:
    // The members are ready before this body runs, so it throws away what showing the window may
    // have written and a test starts with an empty journal.
    MainLoopTest() { journal.Take(); }

    // Has to stand before window, whose initializer hands it on: members are built in the order of
    // their declaration.
    Journal journal;
    ProbeView& window = Show<ProbeView>("window", Rect::At(0, 0, 300, 200), journal, ProbeView::kLoop);
    const Rect kButton = Rect::At(10, 10, 80, 24);
};

TEST_F(MainLoopTest, WhatAKeyQueuesAndItsIdleTurnComeBeforeTheNextKey) {
    window.keyDown = [&](const tKitEvent& key) {
        journal.Add(std::string(1, key.character));
        BroadcastChange(NOTE_RELOAD_ALL);
        return true;
    };
    // Both keys are queued before the loop runs. The note that 'a' broadcasts still has to arrive
    // ahead of 'b', and so does the idle turn after it.
    send::KeyDown(CharKey('A'));
    send::KeyDown(CharKey('B'));
    Settle();
    EXPECT_EQ(journal.Take(), "a, window note, window idle, b, window note, window idle");
}

TEST_F(MainLoopTest, NoEventIsDroppedAndNotesReachParentsBeforeFlaggedChildren) {
    // It watches the loop like the others, so a note or idle turn that reached it in spite of its
    // cleared flags would show up in the journal.
    auto& deaf = window.Add<ProbeView>("deaf", Rect{}, journal, ProbeView::kLoop);
    deaf.SetFlag(UF_WANTS_NOTIFY, false);
    deaf.SetFlag(UF_WANTS_IDLE, false);
    window.Add<ProbeView>("child", Rect{}, journal, ProbeView::kLoop);
    std::string expected;
    for (int i = 0; i < 500; ++i) {
        BroadcastChange(NOTE_RELOAD_ALL);
        expected += "window note, child note, ";
    }
    // All 500 notes are waiting by now. Each goes to the window before the child, and the idle
    // turn comes once, after the last of them.
    Settle();
    EXPECT_EQ(journal.Take(), expected + "window idle, child idle");
}

TEST_F(MainLoopTest, AViewThatKeepsTheLoopAwakeDoesNotStarveInput) {
    bool pressed = false;
    // Every idle turn queues another event, so the queue does not run dry. That is why the test
    // takes ten counted turns instead of waiting for the loop to settle.
    window.idle = [] { EventManager().Put({.type = EV_WAKE}); };
    window.keyDown = [&](const tKitEvent&) { return pressed = true; };
    EventManager().Put({.type = EV_WAKE});
    send::KeyDown(Key::Down);
    for (int turn = 0; turn < 10; ++turn) MainLoopTurn();
    EXPECT_TRUE(pressed);
}

TEST_F(MainLoopTest, TheLastDeferredCommandRunsInPlaceOfTheIdleTurn) {
    JournalCmd command(journal);
    command.Add(DispatchMode::WhenIdle, NoteMode::Silent);
    // Takes the place of the add put off just before, so "add" must not appear. The copy runs
    // first, and the window gets its idle turn only after the change.
    command.Change(DispatchMode::WhenIdle, NoteMode::Silent);
    window.SetEditCmd(&command);
    window.DoCommand(CMD_COPY, {});
    window.DoCommand(CMD_LOCK, {});
    window.SetFlag(UF_WANTS_NOTIFY, false);
    BeginBusyCursor();
    Settle();
    EXPECT_EQ(journal.Take(), "copy, change, window idle");
    EXPECT_FALSE(IsBusyCursor());
}

TEST_F(MainLoopTest, EventsOfDeletedCommandsAndObjectsAreDropped) {
    {
        // The inner block destroys the command while an add waits for idle time and a change is
        // queued. Neither may run, as it would call an object that is gone.
        JournalCmd command(journal);
        command.Add(DispatchMode::WhenIdle);
        MainLoopTurn();
        command.Change(DispatchMode::Queued);
    }
    auto& child = window.Add<ProbeView>("child", Rect{}, journal, ProbeView::kLoop);
    // The timer event is still queued when its view is removed, so no "child timer" may follow.
    child.Post({.type = WM_TIMER});
    window.Remove(child);
    Settle();
    EXPECT_EQ(journal.Take(), "window idle");
}

TEST_F(MainLoopTest, AButtonMayRemoveItselfAndTheCoachSeesWhatLedToIt) {
    struct Watcher : CoachHooks {
        void SeeEvent(const tKitEvent& event) override {
            // Records just these three types, so other events on the way do not upset the
            // comparison.
            if (event.type == WM_MOUSEACTIVATE || event.type == WM_LBUTTONDOWN || event.type == KEV_SELECT)
                seen.push_back(event.type);
        }
        std::vector<EventType> seen;
    } watcher;
    SetCoachHooks(&watcher);
    // Declared after watcher and therefore run before watcher is destroyed: the hook does not
    // outlive the object it points to.
    const ScopeExit unhook([] { SetCoachHooks(nullptr); });

    auto& button = window.Add<kit::PushButton>(kButton, "Go");
    const kit::ObjectRef ref = &button;
    button.SetAction([&] {
        // The button is in the middle of its own action here, so it must live until that returns.
        // The reference still holds inside the action and is empty once the click is over.
        window.Destroy(button);
        EXPECT_TRUE(ref);
    });
    Click(button);
    EXPECT_TRUE(ref.IsGone());
    EXPECT_EQ(watcher.seen, (std::vector{WM_MOUSEACTIVATE, WM_LBUTTONDOWN, KEV_SELECT}));
}

TEST_F(MainLoopTest, AModalWindowKeepsInputFromAllButToolWindowsAndAnExitWaitsForIt) {
    auto& behind = window.Add<kit::PushButton>(kButton, "Behind");
    behind.SetAction([&] { journal.Add("behind"); });
    window.SetFlag(UF_WANTS_IDLE, false);
    TView tool(Rect::At(400, 0, 100, 100));
    tool.SetStyle(kit::WindowStyle::Tool);
    auto& beside = tool.Add<kit::PushButton>(kButton, "Beside");
    beside.SetAction([&] { journal.Add("beside"); });
    manager.Open(tool);
    Settle();
    // Opening a tool window leaves the keyboard with the window that had it.
    EXPECT_EQ(manager.KeyboardWindow(), &window);

    THVModalWindow modal(Rect::At(0, 0, 120, 80));
    // The first callback sends everything at once. The second runs at the next wait and finds the
    // modal window still active, so neither the close of the window behind nor the exit has ended
    // it.
    WhenWaiting([&] {
        send::Click(behind);
        send::Close(window);
        send::Click(beside);
        EventManager().Put({.type = EV_EXIT});
    });
    WhenWaiting([&] {
        EXPECT_EQ(ActiveWindow(), &modal);
        send::Close(modal);
    });
    RunModalWindow(modal);

    // The click on the window behind is lost, not kept for later. The exit takes effect only once
    // the modal window has closed.
    EXPECT_EQ(journal.Take(), "beside");
    EXPECT_TRUE(loop.QuitRequested());
    EXPECT_EQ(ActiveWindow(), &window);
}

TEST_F(MainLoopTest, AModalWindowAndAToolWindowMoveApartWhereTheScreenHasRoomAndTheToolWindowMovesBack) {
    const Rect screen = kit::ScreenArea();
    ASSERT_EQ(screen.Extent(), (Size{800, 800}));
    TView tool(Rect::At(596, 300, 200, 200));
    tool.SetStyle(kit::WindowStyle::Tool);
    manager.Open(tool);
    // Read after Open, so the comparisons hold even if opening shifts the window.
    const Rect toolPlace = tool.Bounds();
    const struct {
        Size modal;
        bool modalMoves;
        bool toolMoves;
    } cases[] = {
        {{400, 200}, true, false},   // into the room left of the tool window
        {{600, 200}, false, true},   // the tool window goes down
        {{600, 400}, true, true},    // both go up or down
        {{600, 600}, false, false},  // no room
    };
    for (const auto& test : cases) {
        THVModalWindow modal(Rect::At({}, test.modal));
        WhenWaiting([&] {
            const Point centred{(screen.Width() - test.modal.width) / 2,
                                (screen.Height() - test.modal.height) / 2};
            EXPECT_EQ(modal.Bounds() != Rect::At(centred, test.modal), test.modalMoves);
            EXPECT_EQ(tool.Bounds() != toolPlace, test.toolMoves);
            if (test.modalMoves || test.toolMoves) {
                EXPECT_FALSE(modal.OuterBounds().Overlaps(tool.OuterBounds()));
                EXPECT_TRUE(screen.Contains(modal.OuterBounds()) && screen.Contains(tool.OuterBounds()));
            }
            send::Close(modal);
        });
        RunModalWindow(modal);
        EXPECT_EQ(tool.Bounds(), toolPlace);
    }
}

/// A document window keeps its place where the tool window can make way: it moves only where that cannot
/// clear it.
TEST_F(MainLoopTest, AToolWindowMakesWayForADocumentWindowFirstAndGoesBackAfterIt) {
    const Rect screen = kit::ScreenArea();
    // The document has to stay inside this room, which starts at y 40, while the tool window may
    // use the whole screen.
    const Rect room{0, 40, 799, 799};
    TView tool(Rect::At(596, 300, 200, 200));
    tool.SetStyle(kit::WindowStyle::Tool);
    manager.Open(tool);
    const Rect toolPlace = tool.Bounds();
    const struct {
        Rect document;
        bool documentMoves;
        bool toolMoves;
    } cases[] = {
        {Rect::At(100, 100, 300, 300), false, false},  // clear already
        {Rect::At(400, 200, 300, 100), false, true},   // the tool window goes down, though the room is left
        {Rect::At(400, 100, 300, 500), true, false},   // too tall for that: into the room left of the tool
        {Rect::At(100, 50, 650, 700), false, false},   // no room
    };
    for (const auto& test : cases) {
        // Moves the tool window itself but only returns the place for the document, which the
        // caller has to apply.
        const Rect clear = manager.KeepToolsClearOf(test.document, room);
        EXPECT_EQ(clear != test.document, test.documentMoves);
        EXPECT_EQ(tool.Bounds() != toolPlace, test.toolMoves);
        if (test.documentMoves || test.toolMoves) {
            EXPECT_FALSE(clear.Overlaps(tool.OuterBounds()));
            EXPECT_TRUE(room.Contains(clear) && screen.Contains(tool.OuterBounds()));
        }
        // An empty document rectangle means that there is nothing to clear, and the tool window
        // returns to its old place.
        manager.KeepToolsClearOf({}, room);
        EXPECT_EQ(tool.Bounds(), toolPlace);
    }

    manager.KeepToolsClearOf(cases[1].document, room);
    // A move from outside cancels the return: the tool window stays at 20, 30 and does not go back
    // to where it was before it made way.
    tool.MoveTo(20, 30);
    manager.KeepToolsClearOf({}, room);
    EXPECT_EQ(tool.Bounds().TopLeft(), (Point{20, 30})) << "where the user has put it";
}

TEST_F(MainLoopTest, AltF4ClosesAWindowWhereTheDesktopLeavesTheKeyAlone) {
    THVModalWindow modal(Rect::At(0, 0, 120, 80));
    WhenWaiting([] { send::PressKey(Key::F4, kit::kAlt); });
    RunModalWindow(modal);
    EXPECT_TRUE(modal.HasEnded());
    EXPECT_TRUE(window.IsCreated());
}

TEST_F(MainLoopTest, AnErrorInAControlUnderAModalWindowReachesTheOuterLoop) {
    auto& open = window.Add<kit::PushButton>(kButton, "Open");
    open.SetAction([&] {
        THVModalWindow modal(Rect::At(0, 0, 120, 80));
        auto& fail = modal.Add<kit::PushButton>(kButton, "Fail");
        fail.SetAction([] { RaiseError(FILE_ERR_READ); });
        // RunModalWindow does not return until the window ends, so the click that fails is set up
        // before it.
        WhenWaiting([&] { send::Click(fail); });
        RunModalWindow(modal);
    });
    // The error leaves the inner action, the modal loop and the outer action in turn. The modal
    // state has to be undone on the way, or the window would stay locked.
    EXPECT_EQ(RaisedBy([&] { Click(open); }), FILE_ERR_READ);
    EXPECT_FALSE(manager.IsModal());
}

TEST_F(MainLoopTest, AnErrorUnderQtEndsItsNestedLoopAndIsThrownByOurs) {
    QDialog dialog;
    // Exceptions must not travel through Qt's event loop. Guarded catches the error and ends the
    // dialog's loop, and our own loop throws it at its next run.
    QTimer::singleShot(0, [] { kit::qt::Guarded([] { RaiseError(FILE_ERR_WRITE); }); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(RaisedBy(Settle), FILE_ERR_WRITE);
    // The error is thrown once; a second run finds nothing left.
    EXPECT_EQ(RaisedBy(Settle), ERR_NONE);
}

TEST_F(MainLoopTest, ABoxHoldsTheQueueAndLeavesTheOtherWindowsAsTheyAre) {
    auto& pane = window.Add<ProbeView>("pane", kButton, journal, ProbeView::kFocus);
    pane.SetFocus();
    Settle();
    // Drops the focus entries, so that a later one would mean the box had disturbed the pane.
    journal.Take();
    window.paint = [&](const Rect&) { journal.Add("paint"); };
    window.Invalidate();
    BroadcastChange(NOTE_RELOAD_ALL);

    kit::Window box(Rect::At(50, 50, 200, 80));
    auto& field = box.Add<kit::LineEdit>(Rect::At(10, 40, 100, 20));
    auto& ok = box.Add<kit::PushButton>(kButton, "OK");
    ok.SetDefault(true);
    field.SetFocus();
    bool answered = false;
    ok.SetAction([&] { answered = true; });
    // The line break presses the default button, which sets answered and ends the loop below.
    WhenWaiting([] { send::Type("yes\n"); });
    {
        // The block limits the box loop's life. While it lasts, the note and the paint queued
        // above stay where they are, and they arrive in the Settle after it.
        kit::BoxLoop boxLoop(box);
        while (!answered) boxLoop.Turn();
        EXPECT_EQ(ActiveWindow(), &window);
    }
    EXPECT_EQ(field.Text(), "yes");
    EXPECT_EQ(journal.Take(), "");
    Settle();
    EXPECT_TRUE(journal.Take().starts_with("window note, paint, window idle"));
}

TEST_F(MainLoopTest, ATimerFiresUntilItIsStopped) {
    window.StartTimer(7, 5);
    while (MainLoopTurn() != WM_TIMER) {
    }
    window.StopTimer(7);
    // Six times the interval passes, so a timer that was still running would add more entries.
    RunFor(30);
    EXPECT_EQ(journal.Take(), "window timer 7, window idle");
}

}  // namespace
}  // namespace hv::test
