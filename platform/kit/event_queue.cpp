/*
 * Merges queued events, user input and idle turns into one stream for the program's loop. As a
 * rule `Get` hands out what is queued, then one idle turn, and only then pumps the window system
 * for the next input. `idleOwed_` keeps that order: taking an event sets it, giving the idle turn
 * clears it. Windows are painted when nothing is queued, or nothing but routine events before a
 * pump.
 */
#include "platform/kit/event_queue.h"

#include <algorithm>

#include "platform/kit/qt/loop.h"
#include "platform/kit/window_manager.h"

namespace hv::kit {
namespace {

void PaintWindows() {
    const WindowManager* manager = WindowManager::Instance();
    if (!manager) return;
    // References are kept in place of bare pointers, so a window that is deleted while another one
    // paints is skipped.
    const std::vector<Window*> windows = manager->Windows();
    for (const ObjectRef& window : std::vector<ObjectRef>(windows.begin(), windows.end()))
        if (window) static_cast<Window*>(window.Get())->UpdateAll();
}

/// Under a modal window, the handler that opened it is still running.
bool NoHandlerIsRunning() {
    const WindowManager* manager = WindowManager::Instance();
    return !manager || !manager->IsModal();
}

}  // namespace

void EventQueue::Put(tKitEvent event) {
    // A timer has ended the wait already; waking again would double the cost of standing idle.
    if (event.type != WM_TIMER) qt::WakeLoop();
    queue_.push_back(std::move(event));
}

void EventQueue::PutFirst(tKitEvent event) {
    queue_.push_front(std::move(event));
    qt::WakeLoop();
}

void EventQueue::PutOnce(tKitEvent event) {
    const auto same = [&](const tKitEvent& other) {
        return other.type == event.type && other.code == event.code && other.window == event.window.Get();
    };
    // The waiting event stays as it was; the new one is dropped with its payload and other fields.
    if (std::ranges::none_of(queue_, same)) Put(std::move(event));
}

tKitEvent EventQueue::Get() {
    // A handler that is still running under a modal window may be using doomed objects, so they
    // are kept until it has returned.
    if (NoHandlerIsRunning()) qt::DeleteDoomedObjects();
    for (;;) {
        if (!idleOwed_ || qt::MenuIsOpen()) Pump(true);
        if (!CanAnswer()) continue;

        // A timer or a view that keeps the loop awake must not keep the user's input waiting.
        const bool inputIsDue = !idleOwed_ && qt::HasInput() && OnlyRoutineWaits();
        if (inputIsDue) queue_.push_front(qt::TakeInput());
        if (!inputIsDue && !HasQueuedEvent()) PaintWindows();
        // The queue is asked again because painting may have added an event.
        if (inputIsDue || HasQueuedEvent()) return TakeFirst();

        // The next call now pumps for input first, unless `RequestIdle` is called. Idle turns in a
        // row count 0, 1, 2, and taking an event starts the count again.
        idleOwed_ = false;
        return {.type = EV_IDLE, .code = idleCount_++};
    }
}

bool EventQueue::HasWork() {
    if (!idleOwed_ || qt::MenuIsOpen()) Pump(false);
    return CanAnswer();
}

std::optional<tKitEvent> EventQueue::TakeFor(const Object& window) {
    const auto found = std::ranges::find_if(
        queue_, [&](const tKitEvent& event) { return window.Contains(event.window.Get()); });
    if (found == queue_.end()) return std::nullopt;
    tKitEvent event = std::move(*found);
    queue_.erase(found);
    return event;
}

void EventQueue::RemoveIf(const std::function<bool(const tKitEvent&)>& test) {
    std::erase_if(queue_, test);
}

void EventQueue::Clear() {
    queue_.clear();
    qt::DropInput();
    idleOwed_ = true;
    idleCount_ = 0;
}

bool EventQueue::HasQueuedEvent() {
    while (!queue_.empty() && queue_.front().window.IsGone()) queue_.pop_front();
    return !queue_.empty();
}

bool EventQueue::OnlyRoutineWaits() const {
    return std::ranges::all_of(queue_, [](const tKitEvent& event) {
        return event.type == EV_WAKE || event.type == WM_TIMER || event.window.IsGone();
    });
}

bool EventQueue::CanAnswer() {
    return !qt::MenuIsOpen() && (idleOwed_ || HasQueuedEvent() || qt::HasInput());
}

tKitEvent EventQueue::TakeFirst() {
    tKitEvent event = std::move(queue_.front());
    queue_.pop_front();
    idleOwed_ = true;
    idleCount_ = 0;
    return event;
}

void EventQueue::Pump(bool mayWait) {
    if (OnlyRoutineWaits()) PaintWindows();
    qt::Pump(mayWait && !CanAnswer());
}

EventQueue& Events() {
    static EventQueue queue;
    return queue;
}

}  // namespace hv::kit
