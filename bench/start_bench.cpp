#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/goal.h"
#include "platform/os/system.h"
#include "tests/support/core_fixture.h"
#include "tests/support/process.h"

namespace hv::bench {
namespace {

/// An installation that has been started once, so that its tables exist.
class Installation {
public:
    Installation() {
        test::LinkProgramDirectory(temp_ / "program");
        Probe("start").Wait();
    }

    test::Process Probe(const std::string& mode) const {
        std::vector<std::string> command{"QT_QPA_PLATFORM=offscreen",
                                         "QT_LOGGING_RULES=default.warning=false",
                                         "XDG_RUNTIME_DIR=" + temp_.Path().string(),
                                         "HVFILES=" + (temp_ / "data").string(),
                                         os::ExecutablePath().replace_filename("start_probe"),
                                         mode};
        if (mode != "bare") command.push_back(temp_ / "program");
        return test::Process(command);
    }

private:
    test::TempDirectory temp_;
};

void FirstWindow(benchmark::State& state, const std::string& mode) {
    const Installation installation;
    for ([[maybe_unused]] auto turn : state)
        if (installation.Probe(mode).Wait() != EXIT_SUCCESS) state.SkipWithError("The probe failed");
}

void IdleProgram(benchmark::State& state) {
    const Installation installation;
    for ([[maybe_unused]] auto turn : state) {
        const std::string perCent = installation.Probe("idle").ReadLine();
        if (perCent.empty()) return state.SkipWithError("The probe failed");
        state.counters["ratio"] = std::stod(perCent);
    }
}

BENCHMARK_CAPTURE(FirstWindow, bare, "bare")->Iterations(3)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstWindow, start, "start")->Iterations(3)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(IdleProgram)->Iterations(1)->Unit(benchmark::kSecond);

const Goal kStart{"start_to_first_frame", "FirstWindow/start", "FirstWindow/bare", 5};
const Goal kIdle{"idle_per_cent_of_a_core", "IdleProgram", 1};

}  // namespace
}  // namespace hv::bench
