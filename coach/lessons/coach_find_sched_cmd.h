#pragma once

#include <cstdint>
#include <optional>

#include "core/db/sched_filter.h"
#include "core/lists/hours_list.h"

namespace hv {

/// The user's search, repeated in private over all days to find good advice.
class TCoachFindSchedCmd {
public:
    /// How far the criteria must be opened for any shift to match. Rows of texts are in this order.
    enum Opening : std::uint8_t { kAsChosen, kAnyType, kAnyTypeOrSchedule };

    struct Suggestion {
        Opening opening;
        int day;
    };

    explicit TCoachFindSchedCmd(const TSchedFilter& filter);

    /// The matching shifts, and the people who have one.
    int CountMatches() const;
    int CountPeople() const;

    /// The nearest day with a matching shift; of two, the earlier.
    std::optional<int> NearestShiftDay(int day) const;
    /// The same, if need be with any schedule type, and then in any schedule too.
    std::optional<Suggestion> Suggest(int day) const;

private:
    TSchedFilter filter_;
    THoursList weeks_;
};

}  // namespace hv
