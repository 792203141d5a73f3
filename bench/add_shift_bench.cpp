// Add Shift and Find Schedule in the running program. Everybody has five shifts a week.

#include <benchmark/benchmark.h>

#include "bench/goal.h"
#include "core/services/config.h"
#include "shell/document_windows.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/driver.h"

namespace hv::bench {
namespace {

constexpr int kShiftsPerWeek = 5;

// The number of people follows from the shifts: 10,000 a week at five each make 2,000 people, and
// three weeks of them store 30,000 shifts.
void SeedWeeks(int shiftsPerWeek, int weeks) {
    test::GenerateDatabase(shiftsPerWeek / kShiftsPerWeek, shiftsPerWeek * weeks);
    // The run begins in the scheduler, centred on noon ten days after kMonday, and at the last
    // zoom level.
    Config().state.lastMainWindow = WK_SCHED;
    Config().state.sched.centreTime = test::At(test::kMonday + kDaysPerWeek + 3, 12);
    Config().CurrentGrid().zoomLevel = kZoomLevels - 1;
}

// Times the opening alone. The check and the closing happen while the clock is paused, and the
// closing is needed so that the next turn opens the window anew.
void OpenAndClose(benchmark::State& state, test::Driver& app, WindowKind kind) {
    for (auto _ : state) {
        app.Run([kind] { OpenWindowOfKind({kind}); });
        state.PauseTiming();
        if (!FindDocumentWindow(kind)) state.SkipWithError("the window did not open");
        app.Run([kind] { CloseDocumentWindow({kind}); });
        state.ResumeTiming();
    }
}

/// By the shifts of a week.
void AddShiftOpen(benchmark::State& state) {
    test::Driver app([&] { SeedWeeks(static_cast<int>(state.range(0)), 3); });
    OpenAndClose(state, app, WK_SCHPEO);
}

void FindScheduleOpen(benchmark::State& state) {
    test::Driver app([&] { SeedWeeks(static_cast<int>(state.range(0)), 3); });
    OpenAndClose(state, app, WK_FINDSCH);
}

/// The same 200 people, by the shifts that are stored.
void AddShiftOpenOfStored(benchmark::State& state) {
    // A week of 1,000 shifts keeps the people at 200, so the argument changes only the number of
    // weeks: 5,000 stored shifts are 5 weeks, and 500,000 are 500.
    constexpr int kWeekShifts = 1000;
    test::Driver app([&] { SeedWeeks(kWeekShifts, static_cast<int>(state.range(0)) / kWeekShifts); });
    OpenAndClose(state, app, WK_SCHPEO);
}

// The turns are fixed because paused time doesn't count towards the library's minimum time, which
// could otherwise ask for very many slow turns.
BENCHMARK(AddShiftOpen)->Arg(1000)->Arg(10000)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(FindScheduleOpen)->Arg(10000)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(AddShiftOpenOfStored)->Arg(5000)->Arg(500000)->Iterations(40)->Unit(benchmark::kMillisecond);

const Goal kOpen{"add_shift_open", "AddShiftOpen/10000", "AddShiftOpen/1000", 15};
// A hundred times as many stored shifts may at most double the time, so opening must not read them
// all.
const Goal kLargeDatabase{"add_shift_large_database", "AddShiftOpenOfStored/500000",
                          "AddShiftOpenOfStored/5000", 2};

}  // namespace
}  // namespace hv::bench
