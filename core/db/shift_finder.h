#pragma once

#include <optional>

#include "core/db/sched_filter.h"
#include "core/db/shift_data.h"

namespace hv {

/// The order in which shifts are found, below, at or above 0: the date order of TShiftList, with shifts that
/// it holds equal ordered by person id and then by their own.
int CompareFoundShifts(const tShiftData& a, const tShiftData& b);

/// Steps through the stored shifts that a filter selects. It lives in the store, so that a search begun in
/// one window goes on in another. A copy saves the state of a search.
class TShiftFinder {
public:
    /// Begins a search: the first shift whose owning day lies from `firstDay` to `lastDay`.
    std::optional<tShiftData> FindFirst(const TFilter& filter, int firstDay, int lastDay);

    /// The shift after the last one found, however much later. The search ends when there is none.
    std::optional<tShiftData> FindNext();

    /// Whether a search is under way. It ends here if something that its filter names has been deleted.
    bool CanFindNext();

    /// Begins a search as if `shift` had just been found.
    void ContinueFrom(const TFilter& filter, const tShiftData& shift);

    const TSchedFilter& Filter() const { return filter_; }

    /// The shift found last; its id is kNoShift if there was none.
    const tShiftData& LastShift() const { return lastShift_; }

private:
    std::optional<tShiftData> Remember(const std::optional<tShiftData>& found);

    bool active_ = false;
    TSchedFilter filter_;
    tShiftData lastShift_;
};

}  // namespace hv
