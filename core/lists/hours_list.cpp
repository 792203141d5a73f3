/*
 * Orders weekly totals without regard to the person, but finds them by a key of week and person.
 */
#include "core/lists/hours_list.h"

namespace hv {

int THoursList::Compare(const tHoursData& added, const tHoursData& present) const {
    if (added.weekStart != present.weekStart) return added.weekStart - present.weekStart;
    if (added.schedule != present.schedule) return added.schedule - present.schedule;
    return added.scheduleType - present.scheduleType;
}

THoursList::Position THoursList::SearchHours(DayNumber weekStart, PersonId person, CodeId schedule,
                                             CodeId type) const {
    const auto matches = [&](const tHoursData& hours) {
        return hours.weekStart == weekStart && hours.Matches(person, schedule, type);
    };
    // The key needs a definite person, so a search for any person walks the list, and the test has
    // to check the week itself.
    return person == kNoPerson ? Search(matches) : SearchKey(PairKey(weekStart, person), matches);
}

}  // namespace hv
