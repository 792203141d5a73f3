#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/db/shift_data.h"

namespace hv {

/// The bar of a shift, or of one of its breaks. Times are total minutes.
struct TBarElement {
    ShiftId shiftId = kNoShift;
    PartMask part = kWholeShift;
    int start = 0;
    int end = 0;

    static TBarElement OfShift(const tShiftData& shift);
    static std::vector<TBarElement> OfBreaks(const tShiftData& shift);

    bool IsShift() const { return part == kWholeShift; }
    bool Covers(int minute) const { return start <= minute && minute < end; }
    bool operator==(const TBarElement&) const = default;
};

/// Bars in lanes. The bars of a lane stand in the order of time and do not overlap, though one may end where
/// the next starts. There is always at least one lane, and the last of several is never empty.
class TBarArray {
public:
    using Lane = std::vector<TBarElement>;

    TBarArray() = default;

    /// Takes the bars in the order of their starts, and puts each into the first lane that has room.
    explicit TBarArray(std::vector<TBarElement> bars);

    int LaneCount() const { return static_cast<int>(lanes_.size()); }
    const Lane& BarsOf(int lane) const { return lanes_.at(lane); }
    std::optional<int> LaneOf(ShiftId shift, PartMask part) const;

    /// Null if there is no such bar.
    const TBarElement* Find(ShiftId shift, PartMask part) const;
    const TBarElement* FindAt(int lane, int minute) const;

    /// False if the lane has no room. A lane beyond the last is made.
    bool InsertInRow(int lane, const TBarElement& bar);
    void PlaceFirstFit(const TBarElement& bar);

    /// Puts the bar into that lane or one close to it, or else into any. If none has room, it takes the place
    /// of the one bar that is in its way; that bar, or else this one, goes further down.
    void PlaceNear(int lane, const TBarElement& bar);

    /// Answers the lane that the bar was in.
    std::optional<int> Remove(ShiftId shift, PartMask part);

private:
    static std::int64_t KeyOf(ShiftId shift, PartMask part) { return std::int64_t{shift} << 8 | part; }

    Lane InTheWay(int lane, const TBarElement& bar) const;

    std::vector<Lane> lanes_{1};
    std::unordered_map<std::int64_t, int> laneOfBar_;
};

}  // namespace hv
