/*
 * Times the start of the real program, its idle load and its memory by running the start_probe
 * executable as a separate process. Installation owns a temporary directory with a linked program
 * directory and a data directory, and every probe runs against these. The start benchmarks take
 * the time of the whole process, while the other two parse the line that the probe prints and
 * publish it as the counter "ratio".
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>

#include "bench/goal.h"
#include "core/db/database.h"
#include "core/services/config.h"
#include "core/services/directories.h"
#include "platform/os/system.h"
#include "tests/support/core_fixture.h"
#include "tests/support/database_fixture.h"
#include "tests/support/process.h"

namespace hv::bench {
namespace {

/// An installation that has been started once, so that its tables exist.
class Installation {
public:
    Installation() {
        test::LinkProgramDirectory(temp_ / "program");
        // Waits for the process to end, so that this first start is over before anything is
        // measured.
        Probe("start").Wait();
    }

    /// Replaces the data by 2,000 people with 500,000 shifts, and lets the next start open the Scheduler on a
    /// week of 10,000 of them.
    void FillToScale() const {
        constexpr int kPeople = 2000;
        constexpr int kShifts = 500'000;
        // Supplies the database and configuration that are generated here and then copied into the
        // installation.
        const test::DatabaseEnvironment generator;
        test::GenerateDatabase(kPeople, kShifts);
        Config().state.lastMainWindow = WK_SCHED;
        Config().state.windows[WK_SCHED].Resize(860, 600);
        // 2,000 people with five shifts a week fill 500,000 / 10,000 = 50 weeks, so this is the
        // middle of a week halfway through, with 10,000 shifts in view.
        Config().state.sched.centreTime = test::At(test::kMonday + 25 * kDaysPerWeek + 3, 12);
        Config().CurrentGrid().zoomLevel = kZoomLevels - 1;
        SavePrefsFile(Config(), temp_ / "program");
        // The database is closed before its files are copied, so that no open table is caught half
        // written.
        CloseDatabase();
        // The data of the first start goes first, or files without a counterpart in the copy would
        // remain among the new ones.
        std::filesystem::remove_all(temp_ / "data");
        CopyDirectory(DataDirectory(), temp_ / "data");
        // As the program leaves a database: without its settings, the start would stop to say so.
        SaveSettingsFile(Config(), temp_ / "data");
    }

    test::Process Probe(const std::string& mode) const {
        // Variable assignments come first, then the executable, which is expected beside the
        // running one, then its arguments. The offscreen platform lets Qt run without a display.
        std::vector<std::string> command{"QT_QPA_PLATFORM=offscreen",
                                         "QT_LOGGING_RULES=default.warning=false",
                                         "XDG_RUNTIME_DIR=" + temp_.Path().string(),
                                         "HVFILES=" + (temp_ / "data").string(),
                                         os::ExecutablePath().replace_filename("start_probe"),
                                         mode};
        // The probe tells the bare case by its missing second argument, so a directory passed here
        // would make it start the program instead.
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
        // ReadLine takes the one number the probe prints after its idle period. An empty line
        // counts as a failed probe.
        const std::string perCent = installation.Probe("idle").ReadLine();
        if (perCent.empty()) return state.SkipWithError("The probe failed");
        state.counters["ratio"] = std::stod(perCent);
    }
}

/// The peak resident memory, in megabytes, once the Scheduler shows a week of a database to scale.
void SchedulerStartMemory(benchmark::State& state) {
    const Installation installation;
    installation.FillToScale();
    for ([[maybe_unused]] auto turn : state) {
        std::istringstream line(installation.Probe("scheduler").ReadLine());
        double megabytes = 0;
        int shown = 0;
        // The probe prints the megabytes and then the number of shifts, and both must parse.
        if (!(line >> megabytes >> shown)) return state.SkipWithError("The probe failed");
        // Guards the measurement: memory would mean little if the Scheduler had opened on another
        // week or on too few shifts.
        if (shown != 10'000) return state.SkipWithError("The Scheduler does not show the week");
        state.counters["ratio"] = megabytes;
        state.counters["shown"] = shown;
    }
}

BENCHMARK_CAPTURE(FirstWindow, bare, "bare")->Iterations(3)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstWindow, start, "start")->Iterations(3)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(IdleProgram)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(SchedulerStartMemory)->Iterations(1)->Repetitions(2)->Unit(benchmark::kSecond);

// Compares the program with an empty Qt window, so that the cost of Qt and of starting a process
// is in both figures.
const Goal kStart{"start_to_first_frame", "FirstWindow/start", "FirstWindow/bare", 5};
// This goal and the next name no second benchmark: their runs set "ratio" themselves, in per cent
// of a core and in megabytes.
const Goal kIdle{"idle_per_cent_of_a_core", "IdleProgram", 1};
const Goal kStartMemory{"scheduler_start_megabytes", "SchedulerStartMemory", 200};

}  // namespace
}  // namespace hv::bench
