#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace hv::test {

/// Another program, found through `PATH`. If it still runs at the end of the scope it is told to end.
class Process {
public:
    /// Words like "NAME=value" before the program set its environment.
    explicit Process(std::vector<std::string> command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The next line of its output, without the line feed; empty when it has ended.
    std::string ReadLine() const;
    /// Waits for its end. Answers its exit code, or -1 after a signal.
    int Wait();
    bool HasEnded();
    /// Ends it without warning, and waits for that.
    void Kill();
    /// Stops it where it is, as a machine that gives it no time would, until `Resume`.
    void Pause();
    void Resume();

private:
    void Reap(int options);

    pid_t id_ = 0;
    int output_ = -1;
    std::optional<int> exitCode_;
};

}  // namespace hv::test
