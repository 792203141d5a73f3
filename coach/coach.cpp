/*
 * Runs an interactive lesson as a state machine over a table of transitions. Start opens the coach
 * window and takes the first step; from then on HandleEvent receives events, and each matching
 * row's action returns the next state. An action may put its step off until the program is idle,
 * in which case the event waits in waiting_. Changes of the active window or the number of
 * documents are found by comparing snapshots at idle time.
 */
#include "coach/coach.h"

#include <algorithm>

#include "core/db/store.h"
#include "core/db/tables/table.h"
#include "core/services/memory_guard.h"
#include "shell/hv_frame.h"
#include "shell/hv_window.h"
#include "texts/coach.h"
#include "ui/view_manager.h"

namespace hv {
namespace {

constexpr int kWindowMemoryKb = 10;

template <typename T>
bool Holds(const std::vector<T>& values, const T& value) {
    return std::ranges::find(values, value) != values.end();
}

bool EndsLesson(const tCoachEvent& event) {
    return event.Is(CoachWindowEvent::Closed) || event.Is(CoachWindowEvent::Button) ||
           event.Is(NOTE_CLOSE_ALL_WINDOWS);
}

}  // namespace

TCoach::~TCoach() {
    // Without a successful Start there may be no window to close.
    if (window_) WindowManager().Close(*window_);
}

bool TCoach::CheckPeopleExist() {
    if (!Store().names.IsEmpty()) return true;
    ShowMessage(Msg::CoachNeedsPeopleTitle, Msg::CoachNeedsPeople);
    return false;
}

bool TCoach::CheckPrecondition() const {
    if (!CheckPeopleExist()) return false;
    BeginBusyCursor();
    // Reached only when people exist, so at most one of the two messages appears.
    if (CountTableRecords(DB_SHIFT) > 0) return true;
    ShowMessage(Msg::CoachNeedsShiftsTitle, Msg::CoachNeedsShifts);
    return false;
}

void TCoach::Start(TCoachDialog::Listener listener) {
    if (!CheckFreeMemory(kWindowMemoryKb)) return;
    const tCoachPage page{caption_, MessageText(firstPage_)};
    window_ = &WindowManager().Add(std::make_unique<TCoachDialog>(page, std::move(listener)));
    // Taken after the coach window was added, so that its own appearance does not count as a
    // change at the first idle event.
    NoticeWindows();
    state_ = Step({kWindowsChanged});
    // Set last, when state_ already holds the result of the first step.
    accepting_ = true;
}

bool TCoach::HandleEvent(tCoachEvent event) {
    if (!accepting_) return true;
    // False tells the caller that the lesson is over; every other path returns true.
    if (EndsLesson(event)) return false;

    // A step may open a box that runs the main loop, and events from there come back into
    // HandleEvent. While this is false they are ignored, so no transition starts inside another.
    const ScopedValue<bool> atWork(accepting_, false);
    if (event.Is(EV_IDLE)) {
        // While an event waits, idle is the one event that still has an effect; others are
        // dropped.
        HandleIdle();
    } else if (!waiting_) {
        RunTransition(event);
    }
    return true;
}

void TCoach::HandleIdle() {
    // Called even when an event is waiting, because it also renews the snapshot.
    const bool windowsChanged = NoticeWindows();
    // waiting_ is emptied before the step runs, so the step is taken once.
    if (const auto event = std::exchange(waiting_, std::nullopt)) {
        state_ = Step(*event);
    } else {
        // The idle transition comes second and starts from whatever state this one has left.
        if (windowsChanged) RunTransition({kWindowsChanged});
        RunTransition({EV_IDLE});
    }
}

bool TCoach::NoticeWindows() {
    // Stores the present windows and keeps the former ones for the comparison. A former active
    // window that is gone counts as a change in itself.
    const Windows before = std::exchange(windows_, {ActiveWindow(), Frame().Documents().size()});
    return before.active.IsGone() || before.active != ActiveWindow() ||
           before.documents != windows_.documents;
}

void TCoach::RunTransition(tCoachEvent event) {
    event.state = state_;
    // The first row that lists both the state and the trigger wins, so the order of the table
    // matters. Without a match the state stays as it is.
    const auto row = std::ranges::find_if(table_, [&](const tCoachTransition& transition) {
        return Holds(transition.states, state_) && Holds(transition.triggers, event.trigger);
    });
    if (row != table_.end()) state_ = row->action(event);
}

CoachAction TCoach::WaitForIdleThenStep() {
    return [this](const tCoachEvent& event) {
        // The note is cleared because the event is kept beyond this call, and the note it points
        // to may not last that long. Returning event.state leaves the lesson where it is until
        // then.
        waiting_.emplace(event).note = nullptr;
        return event.state;
    };
}

CoachAction TCoach::GoTo(int state) {
    return [state](const tCoachEvent&) { return state; };
}

void TCoach::ShowText(int step, std::string text) {
    window_->HighlightRegion(step);
    window_->SetBoxText(std::move(text));
    if (step == kFinished) window_->SetButtonText(MessageText(Msg::CoachDoneButton));
    // A box may be about to hold up the main loop, which would paint.
    window_->Update();
}

void TCoach::ShowText(int step, MessageId text) {
    ShowText(step, MessageText(text));
}

void TCoach::UpdateCoachWindow(std::string body) {
    window_->ChangePage({caption_, std::move(body)});
}

std::string CoachTextForActiveWindow(MessageId hint) {
    const TView* active = ActiveWindow();
    // With no active window, or with one of the program's own THVWindow kind, the hint applies.
    // Any other view is taken for a dialog, and the text asks for it to be closed by its title.
    if (!active || dynamic_cast<const THVWindow*>(active)) return MessageText(hint);
    return MessageText(Msg::CoachCloseDialog, active->Title());
}

}  // namespace hv
