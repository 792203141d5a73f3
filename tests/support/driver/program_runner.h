#pragma once

#include <QObject>
#include <functional>

#include "app/program.h"
#include "tests/support/driver/fiber.h"

namespace hv::test {

/// Runs the program in turns with a test. The program goes on until it waits for the user, in whatever box,
/// menu or modal window that may be, and stands still while the test looks at it.
class ProgramRunner {
public:
    /// Starts the program.
    explicit ProgramRunner(tRunOptions options);
    /// Unwinds a program that still runs. It saves nothing, as if it had been killed.
    ~ProgramRunner();

    bool IsRunning() const { return !fiber_.HasEnded(); }
    int ExitCode() const { return exitCode_; }

    /// Runs an action as if the window system had called it, then the program until it waits again.
    void Do(std::function<void()> action);

private:
    void OnAboutToBlock();

    tRunOptions options_;
    Fiber fiber_;
    std::function<void()> action_;
    int quietRounds_ = 0;
    int exitCode_ = -1;
    QObject connections_;
};

}  // namespace hv::test
