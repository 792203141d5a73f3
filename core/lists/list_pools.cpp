#include "core/lists/list_pools.h"

#include <array>

#include "platform/pool/pool.h"

namespace hv {
namespace {

pool::Pool& PoolOf(ListPool type) {
    // Never destroyed: static objects that were made before the pools may still hold lists at exit.
    static auto* const pools = new std::array<pool::Pool, kListPoolCount>;
    return (*pools)[static_cast<std::size_t>(type)];
}

}  // namespace

void* AllocListNode(ListPool pool, std::size_t size) {
    return PoolOf(pool).allocate(size, alignof(void*));
}

void FreeListNode(ListPool pool, void* node, std::size_t size) {
    PoolOf(pool).deallocate(node, size, alignof(void*));
}

std::size_t ListPoolCount(ListPool pool) {
    return PoolOf(pool).Count();
}

std::size_t ListPoolSize(ListPool pool) {
    return PoolOf(pool).Size();
}

}  // namespace hv
