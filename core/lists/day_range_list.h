#pragma once

#include "core/lists/list.h"
#include "core/services/ids.h"

namespace hv {

/// The days from `first` to `last`, both included.
struct tDayRange {
    int first = 0;
    int last = 0;

    bool Contains(int day) const { return first <= day && day <= last; }
    bool operator==(const tDayRange&) const = default;
};

/// Whether two ranges share a day.
constexpr bool RangesOverlap(tDayRange a, tDayRange b) {
    return a.first <= b.last && b.first <= a.last;
}

/// Whether two ranges share a day, or no day lies between them.
constexpr bool RangesTouch(tDayRange a, tDayRange b) {
    return RangesOverlap({a.first - 1, a.last + 1}, b);
}

constexpr bool RangeWithin(tDayRange inner, tDayRange outer) {
    return outer.first <= inner.first && inner.last <= outer.last;
}

/// The smallest range that holds both.
constexpr tDayRange RangeUnite(tDayRange a, tDayRange b) {
    return {a.first < b.first ? a.first : b.first, a.last > b.last ? a.last : b.last};
}

/// A set of days, kept as ranges in date order that neither overlap nor touch.
class TDayRangeList : public TList<tDayRange> {
public:
    /// What FirstDay and LastDay answer when there is no day.
    static constexpr int kEnd = -1;

    void AddRange(int first, int last);

    /// Takes the days out if one range holds them all; otherwise nothing changes.
    void RemoveRange(int first, int last);

    /// Moves every day by `days`.
    void MoveBy(int days);

    bool Contains(int day) const { return Overlaps({day, day}); }
    bool Overlaps(tDayRange range) const;
    bool OverlapsList(const TDayRangeList& other) const;

    int FirstDay() const { return IsEmpty() ? kEnd : Front()->first; }
    int LastDay() const { return IsEmpty() ? kEnd : Back()->last; }

    int DayCount() const;

private:
    int Compare(const tDayRange& added, const tDayRange& present) const override {
        return added.first - present.first;
    }

    /// The first range that ends on or after `day`.
    const_iterator FirstReaching(int day) const;
};

}  // namespace hv
