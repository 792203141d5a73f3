/*
 * Places breaks where the fewest others lie. The grid keeps a counter per slot, and a queue asks
 * it for the least loaded start, trades slots with earlier groups until nobody is overtaken, and
 * then counts the one start that is new. Queues that are given the same grid therefore see each
 * other's breaks.
 */
#include "commands/break_grid.h"

#include <algorithm>
#include <cstdlib>

namespace hv {
namespace {

// Rounds to the nearest slot: 7 minutes make (7 + 2) / 5 = 1 slot, 8 make 2.
int SlotsFor(int minutes) {
    return (minutes + BreakGrid::kSlotMinutes / 2) / BreakGrid::kSlotMinutes;
}

}  // namespace

BreakGrid::BreakGrid(int start, int end, bool spread)
    : start_(start), spread_(spread), coverage_(std::max(end - start, 0) / kSlotMinutes) {}

void BreakGrid::Cover(int slot, int minutes) {
    const int end = std::min(slot + SlotsFor(minutes), SlotCount());
    for (; slot < end; ++slot) ++coverage_[slot];
}

int BreakGrid::FindSlot(int first, int last, int minutes) const {
    const int length = std::max(SlotsFor(minutes), 0);
    const int middle = (first + last) / 2;
    int load = 0;
    for (int slot = first; slot < first + length; ++slot) load += CoverageAt(slot);

    int best = first;
    int bestLoad = load;
    for (int slot = first + 1; slot <= last; ++slot) {
        // The window moves on by one slot: the entering one is added, the leaving one taken off.
        // Loads 1, 0, 0, 1 and a length of 2 give 1, 0, 1 for starts 0 to 2.
        load += CoverageAt(slot + length - 1) - CoverageAt(slot - 1);
        const bool nearerMiddle = spread_ && std::abs(slot - middle) < std::abs(best - middle);
        if (load < bestLoad || (load == bestLoad && nearerMiddle)) {
            best = slot;
            bestLoad = load;
        }
    }
    return best;
}

void BreakQueue::Group::Push(int slot) {
    slots.push_back(slot);
    std::ranges::push_heap(slots);
}

int BreakQueue::Group::PopLatest() {
    std::ranges::pop_heap(slots);
    const int slot = slots.back();
    slots.pop_back();
    return slot;
}

void BreakQueue::Place(BreakGrid& grid, int earliest, int latest) {
    if (groups_.empty() || groups_.back().earliest != earliest) groups_.push_back({earliest});

    // While somebody who was due earlier would go later, take their slot and find them an earlier one.
    int slot = grid.FindSlot(earliest, latest, minutes_);
    auto group = groups_.rbegin();
    // If an earlier group's latest slot is 6 and the new break found 4, the new break gets 6 and
    // that group searches again, up to 6.
    for (auto before = group + 1; before != groups_.rend() && before->slots.front() > slot;
         group = before++) {
        const int taken = before->PopLatest();
        group->Push(taken);
        slot = grid.FindSlot(before->earliest, taken, minutes_);
    }
    group->Push(slot);
    // Traded slots are already counted, so only the last one found is added.
    grid.Cover(slot, minutes_);
}

std::vector<int> BreakQueue::Slots() const {
    std::vector<int> slots;
    for (const Group& group : groups_) slots.insert(slots.end(), group.slots.begin(), group.slots.end());
    std::ranges::sort(slots);
    return slots;
}

}  // namespace hv
