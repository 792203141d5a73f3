/*
 * Times the in-memory shift list on its own: bulk loading and lookup in three sort orders, and
 * inserting, replacing and removing shifts singly. MakeShifts fills the global store with people
 * and returns shuffled shifts that refer to them. It runs before the timed loop, and each turn
 * then works on a new list.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "bench/goal.h"
#include "core/db/store.h"

namespace hv::bench {
namespace {

constexpr int kPeople = 2000;
constexpr int kShiftsPerWeek = 10'000;

/// Puts the people into the store and returns their shifts, which start on the hour, in random order.
std::vector<tShiftData> MakeShifts(int count) {
    // The fixed seed gives every run of the program the same people and shifts, which keeps the
    // timings comparable.
    std::mt19937 random(1);
    // Yields 0 to limit - 1, so the limit must be at least 1.
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };

    // The store is global and outlives each benchmark, so people from an earlier call are dropped
    // before ids 1 to kPeople are used again.
    FreeStore();
    for (PersonId id = 1; id <= kPeople; ++id) {
        tNameData name{.personId = id};
        // 2,000 people share at most 1,000 family names, so an order by name meets many equal
        // ones.
        name.lastName = "Family " + std::to_string(below(kPeople / 2));
        name.firstName = "Given " + std::to_string(below(kPeople));
        Store().names.Insert(name);
    }

    std::vector<tShiftData> shifts(count);
    for (ShiftId id = 0; tShiftData & shift : shifts) {
        // Ids run from 1 to count without duplicates, so each lookup and removal by id has one
        // shift to find.
        shift.id = ++id;
        shift.personId = static_cast<PersonId>(1 + below(kPeople));
        // The days grow with the count, which keeps the density at 10,000 shifts a week: 10,000
        // shifts fall within 7 days and 100,000 within 70. The count must be at least 10,000, or
        // the integer division would make the limit zero.
        shift.start =
            TDateTime::FromDayTime(20'000 + below(count / kShiftsPerWeek * kDaysPerWeek), below(24), 0);
        // Shifts last from 4 to 8 whole hours.
        shift.end = shift.start.PlusMinutes((4 + below(5)) * kMinutesPerHour);
    }
    std::ranges::shuffle(shifts, random);
    return shifts;
}

void LoadAndFindShifts(benchmark::State& state, ShiftOrder order) {
    const std::vector<tShiftData> shifts = MakeShifts(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto turn : state) {
        TShiftList list(order);
        list.InsertAll(shifts);
        // DoNotOptimize keeps the compiler from dropping a lookup whose result nobody uses.
        for (const tShiftData& shift : shifts) benchmark::DoNotOptimize(list.FindShift(shift.id));
    }
}

/// What an edit of a whole view does to the window's list.
void EditShiftsOneByOne(benchmark::State& state) {
    const std::vector<tShiftData> shifts = MakeShifts(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto turn : state) {
        TShiftList list;
        for (const tShiftData& shift : shifts) list.Insert(shift);
        // The replacement equals the shift already there, so this times finding and putting back,
        // without a change of place.
        for (const tShiftData& shift : shifts) list.Replace(shift);
        for (const tShiftData& shift : shifts) list.Remove(shift.id);
    }
}

void SmallAndLarge(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(LoadAndFindShifts, ByDate, ShiftOrder::ByDate)->Apply(SmallAndLarge);
BENCHMARK_CAPTURE(LoadAndFindShifts, ByPerson, ShiftOrder::ByPerson)->Apply(SmallAndLarge);
BENCHMARK_CAPTURE(LoadAndFindShifts, ByName, ShiftOrder::ByName)->Apply(SmallAndLarge);
BENCHMARK(EditShiftsOneByOne)->Apply(SmallAndLarge);

const Goal kByDate{"shift_list_by_date", "LoadAndFindShifts/ByDate/100000", "LoadAndFindShifts/ByDate/10000",
                   15};
const Goal kByPerson{"shift_list_by_person", "LoadAndFindShifts/ByPerson/100000",
                     "LoadAndFindShifts/ByPerson/10000", 15};
const Goal kByName{"shift_list_by_name", "LoadAndFindShifts/ByName/100000", "LoadAndFindShifts/ByName/10000",
                   15};

// Quadratic work would come out at 100.
const Goal kOneByOne{"shift_list_one_by_one", "EditShiftsOneByOne/100000", "EditShiftsOneByOne/10000", 30};

}  // namespace
}  // namespace hv::bench
