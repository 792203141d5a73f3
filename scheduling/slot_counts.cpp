/*
 * Spreads shifts and their breaks over equal time slots as minutes summed over people, from which
 * averages and the peak follow.
 */
#include "scheduling/slot_counts.h"

#include <algorithm>

#include "core/lists/shift_list.h"

namespace hv {

TSlotCounts::TSlotCounts(const TShiftList& shifts, int firstStart, int slotMinutes, int slots)
    : firstStart_(firstStart), slotMinutes_(slotMinutes), present_(std::max(slots, 0)), onBreak_(present_) {
    for (const tShiftData& shift : shifts) {
        AddInterval(shift.start.TotalMinutes(), shift.end.TotalMinutes(), present_);
        for (int n = 0; n < kMaxBreaks; ++n) {
            if (!shift.IsBreakSet(n)) continue;
            const int start = shift.breaks[n].TotalMinutes();
            AddInterval(start, start + shift.BreakLength(n), onBreak_);
        }
    }
}

void TSlotCounts::AddInterval(int from, int to, std::vector<int>& counters) const {
    // Clips the interval to the slots; one that lies outside ends up with `from` >= `to` and adds
    // nothing. With 30-minute slots from 480, the interval 490 to 550 adds 20, 30 and 10 minutes.
    from = std::max(from, firstStart_);
    to = std::min(to, SlotStart(SlotCount()));
    for (int slot = (from - firstStart_) / slotMinutes_; from < to; from = SlotStart(++slot))
        counters[slot] += std::min(to, SlotStart(slot + 1)) - from;
}

int TSlotCounts::Peak() const {
    int peak = 0;
    for (int slot = 0; slot < SlotCount(); ++slot) peak = std::max({peak, AtWork(slot), OnBreak(slot)});
    return peak;
}

}  // namespace hv
