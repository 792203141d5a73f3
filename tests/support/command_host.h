#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "commands/edit_cmd.h"
#include "tests/support/core_fixture.h"

namespace hv::test {

using Titles = std::vector<MessageId>;
using Codes = std::vector<NoteCode>;

inline constexpr EditResult kDone = EditResult::Done;
inline constexpr EditResult kNothingDone = EditResult::NothingDone;

/// Remembers what a command did to the Edit menu.
class RecordedMenu : public TEditMenu {
public:
    void EnableEditItem(CommandId item, bool enable) override { enabled[item] = enable; }
    void SetUndoText(std::optional<std::string_view> word) override { undoWord = word; }

    std::map<CommandId, bool> enabled;
    std::optional<std::string> undoWord;
};

/// Stands in for the main loop while it lives, and starts with nothing to undo.
class CommandLoop : public TCommandQueue {
public:
    explicit CommandLoop(NoteRecorder& notes);
    ~CommandLoop() override;

    /// Delivers the queued notes and runs the queued commands until nothing is left. Returns the result of
    /// the last command that was executed.
    EditResult Settle();

    /// Queues an operation as the Edit menu does, and settles.
    EditResult Run(TEditCmd& command, CommandId code);

    void PostCommand(TEditCmd& command, CommandId code, DispatchMode mode) override;
    void ForgetCommand(const TEditCmd& command) override;
    bool HasQueuedCommand(const std::function<bool(const TEditCmd&)>& test) const override;
    bool HasQueuedNote(const std::function<bool(const ChangeNote&)>& test) const override;

private:
    NoteRecorder& notes_;
    TCommandQueue* previous_;
    std::deque<std::pair<TEditCmd*, CommandId>> runs_;
};

}  // namespace hv::test
