#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/links.h"

namespace hv {

/// How to run the program. `main` gives only the arguments; the rest is for tests and benchmarks.
struct tRunOptions {
    std::vector<std::string> arguments;
    std::filesystem::path programDirectory;  ///< Empty for the executable's own.
    tLinks links = ProgramLinks();
    bool waitForSplash = true;
};

/// Starts the program, runs it until the user ends it or an error does, and shuts it down in order. When it
/// runs already, that one is called to the front instead. Answers the exit code: 1 after an error, else 0.
int RunProgram(const tRunOptions& options);

}  // namespace hv
