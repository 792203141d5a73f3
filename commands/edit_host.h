#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/services/broadcast.h"
#include "core/services/command_id.h"

// What the edit commands need of the shell.
namespace hv {

class TEditCmd;

/// The Edit pull-down of the menu bar.
class TEditMenu {
public:
    virtual ~TEditMenu() = default;

    virtual void EnableEditItem(CommandId item, bool enabled) = 0;

    /// Names what Undo would take back; the word may be empty. With none the item reads "Can't Undo".
    virtual void SetUndoText(std::optional<std::string_view> word) = 0;

    /// Whether the focus is in a cell editor that holds typing not yet taken. The Edit pull-down takes it as
    /// a typing step before it shows, so the Undo item, and the toolbar's button that follows it, offer that.
    virtual bool HoldsUntakenTyping() const { return false; }
};

enum class DispatchMode : std::uint8_t {
    Queued,    ///< After the events that are waiting.
    Now,       ///< Before the call returns.
    WhenIdle,  ///< In place of the next idle turn. A later one replaces one that has not run yet.
};

/// The event queue, as far as commands use it.
class TCommandQueue {
public:
    virtual ~TCommandQueue() = default;

    /// Has `RunDeferredEditCmd(command, code)` called later. The mode is never `Now`.
    virtual void PostCommand(TEditCmd& command, CommandId code, DispatchMode mode) = 0;

    /// Drops every waiting run of a command that is being destroyed.
    virtual void ForgetCommand(const TEditCmd& command) = 0;

    /// Whether a `Queued` run, or a change note, that passes the test is waiting. The event that is being
    /// handled does not count.
    virtual bool HasQueuedCommand(const std::function<bool(const TEditCmd&)>& test) const = 0;
    virtual bool HasQueuedNote(const std::function<bool(const ChangeNote&)>& test) const = 0;
};

/// Returns the one before it. With none, commands can only be run at once.
TCommandQueue* SetCommandQueue(TCommandQueue* queue);
TCommandQueue* CommandQueue();

}  // namespace hv
