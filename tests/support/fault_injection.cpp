#include "tests/support/fault_injection.h"

#include <dlfcn.h>

#include "core/services/scoped_value.h"
#include "tests/support/process.h"
#include "tests/support/temp_directory.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __asan_init();
#endif

namespace hv::test {
namespace {

/// Under AddressSanitizer its runtime must come first of all preloaded libraries.
std::string Preloaded() {
    std::string libraries = HV_FAULT_LIBRARY;
#if defined(__SANITIZE_ADDRESS__)
    Dl_info runtime{};
    if (dladdr(reinterpret_cast<void*>(&__asan_init), &runtime) != 0 && runtime.dli_fname)
        libraries = std::string(runtime.dli_fname) + ":" + libraries;
#endif
    return libraries;
}

}  // namespace

ChildRun RunUnderFault(const std::string& test, const Fault& fault,
                       const std::vector<std::string>& environment) {
    const TempDirectory temp;
    const std::filesystem::path report = temp / "report";
    std::vector<std::string> command{"LD_PRELOAD=" + Preloaded(),
                                     "HV_FAULT_CALLS=" + fault.calls,
                                     "HV_FAULT_AT=" + std::to_string(fault.at),
                                     "HV_FAULT_ERRNO=" + fault.error,
                                     "HV_FAULT_STICKY=" + std::string(fault.sticky ? "1" : "0"),
                                     "HV_FAULT_REPORT=" + report.string()};
    command.push_back(fault.armOn.empty() ? "HV_FAULT_WAIT=1" : "HV_FAULT_ARM_ON=" + fault.armOn);
    command.insert(command.end(), environment.begin(), environment.end());
    command.insert(command.end(), {std::filesystem::read_symlink("/proc/self/exe").string(),
                                   "--gtest_filter=" + test, "--gtest_also_run_disabled_tests"});
    Process child(command);
    ChildRun run;
    for (std::string line = child.ReadLine(); !line.empty(); line = child.ReadLine()) {
        if (line.starts_with("@")) run.lines.push_back(line.substr(1));
        run.output += line + "\n";
    }
    run.exitCode = child.Wait();
    run.calls = std::atol(ReadFile(report).c_str());
    return run;
}

void UnderFault(const std::function<void()>& action) {
    using Switch = void (*)();
    const auto arm = reinterpret_cast<Switch>(dlsym(RTLD_DEFAULT, "hv_fault_arm"));
    const auto disarm = reinterpret_cast<long (*)()>(dlsym(RTLD_DEFAULT, "hv_fault_disarm"));
    if (arm && !std::getenv("HV_FAULT_ARM_ON")) arm();
    // What the test says afterwards must not fail in its place, even when the action raised.
    const ScopeExit disarmAfter([disarm] {
        if (disarm) disarm();
    });
    action();
}

}  // namespace hv::test
