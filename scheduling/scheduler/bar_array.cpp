/*
 * Keeps time bars in lanes without overlap and remembers the lane of each bar under a key of shift
 * and part. The constructor packs a whole set in one sweep by start; later changes go through
 * Remove and the Place methods, which put bars in by InsertInRow. The lanes and the key map
 * describe the same bars, so a change to one must be matched in the other. Pointers from Find and
 * FindAt hold only until the lanes next change.
 */
#include "scheduling/scheduler/bar_array.h"

#include <algorithm>
#include <queue>

namespace hv {
namespace {

/// How many lanes on either side count as close.
constexpr int kNearLanes = 3;

template <typename T>
using LowestFirst = std::priority_queue<T, std::vector<T>, std::greater<>>;

// A binary search by end works because the bars of a lane are ordered and do not overlap, so their
// ends ascend too.
auto FirstEndingAfter(const TBarArray::Lane& lane, int minute) {
    return std::ranges::upper_bound(lane, minute, {}, &TBarElement::end);
}

}  // namespace

TBarElement TBarElement::OfShift(const tShiftData& shift) {
    return {shift.id, kWholeShift, shift.start.TotalMinutes(), shift.end.TotalMinutes()};
}

std::vector<TBarElement> TBarElement::OfBreaks(const tShiftData& shift) {
    std::vector<TBarElement> bars;
    for (int n = 0; n < kMaxBreaks; ++n) {
        if (!shift.IsBreakSet(n)) continue;
        const int start = shift.breaks[n].TotalMinutes();
        bars.push_back({shift.id, BreakPartBit(n), start, start + shift.BreakLength(n)});
    }
    return bars;
}

TBarArray::TBarArray(std::vector<TBarElement> bars) {
    std::ranges::stable_sort(bars, {}, &TBarElement::start);
    laneOfBar_.reserve(bars.size());

    LowestFirst<std::pair<int, int>> busyUntil;
    LowestFirst<int> free;
    for (const TBarElement& bar : bars) {
        for (; !busyUntil.empty() && busyUntil.top().first <= bar.start; busyUntil.pop())
            free.push(busyUntil.top().second);
        // With no lane free, lanes 0 to size - 1 are all busy, so the size is the number of the
        // next new lane. Bars 0-10, 5-15 and 10-20 go to lanes 0, 1 and 0.
        if (free.empty()) free.push(static_cast<int>(busyUntil.size()));
        InsertInRow(free.top(), bar);
        busyUntil.emplace(bar.end, free.top());
        free.pop();
    }
}

std::optional<int> TBarArray::LaneOf(ShiftId shift, PartMask part) const {
    const auto found = laneOfBar_.find(KeyOf(shift, part));
    return found == laneOfBar_.end() ? std::nullopt : std::optional(found->second);
}

const TBarElement* TBarArray::Find(ShiftId shift, PartMask part) const {
    const auto lane = LaneOf(shift, part);
    if (!lane) return nullptr;
    return &*std::ranges::find_if(
        lanes_[*lane], [&](const TBarElement& bar) { return bar.shiftId == shift && bar.part == part; });
}

const TBarElement* TBarArray::FindAt(int lane, int minute) const {
    if (lane < 0 || lane >= LaneCount()) return nullptr;
    const auto bar = FirstEndingAfter(lanes_[lane], minute);
    return bar != lanes_[lane].end() && bar->Covers(minute) ? &*bar : nullptr;
}

bool TBarArray::InsertInRow(int lane, const TBarElement& bar) {
    if (lane >= LaneCount()) lanes_.resize(lane + 1);
    const auto next = FirstEndingAfter(lanes_[lane], bar.start);
    // Checking this one bar is enough: those before it have ended by the new bar's start, and
    // those after it start later still. A new lane is empty, so the insertion succeeds there,
    // which ends the searches that go on lane by lane.
    if (next != lanes_[lane].end() && next->start < bar.end) return false;
    lanes_[lane].insert(next, bar);
    laneOfBar_[KeyOf(bar.shiftId, bar.part)] = lane;
    return true;
}

void TBarArray::PlaceFirstFit(const TBarElement& bar) {
    int lane = 0;
    while (!InsertInRow(lane, bar)) ++lane;
}

void TBarArray::PlaceNear(int lane, const TBarElement& bar) {
    if (InsertInRow(lane, bar)) return;
    for (int step = 1; step <= kNearLanes; ++step)
        if (InsertInRow((lane + step) % LaneCount(), bar)) return;
    for (int other = lane - 1; other >= std::max(lane - kNearLanes, 0); --other)
        if (InsertInRow(other, bar)) return;
    for (int other = 0; other < LaneCount(); ++other)
        if (InsertInRow(other, bar)) return;

    for (TBarElement moving = bar; !InsertInRow(lane, moving); ++lane) {
        // Say 570-630 finds only 540-600 in its way: the two swap, and 540-600 tries the next
        // lane. The list is a copy, so it survives the Remove below.
        const Lane blocking = InTheWay(lane, moving);
        if (blocking.size() != 1) continue;
        Remove(blocking.front().shiftId, blocking.front().part);
        InsertInRow(lane, std::exchange(moving, blocking.front()));
    }
}

TBarArray::Lane TBarArray::InTheWay(int lane, const TBarElement& bar) const {
    const auto first = FirstEndingAfter(lanes_[lane], bar.start);
    return {first, std::ranges::lower_bound(first, lanes_[lane].end(), bar.end, {}, &TBarElement::start)};
}

std::optional<int> TBarArray::Remove(ShiftId shift, PartMask part) {
    const auto lane = LaneOf(shift, part);
    if (!lane) return std::nullopt;
    // Erases by a copy, because a reference into the lane would change its value while the
    // elements move up.
    std::erase(lanes_[*lane], TBarElement(*Find(shift, part)));
    laneOfBar_.erase(KeyOf(shift, part));
    while (lanes_.size() > 1 && lanes_.back().empty()) lanes_.pop_back();
    return lane;
}

}  // namespace hv
