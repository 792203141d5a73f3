#include "core/lists/key_index.h"

#include <bit>
#include <utility>

#include "core/lists/list_links.h"

// Open addressing with linear probing. The number of slots is a power of two, and at most half are taken.
namespace hv {

void KeyIndex::Start(int expectedCount) {
    Drop();
    Resize(expectedCount);
}

void KeyIndex::Drop() {
    *this = {};
}

void KeyIndex::Add(TElem* node) {
    if (2 * (keyCount_ + 1) > slots_.size()) Resize(keyCount_ + 1);
    Entry& entry = slots_[SlotOf(node->key)];
    const bool isNew = entry.count == 0;
    entry = {node->key, isNew ? node : nullptr, entry.count + 1};
    if (isNew) ++keyCount_;
}

void KeyIndex::Remove(const TElem* node) {
    const std::size_t slot = SlotOf(node->key);
    if (--slots_[slot].count == 0) FreeSlot(slot);
}

std::size_t KeyIndex::HomeOf(std::int64_t key) const {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    return static_cast<std::uint64_t>(key) * kGoldenRatio >> (std::countl_zero(slots_.size()) + 1);
}

std::size_t KeyIndex::SlotOf(std::int64_t key) const {
    std::size_t slot = HomeOf(key);
    while (slots_[slot].count != 0 && slots_[slot].key != key) slot = (slot + 1) & (slots_.size() - 1);
    return slot;
}

void KeyIndex::Resize(std::size_t keyCount) {
    const std::vector<Entry> old = std::exchange(slots_, std::vector<Entry>(std::bit_ceil(2 * keyCount + 2)));
    for (const Entry& entry : old)
        if (entry.count != 0) slots_[SlotOf(entry.key)] = entry;
}

void KeyIndex::FreeSlot(std::size_t slot) {
    // A search stops at a free slot, so the entries that were pushed past this one move back.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t next = (slot + 1) & mask; slots_[next].count != 0; next = (next + 1) & mask) {
        const std::size_t pushedBy = (next - HomeOf(slots_[next].key)) & mask;
        if (pushedBy < ((next - slot) & mask)) continue;
        slots_[slot] = slots_[next];
        slot = next;
    }
    slots_[slot] = {};
    --keyCount_;
}

}  // namespace hv
