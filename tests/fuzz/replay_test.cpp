/*
 * Runs each registered target as an ordinary test, first on its seeds, whole and halved, then on
 * the files kept in its findings folder.
 */
#include <gtest/gtest.h>

#include "tests/fuzz/fuzz_target.h"
#include "tests/support/temp_directory.h"

namespace hv::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const auto& [name, make] : AllFuzzTargets()) names.push_back(name);
    return names;
}

using Fuzz = testing::TestWithParam<std::string>;

TEST_P(Fuzz, TakesItsSeedsAndWithstandsItsFindings) {
    const std::unique_ptr<FuzzTarget> target = AllFuzzTargets().at(GetParam())();
    int number = 0;
    for (const std::string& seed : target->Seeds()) {
        SCOPED_TRACE("seed " + std::to_string(++number));
        EXPECT_TRUE(target->Run(seed));
        // Half a seed may be refused or accepted; only the checks inside Run count.
        target->Run(std::string_view(seed).substr(0, seed.size() / 2));
    }
    EXPECT_GT(number, 0);

    // With an error code, a target without a findings folder gives an empty loop instead of an
    // exception.
    std::error_code none;
    for (const fs::path& file : fs::directory_iterator(fs::path(HV_FINDINGS_DIR) / GetParam(), none)) {
        SCOPED_TRACE(file);
        target->Run(ReadFile(file));
    }
}

// GoogleTest evaluates the names during its initialisation, after the static registrations.
INSTANTIATE_TEST_SUITE_P(Readers, Fuzz, testing::ValuesIn(TargetNames()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace hv::test
