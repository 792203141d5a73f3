#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Runs a test in a process of its own in which a file call fails, through the library that the build makes of
// tests/support/fault_inject.
namespace hv::test {

/// Which call fails, as the library's variables say it (HV_FAULT_CALLS and the rest).
struct Fault {
    std::string calls = "open,write,fsync,rename";
    long at = 0;  ///< 0 counts the calls and fails none.
    std::string error = "EIO";
    bool sticky = false;
    std::string armOn{};  ///< Counts only from the opening of a file whose path holds this.
};

struct ChildRun {
    int exitCode = -1;
    long calls = 0;                  ///< Counted while the fault was armed.
    std::vector<std::string> lines;  ///< What it printed after "@".
    std::string output;              ///< All that it printed, to be shown when it failed.
};

/// Runs one test of this program again, with the library preloaded and `environment` ("NAME=value") added.
ChildRun RunUnderFault(const std::string& test, const Fault& fault,
                       const std::vector<std::string>& environment);

/// In such a process, the fault counts only the calls of `action`; elsewhere it just runs it.
void UnderFault(const std::function<void()>& action);

}  // namespace hv::test
