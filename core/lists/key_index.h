#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hv {

struct TElem;

/// A hash table from TElem::key to the nodes of one list. Several nodes may share a key.
class KeyIndex {
public:
    struct Entry {
        std::int64_t key = 0;
        TElem* only = nullptr;  ///< the node with this key; null if there are, or have been, several
        int count = 0;          ///< nodes with this key; 0 in a free slot
    };

    /// Whether the index is in use: true from Start to Drop.
    bool IsStarted() const { return !slots_.empty(); }
    void Start(int expectedCount);
    void Drop();

    void Add(TElem* node);
    void Remove(const TElem* node);
    const Entry& Find(std::int64_t key) const { return slots_[SlotOf(key)]; }

private:
    std::size_t HomeOf(std::int64_t key) const;
    std::size_t SlotOf(std::int64_t key) const;
    void Resize(std::size_t keyCount);
    void FreeSlot(std::size_t slot);

    std::vector<Entry> slots_;
    std::size_t keyCount_ = 0;
};

}  // namespace hv
