#pragma once

#include <cstddef>
#include <cstdint>

namespace hv {

/// The memory pools that all lists share. Elements serves the lists that have no pool of their own.
enum class ListPool : std::uint8_t {
    Elements,
    Shifts,
    PersHrs,
    Hours,
    Names,
    PersonWeeks,
    Labels,
    Histories,
    Limits
};
inline constexpr int kListPoolCount = 9;

/// A block for one list node.
void* AllocListNode(ListPool pool, std::size_t size);
void FreeListNode(ListPool pool, void* node, std::size_t size);

/// The nodes in use in a pool, and the bytes that they take.
std::size_t ListPoolCount(ListPool pool);
std::size_t ListPoolSize(ListPool pool);

}  // namespace hv
