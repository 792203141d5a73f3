/*
 * Turns a list of shifts into lanes of bars, one for each shift or one for each break, and keeps
 * them up to date as shifts change. PackBars builds everything anew; UpdateBars does so only for
 * large changes and otherwise takes out the outdated bars and places the new ones singly, leaving
 * unchanged bars alone unless one has to make room. The shift list must already hold the new
 * state, and the kind must be the one that the bars were packed with.
 */
#include "scheduling/scheduler/bar_layout.h"

#include <algorithm>

#include "core/lists/shift_list.h"

namespace hv {
namespace {

/// Placing one bar may try every lane, so more shifts than this are quicker packed afresh.
constexpr int kMostPlacedSingly = 200;

/// The lane by the neighbours of a new shift in the list; none if it is clear of the one after it.
std::optional<int> LaneAmongNeighbours(const TBarArray& bars, const TShiftList& shifts,
                                       const tShiftData& added) {
    const auto hasBar = [&](const tShiftData& shift) {
        return bars.LaneOf(shift.id, kWholeShift).has_value();
    };
    const tShiftData* previous = nullptr;
    auto position = shifts.begin();
    // The added shift must be in the list, as the loop has no other end. Shifts still waiting for
    // a place have no bar and are passed over, the added one included.
    for (; position->id != added.id; ++position)
        if (hasBar(*position)) previous = &*position;

    const auto next = std::find_if(position, shifts.end(), hasBar);
    if (next == shifts.end() || next->start >= added.end) return std::nullopt;
    if (!previous) return 0;
    const int lane = bars.LaneOf(previous->id, kWholeShift).value_or(0);
    // If the previous shift is 540-600 in lane 2, an added 570-630 starts looking in lane 3, or in
    // lane 0 if there are only three lanes. An added 600-660 looks in lane 2 itself.
    return added.start < previous->end ? (lane + 1) % bars.LaneCount() : lane;
}

void UpdateShiftBars(TBarArray& bars, const TShiftList& shifts, const TShiftList& changed) {
    // All outdated bars leave before any is placed, so that old positions do not block new ones.
    // The pointers lead into the shift list, which must not change meanwhile.
    std::vector<std::pair<const tShiftData*, std::optional<int>>> unplaced;
    for (const tShiftData& change : changed) {
        const tShiftData* shift = shifts.FindShift(change.id);
        const TBarElement* bar = bars.Find(change.id, kWholeShift);
        if (shift && bar && *bar == TBarElement::OfShift(*shift)) continue;
        // A deleted shift ends here, with its bar removed. A changed one keeps its former lane as
        // the place to return to, even if that lane has just vanished, since PlaceNear can make it
        // again.
        const std::optional<int> formerLane = bars.Remove(change.id, kWholeShift);
        if (shift) unplaced.emplace_back(shift, formerLane);
    }

    for (const auto& [shift, formerLane] : unplaced) {
        if (const auto lane = formerLane ? formerLane : LaneAmongNeighbours(bars, shifts, *shift))
            bars.PlaceNear(*lane, TBarElement::OfShift(*shift));
        else
            bars.PlaceFirstFit(TBarElement::OfShift(*shift));
    }
}

void UpdateBreakBars(TBarArray& bars, const TShiftList& shifts, const TShiftList& changed) {
    std::vector<TBarElement> unplaced;
    for (const tShiftData& change : changed) {
        const tShiftData* shift = shifts.FindShift(change.id);
        std::vector<TBarElement> breaks = shift ? TBarElement::OfBreaks(*shift) : std::vector<TBarElement>{};
        for (int n = 0; n < kMaxBreaks; ++n) {
            const TBarElement* bar = bars.Find(change.id, BreakPartBit(n));
            // A bar that equals one of the present breaks stays where it is and is struck from
            // those to place. If a break moves from 600 to 630, nothing matches: the old bar is
            // removed and the new one remains in the list.
            if (bar && std::erase(breaks, *bar) == 0) bars.Remove(change.id, BreakPartBit(n));
        }
        unplaced.insert(unplaced.end(), breaks.begin(), breaks.end());
    }
    for (const TBarElement& bar : unplaced) bars.PlaceFirstFit(bar);
}

}  // namespace

TBarArray PackBars(const TShiftList& shifts, BarsOf kind) {
    std::vector<TBarElement> bars;
    for (const tShiftData& shift : shifts) {
        if (kind == BarsOf::Shifts)
            bars.push_back(TBarElement::OfShift(shift));
        else
            std::ranges::copy(TBarElement::OfBreaks(shift), std::back_inserter(bars));
    }
    // Of breaks that start together, the longer ones come first, as shifts do in their list.
    if (kind == BarsOf::Breaks) std::ranges::stable_sort(bars, std::greater{}, &TBarElement::end);
    // The constructor sorts by start and is stable, so the order by end survives among bars that
    // start together.
    return TBarArray(std::move(bars));
}

void UpdateBars(TBarArray& bars, const TShiftList& shifts, const TShiftList& changed, BarsOf kind) {
    if (changed.Count() > kMostPlacedSingly)
        bars = PackBars(shifts, kind);
    else if (kind == BarsOf::Shifts)
        UpdateShiftBars(bars, shifts, changed);
    else
        UpdateBreakBars(bars, shifts, changed);
}

}  // namespace hv
