#include "tests/support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace hv::test {

Process::Process(std::vector<std::string> command) {
    command.insert(command.begin(), "env");
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("No pipe for a process");
    output_ = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ) != 0) exitCode_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
}

Process::~Process() {
    if (!HasEnded()) kill(id_, SIGTERM);
    Resume();
    Wait();
    close(output_);
}

std::string Process::ReadLine() const {
    std::string line;
    for (char character = 0; read(output_, &character, 1) == 1 && character != '\n';) line += character;
    return line;
}

int Process::Wait() {
    Reap(0);
    return exitCode_.value_or(-1);
}

bool Process::HasEnded() {
    Reap(WNOHANG);
    return exitCode_.has_value();
}

void Process::Kill() {
    if (!HasEnded()) kill(id_, SIGKILL);
    Wait();
}

void Process::Pause() {
    if (!HasEnded()) kill(id_, SIGSTOP);
}

void Process::Resume() {
    if (!HasEnded()) kill(id_, SIGCONT);
}

void Process::Reap(int options) {
    int status = 0;
    if (!exitCode_ && waitpid(id_, &status, options) == id_)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace hv::test
