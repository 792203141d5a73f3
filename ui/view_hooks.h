#pragma once

#include "core/services/broadcast.h"
#include "core/services/command_id.h"
#include "core/services/message_id.h"
#include "ui/kit_types.h"

// What views and the main loop call in the layers above them. The base of each interface does nothing, and
// stands in while no other is set.
namespace hv {

/// The running Coach lesson, which watches what the user does.
class CoachHooks {
public:
    virtual ~CoachHooks() = default;

    /// An event that a view is about to handle, or that the main loop has just passed on.
    virtual void SeeEvent(const tKitEvent& /*event*/) {}
    /// These three follow the handler of the change, control or command.
    virtual void NotifyChange(const ChangeNote& /*note*/) {}
    virtual void NotifyControl(int /*value*/, kit::Object* /*control*/) {}
    virtual void NotifyCommand(CommandId /*command*/, const Payload& /*data*/) {}
    /// Starts or stops a lesson.
    virtual void RunCommand(CommandId /*command*/) {}
    /// The Coach window, or null while none is open.
    virtual kit::Window* CoachWindow() { return nullptr; }
};

/// The frame window's services.
class ShellHooks {
public:
    virtual ~ShellHooks() = default;

    /// The mouse moved over a control that has a tool-tip.
    virtual void TrackBalloonHelp(kit::Object& /*control*/, MessageId /*text*/) {}
    /// Any message of the window system, which may hide the tool-tip.
    virtual void FilterBalloonHelp(const tKitEvent& /*message*/) {}
    /// Keeps tool-tips away while a pop-up menu is open.
    virtual void SuppressBalloonHelp(bool /*suppress*/) {}
    /// Follows every idle turn of the main loop.
    virtual void IdleRefresh() {}
    /// Opens a help topic; 0 is the contents.
    virtual void RequestHelp(int /*context*/) {}
};

/// These set the hooks, which stay the caller's; null takes them away.
void SetCoachHooks(CoachHooks* hooks);
void SetShellHooks(ShellHooks* hooks);

CoachHooks& Coach();
ShellHooks& Shell();

/// Whether the Coach window has the keyboard.
bool CoachWindowHasFocus();

}  // namespace hv
