/*
 * Times the large operations of the database, mostly against simpler work on a PlainShifts table,
 * and limits the ratios. Benchmarks of the real database begin with a Generated environment, which
 * makes a database of a given size once and copies its files from then on. The plain table is
 * filled with the same shifts, read through ManyShifts. Measure runs the work and marks the
 * benchmark as failed when the result is wrong, so a fast but incomplete run can't meet a goal.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <optional>

#include "bench/goal.h"
#include "bench/plain_shifts.h"
#include "commands/backup_cmd.h"
#include "core/db/database.h"
#include "core/db/sched_filter.h"
#include "core/db/tables/batch.h"
#include "core/db/tables/shift_table.h"
#include "core/lists/shift_list.h"
#include "core/services/directories.h"
#include "settings/general/counting_rules.h"
#include "tests/support/database_fixture.h"

namespace hv::bench {
namespace {

using test::At;
using test::kMonday;

constexpr int kPeople = 2000;
constexpr int kShiftsPerWeek = 10'000;
constexpr int kManyShifts = 500'000;
// At 10,000 shifts a week, 500,000 fill 50 weeks, so a week that begins 25 weeks after kMonday has
// about as much data before it as after it.
constexpr TDateTime kWeekBegins = At(kMonday + 25 * kDaysPerWeek, 0);
constexpr TDateTime kWeekEnds = kWeekBegins.PlusDays(kDaysPerWeek);

/// A generated database. Each size is generated once, and copied after that.
struct Generated : test::DatabaseEnvironment {
    explicit Generated(int shifts = kManyShifts) {
        // The map is static, so the folders outlast the single environments and serve later
        // benchmarks and repetitions.
        static std::map<int, test::TempDirectory> copies;
        const auto [copy, isNew] = copies.try_emplace(shifts);
        if (isNew) test::GenerateDatabase(kPeople, shifts);
        // The database is closed before its files are copied in either direction, so that no file
        // is copied or replaced while it is in use.
        CloseDatabase();
        if (isNew) {
            CopyDirectory(DataDirectory(), copy->second.Path());
        } else {
            CopyDirectory(copy->second.Path(), DataDirectory());
        }
        // Brings the environment up again on the files that are now in place, whether they were
        // generated or copied in.
        Restart();
        backup.SetFileName(temp / "backup.hvb");
        // Answers questions with "proceed", so that a backup or restore doesn't stop to wait for a
        // user.
        prompter.otherwise = [](const MessageBox&) { return MBR_PROCEED; };
    }

    TBackupCmd backup;
};

/// In the order in which they were added.
const std::vector<tShiftData>& ManyShifts() {
    // The first call reads the shifts, and later calls share the result. The database lives only
    // inside the lambda, so it is gone before the caller sets up its own.
    static const std::vector<tShiftData> shifts = [] {
        const Generated database;
        std::vector<tShiftData> all;
        const TOpen<TDShift> table;
        for (const tShiftData& shift : table.All(ShiftKey::Id)) all.push_back(shift);
        return all;
    }();
    return shifts;
}

// The first call fills the table. Callers fetch it before they start to measure, so the filling
// stays out of their times.
PlainShifts& FilledPlainTable() {
    static std::optional<PlainShifts> table;
    if (!table) table.emplace().Insert(ManyShifts());
    return *table;
}

/// Times `work`, which says whether it did what it should.
template <class Work>
void Measure(benchmark::State& state, Work work) {
    for ([[maybe_unused]] auto turn : state)
        if (!work()) state.SkipWithError("the work was not done");
}

// One list serves all the turns, so each load has to replace what the last one left for the count
// to stay at 10,000.
void LoadWeek(benchmark::State& state) {
    const Generated database;
    TShiftList week;
    Measure(state, [&] {
        // The table is opened within the work, so the opening counts in the time.
        return TOpen<TDShift>().LoadForFilter(week, kWeekBegins, kWeekEnds, TSchedFilter()) == kShiftsPerWeek;
    });
}

void PlainWalkOfWeek(benchmark::State& state) {
    PlainShifts& table = FilledPlainTable();
    Measure(state, [&] { return table.WalkByStart(kWeekBegins, kWeekEnds) == kShiftsPerWeek; });
}

void WriteBackup(benchmark::State& state) {
    Generated database;
    Measure(state, [&] { return database.backup.DoBackup() == EditResult::Done; });
}

void PlainScan(benchmark::State& state) {
    PlainShifts& table = FilledPlainTable();
    Measure(state, [&] { return table.Scan() == kManyShifts; });
}

void RestoreBackup(benchmark::State& state) {
    Generated database;
    // The backup that is to be restored is made before the clock starts.
    database.backup.DoBackup();
    Measure(state, [&] { return database.backup.DoRestore() == EditResult::Done; });
}

void MoveWeekStart(benchmark::State& state) {
    const Generated database;
    Measure(state, [] { return ChangeWeekStart(0); });
}

void CountByEndDay(benchmark::State& state) {
    const Generated database;
    Measure(state, [] { return ChangeShiftDay(true); });
}

// Gives SwitchBreaks work to do in all the records: a shift that starts at 9:00 gets its first
// break at 11:00.
void GiveEveryShiftABreak() {
    TBatch batch;
    TOpen<TDShift> table;
    // The walk goes by id, and the rewrite changes only a break, so the order that the walk
    // follows stays the same.
    for (tShiftData& shift : table.All(ShiftKey::Id)) {
        shift.breaks[0] = shift.start.PlusMinutes(2 * kMinutesPerHour);
        table.Rewrite(shift);
    }
    batch.Commit();
}

void SwitchBreaksOff(benchmark::State& state) {
    const Generated database;
    GiveEveryShiftABreak();
    Measure(state, [] { return SwitchBreaks(false); });
}

void PlainInsertOfAll(benchmark::State& state) {
    const std::vector<tShiftData>& shifts = ManyShifts();
    // The table lives across the turns, so it is empty only for the first. The single iteration
    // set below makes this a measure of filling an empty table.
    PlainShifts table;
    for ([[maybe_unused]] auto turn : state) table.Insert(shifts);
}

void AddOneShift(benchmark::State& state) {
    const Generated database(static_cast<int>(state.range(0)));
    int added = 0;
    Measure(state, [&] {
        // Steps of 37 spread the new shifts over the people: 1, 38, 75 and so on. The 50 turns
        // reach 1814 at most, so nobody gets two, and the remainder keeps the id between 1 and
        // 2000.
        const auto person = static_cast<PersonId>(1 + 37 * added++ % kPeople);
        return test::AddShift(person, At(kMonday + 1, 1), At(kMonday + 1, 5)).id > 0;
    });
}

BENCHMARK(LoadWeek)->Iterations(30)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWalkOfWeek)->Iterations(30)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteBackup)->Iterations(5)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainScan)->Iterations(5)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(RestoreBackup)->Iterations(1)->Repetitions(2)->Unit(benchmark::kMillisecond);
// The changes of the counting rules stay in the database, so a second turn would find them already
// made. A repetition calls the function again and so begins with a fresh copy.
BENCHMARK(MoveWeekStart)->Iterations(1)->Repetitions(2)->Unit(benchmark::kMillisecond);
BENCHMARK(CountByEndDay)->Iterations(1)->Repetitions(2)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchBreaksOff)->Iterations(1)->Repetitions(2)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainInsertOfAll)->Iterations(1)->Repetitions(2)->Unit(benchmark::kMillisecond);
BENCHMARK(AddOneShift)
    ->Arg(5'000)
    ->Arg(kManyShifts)
    ->Iterations(50)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

const Goal kLoad{"load_week", "LoadWeek", "PlainWalkOfWeek", 10};
const Goal kBackup{"write_backup", "WriteBackup", "PlainScan", 5};
const Goal kRestore{"restore_backup", "RestoreBackup", "PlainInsertOfAll", 3};
const Goal kWeekStart{"change_week_start", "MoveWeekStart", "PlainInsertOfAll", 3};
const Goal kShiftDay{"change_shift_day", "CountByEndDay", "PlainInsertOfAll", 3};
const Goal kBreaks{"switch_breaks_off", "SwitchBreaksOff", "PlainInsertOfAll", 3};
// This goal compares the database with itself: a hundred times as many stored shifts may at most
// double the time of adding one.
const Goal kAdd{"add_one_shift", "AddOneShift/500000", "AddOneShift/5000", 2};

}  // namespace
}  // namespace hv::bench
