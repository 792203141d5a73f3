#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "platform/kit/event.h"

namespace hv::kit {

/// The program's event queue: first in, first out, and unbounded. Input joins it one action at a time: all
/// that an action queued, and the idle turn after that, come before the next action. The queue is held while
/// a menu or a box is open.
class EventQueue {
public:
    /// Queues an event behind all others.
    void Put(tKitEvent event);
    /// Queues an event ahead of all others.
    void PutFirst(tKitEvent event);
    /// Queues an event unless one of the same type and code waits for the same receiver.
    void PutOnce(tKitEvent event);

    /// The next queued event; else, once after every event, `EV_IDLE`; else the next input, for which it
    /// waits. Invalid windows are painted when the queue is empty. Throws an error that was raised under the
    /// window system.
    tKitEvent Get();
    /// Whether `Get` would answer without waiting.
    bool HasWork();
    /// Asks for another idle turn before the next input.
    void RequestIdle() { idleOwed_ = true; }

    /// The waiting events, for inspection.
    const std::deque<tKitEvent>& Queue() const { return queue_; }
    /// Takes the first event that waits for a window or for one of its descendants.
    std::optional<tKitEvent> TakeFor(const Object& window);
    /// Drops the waiting events that pass a test.
    void RemoveIf(const std::function<bool(const tKitEvent&)>& test);
    /// Drops all waiting events and input.
    void Clear();

private:
    bool HasQueuedEvent();
    bool OnlyRoutineWaits() const;
    bool CanAnswer();
    tKitEvent TakeFirst();
    void Pump(bool mayWait);

    std::deque<tKitEvent> queue_;
    bool idleOwed_ = true;
    int idleCount_ = 0;
};

/// The one event queue.
EventQueue& Events();

}  // namespace hv::kit
