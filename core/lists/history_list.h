#pragma once

#include <cstdint>

#include "core/db/records.h"
#include "core/lists/list.h"

namespace hv {

enum class HistoryOrder : std::uint8_t {
    ByDay,   ///< person id, day, code
    ByCode,  ///< person id, code, day
};

/// Attendance, review or time-away records, found by person and day.
class THistoryList : public TList<THistoryData, ListPool::Histories> {
public:
    /// The order holds for what is inserted from now on.
    void SetOrder(HistoryOrder order) { order_ = order; }

    /// kNoCode matches any code.
    THistoryData* FindEntry(PersonId person, DayNumber day, CodeId code = kNoCode) {
        return Found(SearchEntry(person, day, code));
    }
    const THistoryData* FindEntry(PersonId person, DayNumber day, CodeId code = kNoCode) const {
        return Found(SearchEntry(person, day, code));
    }

    /// Removes the record that FindEntry finds. Returns whether there was one.
    bool RemoveEntry(PersonId person, DayNumber day, CodeId code = kNoCode) {
        return RemoveFound(SearchEntry(person, day, code));
    }

    /// Gives every record to one person.
    void SetPersonId(PersonId person);

private:
    int Compare(const THistoryData& added, const THistoryData& present) const override;
    std::int64_t KeyOf(const THistoryData& entry) const override {
        return PairKey(entry.personId, entry.day);
    }

    Position SearchEntry(PersonId person, DayNumber day, CodeId code) const;

    HistoryOrder order_ = HistoryOrder::ByDay;
};

}  // namespace hv
