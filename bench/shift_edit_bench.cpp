/*
 * Times the edits a user makes on a full week of selected shifts: dragging, pasting, undoing and
 * placing breaks. FullWeek generates the database and drives a schedule command without a window,
 * with `shown` standing in as the window's list. A plain SQLite insert of the same shifts gives
 * the paste something to be measured against. Setup stays outside the timed loop or between
 * PauseTiming and ResumeTiming.
 */
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "bench/goal.h"
#include "bench/plain_shifts.h"
#include "commands/auto_break.h"
#include "commands/filter_registry.h"
#include "commands/sched_cmd.h"
#include "tests/support/database_fixture.h"

namespace hv::bench {
namespace {

using test::At;
using test::kMonday;

/// A Scheduler that shows one full week, all of it selected, with the breaks placed.
struct FullWeek : test::DatabaseEnvironment {
    explicit FullWeek(const benchmark::State& state) {
        constexpr int kShiftsPerPerson = 5;
        const int shifts = static_cast<int>(state.range(0));
        // Five shifts for each person: 1,000 shifts need 200 people, and 10,000 need 2,000.
        test::GenerateDatabase(shifts / kShiftsPerPerson, shifts);
        RegisterSchedFilter(command.Filter());
        command.SetWindowList(&shown);
        ShowWeek(0);
        command.PlaceBreaks();
        // Loads and selects the week anew, so that the benchmarks start from the shifts as they
        // are after the breaks were placed.
        ShowWeek(0);
    }

    void ShowWeek(int week) {
        // The span ends at midnight after the seventh day, which is where the next week begins.
        command.SetSpan(At(kMonday + week * kDaysPerWeek, 0), At(kMonday + (week + 1) * kDaysPerWeek, 0));
        command.LoadShifts(shown);
        command.SelectAll(kAllParts, SelectMode::Silent);
    }

    /// Runs an operation; only with `timed` does it count.
    void Run(benchmark::State& state, CommandId code, bool timed) {
        if (!timed) state.PauseTiming();
        if (command.Run(code, DispatchMode::Now) != EditResult::Done) state.SkipWithError("nothing was done");
        // Nobody reads the notes here, so they would pile up from turn to turn.
        notes.queue.clear();
        if (!timed) state.ResumeTiming();
    }

    TShiftList shown;
    TSchedCmd command;
};

void SelectAllAndDrag(benchmark::State& state) {
    FullWeek week(state);
    for ([[maybe_unused]] auto turn : state) {
        week.command.SelectAll(kAllParts, SelectMode::Announce);
        week.command.BeginDrag(DragKind::Move);
        week.command.Drag({30, 30}, 15);
        week.notes.queue.clear();
    }
    // Checked once after the loop: the change list must hold as many shifts as the argument says,
    // and its last one must have moved away from its stored start.
    const TShiftList& dragged = week.command.ChangeList();
    if (dragged.Count() != state.range(0) || dragged.Back()->start == week.shown.Back()->start)
        state.SkipWithError("not every shift was dragged");
}

void PasteAndUndo(benchmark::State& state, CommandId timed) {
    FullWeek week(state);
    // The copy has to come before the view changes, since ShowWeek replaces the selection. The
    // paste then goes into the following week.
    week.command.Copy(DispatchMode::Now);
    week.ShowWeek(1);
    for ([[maybe_unused]] auto turn : state)
        for (const CommandId code : {CMD_PASTE, CMD_UNDO}) week.Run(state, code, code == timed);
}

void PlainInsertOfWeek(benchmark::State& state) {
    const FullWeek week(state);
    const std::vector<tShiftData> shifts(week.shown.begin(), week.shown.end());
    std::optional<PlainShifts> table;
    for ([[maybe_unused]] auto turn : state) {
        state.PauseTiming();
        // A new table replaces that of the last turn and gets a first, untimed load. The timed
        // insert thus adds to indexes that already hold as many rows, and does not pay for
        // creating the file.
        table.emplace().Insert(shifts);
        state.ResumeTiming();
        table->Insert(shifts);
    }
}

/// The worst case of the placement: everybody works at the same time.
void PlaceBreaksOfOneCrew(benchmark::State& state) {
    FullWeek week(state);
    // Every shift now runs from 8 to 16 on the same day without breaks, so all of them compete for
    // the same hours. Only the list in memory changes.
    for (TShiftElement& shift : week.shown) {
        shift.start = At(kMonday, 8);
        shift.end = At(kMonday, 16);
        shift.ClearBreaks();
    }
    for ([[maybe_unused]] auto turn : state) {
        // A fresh target list for each turn keeps the results of one placement out of the next.
        TShiftList targets(ShiftOrder::ByPerson);
        AutoScheduleBreaks(targets, week.shown, {At(kMonday, 0), At(kMonday + 1, 0), true});
    }
}

void SmallAndLargeView(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1'000)->Arg(10'000)->Iterations(3)->Repetitions(3)->Unit(benchmark::kMillisecond);
}

// Both sizes run about equally long, so that a busy machine interrupts the one as often as the other.
BENCHMARK(SelectAllAndDrag)->Arg(1'000)->Iterations(300)->Repetitions(5)->Unit(benchmark::kMillisecond);
// 300 turns of 1,000 shifts and 30 turns of 10,000 both handle 300,000 shifts in a repetition.
BENCHMARK(SelectAllAndDrag)->Arg(10'000)->Iterations(30)->Repetitions(5)->Unit(benchmark::kMillisecond);

// The second argument becomes part of the benchmark's name, as in PasteAndUndo/Paste, which the
// goals below refer to.
BENCHMARK_CAPTURE(PasteAndUndo, Paste, CMD_PASTE)->Apply(SmallAndLargeView);
BENCHMARK_CAPTURE(PasteAndUndo, Undo, CMD_UNDO)->Apply(SmallAndLargeView);
BENCHMARK(PlainInsertOfWeek)->Apply(SmallAndLargeView);
BENCHMARK(PlaceBreaksOfOneCrew)->Apply(SmallAndLargeView);

const Goal kDrag{"select_all_and_drag", "SelectAllAndDrag/10000", "SelectAllAndDrag/1000", 15};
const Goal kPaste{"paste_shifts", "PasteAndUndo/Paste/10000", "PasteAndUndo/Paste/1000", 15};
const Goal kUndo{"undo_paste", "PasteAndUndo/Undo/10000", "PasteAndUndo/Undo/1000", 15};
// Unlike its neighbours, this goal compares two different benchmarks at the same size, so it
// measures the cost of a paste over a bare insert and not growth.
const Goal kPlain{"paste_against_plain_insert", "PasteAndUndo/Paste/10000", "PlainInsertOfWeek/10000", 10};

// Quadratic work would come out at 100.
const Goal kBreaks{"place_breaks", "PlaceBreaksOfOneCrew/10000", "PlaceBreaksOfOneCrew/1000", 30};

}  // namespace
}  // namespace hv::bench
