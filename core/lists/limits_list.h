#pragma once

#include "core/db/limits_data.h"
#include "core/lists/list.h"

namespace hv {

/// The rules of the schedule types, in the order in which they were added.
class TLimitsList : public TList<tLimitsData, ListPool::Limits> {
public:
    tLimitsData* FindLimits(CodeId scheduleType) { return Found(SearchKey(scheduleType)); }
    const tLimitsData* FindLimits(CodeId scheduleType) const { return Found(SearchKey(scheduleType)); }

    /// Returns whether the type was there.
    bool Remove(CodeId scheduleType) { return RemoveFound(SearchKey(scheduleType)); }

private:
    std::int64_t KeyOf(const tLimitsData& limits) const override { return limits.limitsCode; }
};

}  // namespace hv
