#pragma once

#include <vector>

namespace hv {

class TShiftList;

/// How many people are at work, and how many on a break, in each of a row of equal slots of time.
class TSlotCounts {
public:
    TSlotCounts() = default;

    /// Counts the shifts in `slots` slots of `slotMinutes` each. `firstStart` is in total minutes.
    TSlotCounts(const TShiftList& shifts, int firstStart, int slotMinutes, int slots);

    int SlotCount() const { return static_cast<int>(present_.size()); }
    int SlotMinutes() const { return slotMinutes_; }
    int SlotStart(int slot) const { return firstStart_ + slot * slotMinutes_; }

    /// The minutes that all people together spend in a slot.
    int WorkMinutes(int slot) const { return present_.at(slot) - onBreak_.at(slot); }
    int BreakMinutes(int slot) const { return onBreak_.at(slot); }

    /// The number of people, averaged over the slot and rounded.
    int AtWork(int slot) const { return Average(WorkMinutes(slot)); }
    int OnBreak(int slot) const { return Average(BreakMinutes(slot)); }

    /// The highest of all these numbers.
    int Peak() const;

private:
    int Average(int minutes) const { return (minutes + slotMinutes_ / 2) / slotMinutes_; }
    void AddInterval(int from, int to, std::vector<int>& counters) const;

    int firstStart_ = 0;
    int slotMinutes_ = 1;
    std::vector<int> present_;
    std::vector<int> onBreak_;
};

}  // namespace hv
