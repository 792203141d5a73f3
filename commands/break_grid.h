#pragma once

#include <vector>

namespace hv {

/// Counts how many breaks lie on each five-minute slot of a stretch of time, and finds room for more.
class BreakGrid {
public:
    static constexpr int kSlotMinutes = 5;

    /// The times are total minutes and multiples of a slot. With `spread`, the middle one of equally good
    /// places is taken instead of the first.
    BreakGrid(int start, int end, bool spread);

    bool Contains(int time) const { return time >= start_ && SlotOf(time) < SlotCount(); }
    int SlotOf(int time) const { return (time - start_) / kSlotMinutes; }
    int TimeOf(int slot) const { return start_ + slot * kSlotMinutes; }

    /// Counts a break of `minutes` that begins in `slot`.
    void Cover(int slot, int minutes);

    /// The slot from `first` to `last` where a break of `minutes` meets the fewest others.
    int FindSlot(int first, int last, int minutes) const;

private:
    int SlotCount() const { return static_cast<int>(coverage_.size()); }
    int CoverageAt(int slot) const { return slot < SlotCount() ? coverage_[slot] : 0; }

    int start_;
    bool spread_;
    std::vector<int> coverage_;
};

/// Finds the slots for the breaks of one rule so that they are taken in the order in which they were asked
/// for: nobody goes on a break before somebody who was due earlier.
class BreakQueue {
public:
    explicit BreakQueue(int minutes) : minutes_(minutes) {}

    /// Makes room on the grid for one more break. `earliest` must not fall from one call to the next.
    void Place(BreakGrid& grid, int earliest, int latest);

    /// The slot of each break, in the order of the calls.
    std::vector<int> Slots() const;

private:
    /// Breaks that are due at the same time can trade places freely, so only their slots are kept, as a heap.
    struct Group {
        int earliest = 0;
        std::vector<int> slots;

        void Push(int slot);
        int PopLatest();
    };

    int minutes_;
    std::vector<Group> groups_;
};

}  // namespace hv
