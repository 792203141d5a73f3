/*
 * Loads the weeks that match a filter once, on construction, and answers from those rows, except
 * that the count of people comes from the shift table. Suggest tries the loaded weeks first, then
 * builds further objects of the same class with fewer criteria.
 */
#include "coach/lessons/coach_find_sched_cmd.h"

#include <cstdlib>
#include <utility>

#include "core/db/tables/hours_table.h"
#include "core/db/tables/shift_table.h"
#include "core/lists/day_range_list.h"

namespace hv {

TCoachFindSchedCmd::TCoachFindSchedCmd(const TSchedFilter& filter) : filter_(filter) {
    TOpen<TDHours>().LoadForFilter(weeks_, filter_);
}

int TCoachFindSchedCmd::CountMatches() const {
    int count = 0;
    for (const tHoursData& week : weeks_) count += week.shiftCount;
    return count;
}

int TCoachFindSchedCmd::CountPeople() const {
    if (weeks_.IsEmpty()) return 0;
    TDayRangeList days;
    // Relies on the weeks being in date order. The last day is inclusive: weeks that start on days
    // 700 and 714 give 700 to 720. The cap keeps the end below kNoDay.
    days.AddRange(weeks_.Front()->weekStart, std::min(weeks_.Back()->weekStart + kDaysPerWeek, +kNoDay) - 1);
    return TOpen<TDShift>().CountForFilter(days, filter_);
}

std::optional<int> TCoachFindSchedCmd::NearestShiftDay(int day) const {
    std::optional<int> nearest;
    for (const tHoursData& week : weeks_) {
        for (int index = 0; index < kDaysPerWeek; ++index) {
            const int candidate = week.weekStart + index;
            // The strict comparison keeps the first find on a tie: for day 100, day 97 is not
            // replaced by 103.
            const bool nearer = !nearest || std::abs(candidate - day) < std::abs(*nearest - day);
            if (nearer && week.dayCounts[index] > 0) nearest = candidate;
        }
    }
    return nearest;
}

std::optional<TCoachFindSchedCmd::Suggestion> TCoachFindSchedCmd::Suggest(int day) const {
    if (const auto found = NearestShiftDay(day)) return Suggestion{kAsChosen, *found};

    TSchedFilter wider = filter_;
    for (const auto& [opening, part] :
         {std::pair(kAnyType, &TFilter::scheduleType), std::pair(kAnyTypeOrSchedule, &TFilter::schedule)}) {
        // The criterion stays cleared for the next pass too, so the second pass has neither. One
        // that was not set is skipped, as the search would only repeat.
        if (std::exchange(wider.*part, kNoCode) == kNoCode) continue;
        if (const auto found = TCoachFindSchedCmd(wider).NearestShiftDay(day))
            return Suggestion{opening, *found};
    }
    return std::nullopt;
}

}  // namespace hv
