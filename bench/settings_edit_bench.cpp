#include <benchmark/benchmark.h>

#include "bench/goal.h"
#include "commands/limits_edit_cmd.h"
#include "core/db/store.h"
#include "tests/support/database_fixture.h"

namespace hv::bench {
namespace {

/// 200 people with the given number of shifts, and a user who always proceeds.
struct Rota : test::DatabaseEnvironment {
    explicit Rota(const benchmark::State& state) {
        test::GenerateDatabase(200, static_cast<int>(state.range(0)));
        prompter.otherwise = [](const MessageBox&) { return MBR_PROCEED; };
    }
};

void RunOnce(benchmark::State& state, TEditCmd& command, CommandId code) {
    for ([[maybe_unused]] auto turn : state) {
        if (command.Run(code, DispatchMode::Now) != EditResult::Done) state.SkipWithError("nothing was done");
    }
}

/// Looks at every shift and computes the weekly hours anew.
void RemoveAllBreakRules(benchmark::State& state) {
    const Rota rota(state);
    TLimitsEditCmd command(nullptr, 0);
    command.EditedLimits().breakCount = 0;
    RunOnce(state, command, CMD_CHANGE);
}

/// A quarter of the shifts go with it.
void DeleteSchedule(benchmark::State& state) {
    const Rota rota(state);
    TLabelEditCmd command;
    command.SetType(LBL_SCHED);
    RunOnce(state, command, CMD_DELETE);
}

void SmallAndLargeRota(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(5'000)->Arg(50'000)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
}

BENCHMARK(RemoveAllBreakRules)->Apply(SmallAndLargeRota);
BENCHMARK(DeleteSchedule)->Apply(SmallAndLargeRota);

// Quadratic work would come out at 100.
const Goal kLimits{"change_limits", "RemoveAllBreakRules/50000", "RemoveAllBreakRules/5000", 20};
const Goal kSchedule{"delete_schedule", "DeleteSchedule/50000", "DeleteSchedule/5000", 20};

}  // namespace
}  // namespace hv::bench
