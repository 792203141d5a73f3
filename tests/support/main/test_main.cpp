// The main of every test program. Its tests, and every program that they start, find their home, their
// configuration, data, cache, state, runtime and temporary folders in one folder of the run's own, which is
// removed at the end with all that they left there: a run writes nothing of the user's, such as the file
// dialogs' history, the font cache or a folder for a lost temporary directory.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

/// The folder that a child of a test program is given, which it uses in place of one of its own.
constexpr const char* kRunFolder = "HV_TEST_RUN_FOLDER";

class RunFolder {
public:
    RunFolder() {
        if (const char* inherited = std::getenv(kRunFolder); inherited && fs::is_directory(inherited)) return;
        std::string pattern = fs::temp_directory_path() / "halvora-run-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        path_ = pattern;
        setenv(kRunFolder, pattern.c_str(), 1);
        for (const auto& [variable, folder] : {std::pair{"HOME", "home"},
                                               {"XDG_CONFIG_HOME", "home/.config"},
                                               {"XDG_DATA_HOME", "home/.local/share"},
                                               {"XDG_STATE_HOME", "home/.local/state"},
                                               {"XDG_CACHE_HOME", "home/.cache"},
                                               {"XDG_RUNTIME_DIR", "runtime"},
                                               {"TMPDIR", "tmp"}}) {
            fs::create_directories(path_ / folder);
            setenv(variable, (path_ / folder).c_str(), 1);
        }
        fs::permissions(path_ / "runtime", fs::perms::owner_all);
    }
    ~RunFolder() {
        if (path_.empty()) return;
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

private:
    fs::path path_;  ///< Empty in a child, whose parent removes the folder.
};

}  // namespace

int main(int argc, char** argv) {
    const RunFolder folder;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
