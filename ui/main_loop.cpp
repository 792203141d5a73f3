/*
 * Each turn takes one event through `NextEvent`, runs or sets aside the edit command it may carry,
 * and shows it to the window manager and then the Coach. Notes and commands come in through the
 * two interfaces that the constructor installs and the destructor hands back. A note travels
 * inside its event, but a command only as a pointer, so it must be forgotten before it is
 * destroyed.
 */
#include "ui/main_loop.h"

#include <algorithm>
#include <utility>

#include "commands/edit_cmd.h"
#include "core/services/prompts.h"
#include "ui/view_hooks.h"
#include "ui/view_manager.h"

namespace hv {
namespace {

TMainLoop* instance = nullptr;

TEditCmd* CommandOf(const tKitEvent& event) {
    // A payload of another kind gives null, so callers also use this to test whether an event
    // carries a command.
    TEditCmd* const* command = event.payload.As<TEditCmd*>();
    return command ? *command : nullptr;
}

}  // namespace

tKitEvent ChangeEvent(ChangeNote note) {
    const NoteCode code = note.Code();
    return {.type = EV_DATA_CHANGED, .code = code, .payload = Payload::Of(std::move(note))};
}

TMainLoop::TMainLoop() : formerSink_(SetNoteSink(this)), formerQueue_(SetCommandQueue(this)) {
    instance = this;
}

TMainLoop::~TMainLoop() {
    EventManager().RemoveIf([](const tKitEvent& event) { return CommandOf(event) != nullptr; });
    SetCommandQueue(formerQueue_);
    SetNoteSink(formerSink_);
    instance = nullptr;
}

tKitEvent TMainLoop::NextEvent() {
    tKitEvent event = EventManager().Get();
    if (event.type != EV_IDLE) return event;
    if (IsBusyCursor()) EndBusyCursor();
    if (!deferred_) return event;
    // The deferred command takes the place of this idle event, so another is requested for the
    // idle refresh in `Turn`.
    EventManager().RequestIdle();
    tKitEvent deferred = std::move(*deferred_);
    deferred_.reset();
    return deferred;
}

EventType TMainLoop::Turn() {
    const tKitEvent event = NextEvent();
    if (event.type == EV_RUN_DEFERRED_CMD)
        RunDeferredEditCmd(*CommandOf(event), static_cast<CommandId>(event.code));
    if (event.type == EV_DEFER) deferred_.emplace(event).type = EV_RUN_DEFERRED_CMD;
    if (event.IsMessage()) Shell().FilterBalloonHelp(event);

    const EventType result = WindowManager().Event(event);
    Coach().SeeEvent(event);

    // Recorded before the answer is chosen, so an exit result for an idle event still counts
    // although the caller gets `EV_IDLE`.
    if (result == EV_EXIT) quit_ = true;
    if (event.type == EV_IDLE) Shell().IdleRefresh();
    return event.type == EV_IDLE || event.type == EV_END_MODAL ? event.type : result;
}

void TMainLoop::Post(ChangeNote note) {
    EventManager().Put(ChangeEvent(std::move(note)));
}

void TMainLoop::Deliver(const ChangeNote& note) {
    // Reaches the windows at once, ahead of anything queued; without a window manager nothing is
    // sent.
    if (kit::WindowManager* manager = kit::WindowManager::Instance()) manager->Event(ChangeEvent(note));
}

void TMainLoop::PostCommand(TEditCmd& command, CommandId code, DispatchMode mode) {
    EventManager().Put({.type = mode == DispatchMode::WhenIdle ? EV_DEFER : EV_RUN_DEFERRED_CMD,
                        .code = code,
                        .payload = Payload::Of(&command)});
}

void TMainLoop::ForgetCommand(const TEditCmd& command) {
    const auto runsIt = [&](const tKitEvent& event) { return CommandOf(event) == &command; };
    EventManager().RemoveIf(runsIt);
    // A command put off until idle has already left the queue once `Turn` has stored it, so both
    // places are searched.
    if (deferred_ && runsIt(*deferred_)) deferred_.reset();
}

bool TMainLoop::HasQueuedCommand(const std::function<bool(const TEditCmd&)>& test) const {
    return std::ranges::any_of(EventManager().Queue(), [&](const tKitEvent& event) {
        return event.type == EV_RUN_DEFERRED_CMD && test(*CommandOf(event));
    });
}

bool TMainLoop::HasQueuedNote(const std::function<bool(const ChangeNote&)>& test) const {
    return std::ranges::any_of(EventManager().Queue(), [&](const tKitEvent& event) {
        const auto* note = event.payload.As<ChangeNote>();
        return note && test(*note);
    });
}

TMainLoop& MainLoop() {
    if (!instance) InternalError();
    return *instance;
}

EventType MainLoopTurn() {
    return MainLoop().Turn();
}

}  // namespace hv
