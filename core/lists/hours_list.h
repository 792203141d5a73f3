#pragma once

#include "core/db/hours_data.h"
#include "core/lists/list.h"

namespace hv {

/// Weekly totals in the order of week, schedule and schedule type, found by week and person.
class THoursList : public TList<tHoursData, ListPool::Hours> {
public:
    /// A record of that week. kNoPerson and kNoCode match any.
    tHoursData* FindHours(DayNumber weekStart, PersonId person, CodeId schedule = kNoCode,
                          CodeId type = kNoCode) {
        return Found(SearchHours(weekStart, person, schedule, type));
    }
    const tHoursData* FindHours(DayNumber weekStart, PersonId person, CodeId schedule = kNoCode,
                                CodeId type = kNoCode) const {
        return Found(SearchHours(weekStart, person, schedule, type));
    }

    /// Removes the record that FindHours finds. Returns whether there was one.
    bool Remove(DayNumber weekStart, PersonId person, CodeId schedule = kNoCode, CodeId type = kNoCode) {
        return RemoveFound(SearchHours(weekStart, person, schedule, type));
    }

private:
    int Compare(const tHoursData& added, const tHoursData& present) const override;
    std::int64_t KeyOf(const tHoursData& hours) const override {
        return PairKey(hours.weekStart, hours.personId);
    }

    Position SearchHours(DayNumber weekStart, PersonId person, CodeId schedule, CodeId type) const;
};

}  // namespace hv
