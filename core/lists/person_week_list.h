#pragma once

#include "core/db/person_week.h"
#include "core/lists/list.h"

namespace hv {

/// The person-weeks that an edit touches, in the order in which they were added.
class TPersonWeekList : public TList<TPersonWeek, ListPool::PersonWeeks> {
public:
    /// Appends a week without hours.
    TPersonWeek& AddWeek(PersonId person, DayNumber weekStart) { return Add({person, weekStart}); }

    TPersonWeek* FindWeek(PersonId person, DayNumber weekStart) {
        return Found(SearchKey(PairKey(person, weekStart)));
    }

private:
    std::int64_t KeyOf(const TPersonWeek& week) const override {
        return PairKey(week.personId, week.weekStart);
    }
};

}  // namespace hv
