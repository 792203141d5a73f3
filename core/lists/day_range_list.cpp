/*
 * Edits a set of days by replacing whole ranges, so that the list stays sorted with a gap between
 * neighbours, which the bisection behind the overlap test relies on.
 */
#include "core/lists/day_range_list.h"

#include <algorithm>

namespace hv {

void TDayRangeList::AddRange(int first, int last) {
    tDayRange united{first, last};
    // One pass is enough although the range grows: adding 4 to 7 to the ranges 1 to 3 and 8 to 9
    // makes it 1 to 7, then 1 to 9.
    RemoveIf([&](tDayRange range) {
        if (!RangesTouch(range, united)) return false;
        united = RangeUnite(united, range);
        return true;
    });
    Insert(united);
}

void TDayRangeList::RemoveRange(int first, int last) {
    const tDayRange* holder = Found(Search([&](tDayRange range) {
        return RangeWithin({first, last}, range);
    }));
    if (holder == nullptr) return;

    // Copied because RemoveCurrent frees the record. Taking 4 to 5 out of 1 to 9 leaves 1 to 3 and
    // 6 to 9.
    const tDayRange whole = *holder;
    RemoveCurrent();
    if (whole.first < first) Insert({whole.first, first - 1});
    if (last < whole.last) Insert({last + 1, whole.last});
}

void TDayRangeList::MoveBy(int days) {
    for (tDayRange& range : *this) range = {range.first + days, range.last + days};
}

bool TDayRangeList::Overlaps(tDayRange range) const {
    const auto reached = FirstReaching(range.first);
    // If this range starts after the asked one ends, so do all later ones.
    return reached != end() && RangesOverlap(*reached, range);
}

bool TDayRangeList::OverlapsList(const TDayRangeList& other) const {
    return std::ranges::any_of(other, [&](tDayRange range) { return Overlaps(range); });
}

int TDayRangeList::DayCount() const {
    int count = 0;
    for (const tDayRange& range : *this) count += range.last - range.first + 1;
    return count;
}

TDayRangeList::const_iterator TDayRangeList::FirstReaching(int day) const {
    return FirstPassing([&](tDayRange range) { return range.last >= day; });
}

}  // namespace hv
