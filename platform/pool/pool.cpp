/*
 * Hands out blocks from a page-keeping resource, or from plain new and delete, and counts them. A
 * pool enters itself in a shared list while it lives, which the totals and the shrinking walk
 * through. Nothing here locks, so the callers have to keep threads apart.
 */
#include "platform/pool/pool.h"

#include <malloc.h>

#include <vector>

namespace hv::pool {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUsePages = false;
#else
constexpr bool kUsePages = true;
#endif

/// Never destroyed, since pools may outlive every static object.
std::vector<Pool*>& AllPools() {
    static auto* pools = new std::vector<Pool*>;
    return *pools;
}

}  // namespace

Pool::Pool()
    : pages_(kUsePages ? std::make_unique<std::pmr::unsynchronized_pool_resource>() : nullptr),
      source_(pages_ ? pages_.get() : std::pmr::new_delete_resource()) {
    AllPools().push_back(this);
}

Pool::~Pool() {
    std::erase(AllPools(), this);
}

void Pool::Shrink() {
    // The release frees the pages even under blocks in use, hence the count of 0.
    if (pages_ && count_ == 0) pages_->release();
}

void* Pool::do_allocate(std::size_t bytes, std::size_t alignment) {
    // Counting follows the allocation, so one that throws leaves the figures right.
    void* block = source_->allocate(bytes, alignment);
    ++count_;
    size_ += bytes;
    return block;
}

void Pool::do_deallocate(void* block, std::size_t bytes, std::size_t alignment) {
    source_->deallocate(block, bytes, alignment);
    --count_;
    size_ -= bytes;
}

void ShrinkAll() {
    for (Pool* pool : AllPools()) pool->Shrink();
    malloc_trim(0);
}

std::size_t TotalCount() {
    std::size_t count = 0;
    for (const Pool* pool : AllPools()) count += pool->Count();
    return count;
}

std::size_t HeapSize() {
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc mapped on their own are counted apart from the others.
    return heap.uordblks + heap.hblkhd;
}

}  // namespace hv::pool
