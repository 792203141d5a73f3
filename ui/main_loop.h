#pragma once

#include <optional>

#include "commands/edit_host.h"
#include "core/services/broadcast.h"
#include "platform/kit/event_queue.h"
#include "ui/kit_types.h"

namespace hv {

using HV_EVENT_MANAGER = kit::EventQueue;

/// The program's event queue.
inline HV_EVENT_MANAGER& EventManager() {
    return kit::Events();
}

/// The `EV_DATA_CHANGED` event of a change note.
tKitEvent ChangeEvent(ChangeNote note);

/// The state of the main loop. While it lives, change notes and edit commands that are put off go through
/// the event queue. One exists at a time, beside the window manager.
class TMainLoop : private NoteSink, private TCommandQueue {
public:
    TMainLoop();
    ~TMainLoop() override;

    /// Takes one event, waiting for it if need be, and passes it to the window manager and the Coach. An
    /// idle turn ends the busy cursor, and runs the edit command that waits for it in place of `EV_IDLE`.
    /// Answers the window manager's result, but always `EV_IDLE` and `EV_END_MODAL` for those events.
    EventType Turn();

    /// Whether a turn was answered with `EV_EXIT`.
    bool QuitRequested() const { return quit_; }
    /// The user has refused to exit.
    void CancelQuit() { quit_ = false; }

private:
    void Post(ChangeNote note) override;
    void Deliver(const ChangeNote& note) override;
    void PostCommand(TEditCmd& command, CommandId code, DispatchMode mode) override;
    void ForgetCommand(const TEditCmd& command) override;
    bool HasQueuedCommand(const std::function<bool(const TEditCmd&)>& test) const override;
    bool HasQueuedNote(const std::function<bool(const ChangeNote&)>& test) const override;

    tKitEvent NextEvent();

    NoteSink* formerSink_;
    TCommandQueue* formerQueue_;
    std::optional<tKitEvent> deferred_;
    bool quit_ = false;
};

/// The main loop, which must exist.
TMainLoop& MainLoop();

/// One turn of it.
EventType MainLoopTurn();

}  // namespace hv
