// The Scheduler in the running program. Its widest zoom shows a whole week: five shifts for each person.

#include <benchmark/benchmark.h>

#include "bench/goal.h"
#include "scheduling/scheduler/bar_graph.h"
#include "scheduling/scheduler/sched_super.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/driver.h"

namespace hv::bench {
namespace {

constexpr int kShiftsPerWeek = 5;
// The view is centred on the second week, which leaves a stored week on either side for the moves
// by days.
constexpr int kWeeksStored = 3;
constexpr int kWeekWidth = 860;

struct WeekInView {
    // The argument is the number of shifts in view. 1,000 means 200 people with five shifts each,
    // and 3,000 shifts stored over the three weeks.
    explicit WeekInView(const benchmark::State& state)
        : WeekInView(static_cast<int>(state.range(0)) / kShiftsPerWeek, kWeeksStored) {}

    WeekInView(int people, int weeks)
        : app([=] {
              test::GenerateDatabase(people, people * kShiftsPerWeek * weeks);
              Config().state.lastMainWindow = WK_SCHED;
              Config().state.windows[WK_SCHED].Resize(kWeekWidth, 600);
              // Noon on the fourth day is the exact middle of a week, so a view seven days wide
              // runs from the start of kMonday + 7 to its end.
              Config().state.sched.centreTime = test::At(test::kMonday + kDaysPerWeek + 3, 12);
              Config().CurrentGrid().zoomLevel = kZoomLevels - 1;
          }) {}

    void MoveDays(benchmark::State& state) {
        const test::Spot buttons[] = {app.Find("RIGHT2"), app.Find("LEFT2")};
        int turn = 0;
        // The two buttons alternate, so the view steps to and fro instead of drifting away from
        // the generated shifts.
        for (auto _ : state) app.Click(buttons[turn++ % 2]);
        state.counters["shown"] = window.Command().WindowList()->Count();
    }

    test::Driver app;
    // Taken from app, so it must stay declared after it: members are initialized in the order of
    // declaration.
    TSchedSuper& window = app.Get<TSchedSuper>();
};

void SchedulerDayMove(benchmark::State& state) {
    WeekInView(state).MoveDays(state);
}

/// The same 1,000 shifts in view, of so many that are stored.
void SchedulerDayMoveOfStored(benchmark::State& state) {
    constexpr int kPeople = 200;
    // 200 people work 1,000 shifts a week, so 5,000 stored shifts span 5 weeks and 500,000 span
    // 500, while the view keeps its 1,000.
    WeekInView(kPeople, static_cast<int>(state.range(0)) / (kPeople * kShiftsPerWeek)).MoveDays(state);
}

void SchedulerSelectAll(benchmark::State& state) {
    WeekInView week(state);
    for (auto _ : state) week.app.Keys("Ctrl+A");
    if (!week.window.Command().HasSelection()) state.SkipWithError("nothing was selected");
}

/// With every shift in view selected.
void SchedulerDragStep(benchmark::State& state) {
    WeekInView week(state);
    week.app.Keys("Ctrl+A");
    auto& bars = week.app.Get<TBarGraph>();
    // The drag takes hold of the first shift's bar, which must have a rectangle in the graph, as
    // the result is dereferenced unchecked.
    const Rect first = *bars.BarRect(week.window.Command().WindowList()->Front()->id, kWholeShift);
    const test::Spot grip = test::SpotOf(bars, first.Centre());
    week.app.MouseDown(grip);
    int turn = 0;
    // The pointer goes to 10, 20, 10 and so on to the right of the grip, so that each event
    // changes the offset and has bars to move.
    for (auto _ : state) week.app.MouseMove(grip.Moved(10 + turn++ % 2 * 10, 0));
    // Read while the button is still down, because the drag is then still in progress.
    if (week.window.Command().DragOffsets().IsZero()) state.SkipWithError("nothing was dragged");
    // Releasing at the starting point brings the pointer's displacement back to zero.
    week.app.MouseUp(grip);
}

void InView(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(10000)->Iterations(20)->Unit(benchmark::kMillisecond);
}

BENCHMARK(SchedulerDayMove)->Apply(InView);
BENCHMARK(SchedulerSelectAll)->Apply(InView);
BENCHMARK(SchedulerDragStep)->Apply(InView);
BENCHMARK(SchedulerDayMoveOfStored)->Arg(5000)->Arg(500000)->Iterations(40)->Unit(benchmark::kMillisecond);

const Goal kDayMove{"scheduler_day_move", "SchedulerDayMove/10000", "SchedulerDayMove/1000", 15};
const Goal kSelectAll{"scheduler_select_all", "SchedulerSelectAll/10000", "SchedulerSelectAll/1000", 15};
const Goal kDragStep{"scheduler_drag_step", "SchedulerDragStep/10000", "SchedulerDragStep/1000", 15};
// Here the stored shifts grow a hundredfold while those in view stay the same, so the limit is far
// tighter than for the goals above, whose view grows tenfold.
const Goal kLargeDatabase{"scheduler_large_database", "SchedulerDayMoveOfStored/500000",
                          "SchedulerDayMoveOfStored/5000", 2};

}  // namespace
}  // namespace hv::bench
