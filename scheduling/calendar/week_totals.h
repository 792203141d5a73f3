#pragma once

#include "core/lists/hours_list.h"

namespace hv {

class TSchedFilter;

/// The totals of every week that has shifts: of the shifts that a filter selects, and of all.
class WeekTotals {
public:
    void Load(const TSchedFilter& filter);

    /// Takes in the changes of a `NOTE_HOURS_TOTALS_CHANGED`.
    void Follow(const THoursList& changes, const TSchedFilter& filter);

    const THoursList& Matching() const { return matching_; }
    const THoursList& All() const { return all_; }

private:
    THoursList matching_;
    THoursList all_;
};

}  // namespace hv
