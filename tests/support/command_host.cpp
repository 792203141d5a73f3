/*
 * Plays the main loop for edit commands: posted commands wait in a queue, and settling alternates
 * between delivering notes and running one command. The queue that was installed before returns on
 * destruction, so nested loops must end in reverse order.
 */
#include "tests/support/command_host.h"

#include <algorithm>

namespace hv::test {

CommandLoop::CommandLoop(NoteRecorder& notes) : notes_(notes), previous_(SetCommandQueue(this)) {
    ResetLastEditCmd();
}

CommandLoop::~CommandLoop() {
    SetCommandQueue(previous_);
}

EditResult CommandLoop::Settle() {
    // The notes go out before each command, so that a command finds the effects of its
    // predecessor's notes.
    for (notes_.Drain(); !runs_.empty(); notes_.Drain()) {
        const auto [command, code] = runs_.front();
        // Popped before it runs, because the command may post or forget entries.
        runs_.pop_front();
        RunDeferredEditCmd(*command, code);
    }
    return LastEditCmdResult();
}

EditResult CommandLoop::Run(TEditCmd& command, CommandId code) {
    command.Run(code, DispatchMode::Queued);
    return Settle();
}

void CommandLoop::PostCommand(TEditCmd& command, CommandId code, DispatchMode) {
    runs_.emplace_back(&command, code);
}

void CommandLoop::ForgetCommand(const TEditCmd& command) {
    std::erase_if(runs_, [&](const auto& run) { return run.first == &command; });
}

bool CommandLoop::HasQueuedCommand(const std::function<bool(const TEditCmd&)>& test) const {
    return std::ranges::any_of(runs_, [&](const auto& run) { return test(*run.first); });
}

bool CommandLoop::HasQueuedNote(const std::function<bool(const ChangeNote&)>& test) const {
    return std::ranges::any_of(notes_.queue, test);
}

}  // namespace hv::test
