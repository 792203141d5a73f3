// Usage: make_sample PROGRAM_DIRECTORY
// Makes the data directory "sample" in the program directory, unless there is one.

#include <cstdio>
#include <cstdlib>

#include "core/db/database.h"
#include "core/services/config.h"
#include "core/services/directories.h"
#include "core/services/scoped_value.h"
#include "platform/os/files.h"
#include "tools/make_sample/sample_data.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

/// The directory gets its name only when it is complete.
void MakeSampleDirectory(const fs::path& target) {
    // The work goes into a directory of its own, and whatever an interrupted run left there is
    // cleared first.
    const fs::path unfinished = ProgramFile("sample.new");
    fs::remove_all(unfinished);
    // Runs on success as well as on failure. After a failure it closes the database and removes
    // the half-made directory. After the rename nothing is left under that name, and CloseDatabase
    // is called a second time.
    const ScopeExit cleanUp([&] {
        CloseDatabase();
        std::error_code ignored;
        fs::remove_all(unfinished, ignored);
    });
    SetDataDirectory(unfinished);
    LoadConfiguration();
    OpenDatabase();
    MakeSampleData();
    SaveSettingsFile(Config());
    // The database is closed before its directory is renamed, so that no open file depends on the
    // old path.
    CloseDatabase();
    fs::rename(unfinished, target);
    // Preferences that the program directory already holds are kept.
    if (!FileExistsIn(ProgramDirectory(), kPrefsFile)) SavePrefsFile(Config());
}

}  // namespace
}  // namespace hv

int main(int argc, char** argv) try {
    if (argc != 2) {
        std::fputs("Usage: make_sample PROGRAM_DIRECTORY\n", stderr);
        return EXIT_FAILURE;
    }
    const std::filesystem::path target = hv::os::FindIgnoringCase(argv[1], "sample");
    if (std::filesystem::exists(target)) return EXIT_SUCCESS;
    hv::SetProgramDirectory(argv[1]);
    hv::MakeSampleDirectory(target);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "The sample data could not be made: %s\n", error.what());
    return EXIT_FAILURE;
}
