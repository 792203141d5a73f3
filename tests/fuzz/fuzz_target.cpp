/*
 * Holds the map in which fuzz targets register, and the helpers with which they read choices and
 * judge errors.
 */
#include "tests/fuzz/fuzz_target.h"

#include "core/services/error.h"
#include "tests/support/core_fixture.h"

namespace hv::test {

FuzzTargets& AllFuzzTargets() {
    // Built on the first call, so registrations during static initialisation work in whatever
    // order the files come.
    static FuzzTargets targets;
    return targets;
}

int TakeChoice(std::string_view& input, int count) {
    if (input.empty()) return 0;
    // Unsigned, or bytes from 0x80 could give a negative choice; 200 with a count of 3 gives 2.
    const int choice = static_cast<unsigned char>(input.front()) % count;
    input.remove_prefix(1);
    return choice;
}

bool SucceedsOrExplains(ScriptedPrompter& prompter, const std::function<void()>& action) {
    prompter.boxes.clear();
    try {
        action();
        return true;
    } catch (const THVError& error) {
        EXPECT_EQ(error.Class(), ERR_CLASS_FILE) << error.PendingText();
        ReportError(error);
        EXPECT_EQ(prompter.boxes.size(), 1U);
        return false;
    }
}

}  // namespace hv::test
