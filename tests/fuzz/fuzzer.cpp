// The entry points for libFuzzer. HV_FUZZ_TARGET names the target, and HV_FUZZ_CORPUS a folder for its seeds.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "tests/fuzz/fuzz_target.h"
#include "tests/support/temp_directory.h"

namespace {

std::unique_ptr<hv::test::FuzzTarget> target;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*count*/, char*** /*arguments*/) {
    const char* name = std::getenv("HV_FUZZ_TARGET");
    const auto found = hv::test::AllFuzzTargets().find(name ? name : "");
    if (found == hv::test::AllFuzzTargets().end()) {
        std::fputs("HV_FUZZ_TARGET must name a file of tests/fuzz/targets, without its extension.\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    testing::InitGoogleTest();
    target = found->second();

    if (const char* corpus = std::getenv("HV_FUZZ_CORPUS")) {
        int number = 0;
        for (const std::string& seed : target->Seeds())
            hv::test::WriteFile(std::filesystem::path(corpus) / ("seed" + std::to_string(++number)), seed);
    }
    // Before the program-wide objects that it uses are destroyed.
    std::atexit([] { target.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->Run({reinterpret_cast<const char*>(data), size});
    if (testing::Test::HasFailure()) std::abort();
    return 0;
}
