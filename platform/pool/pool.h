#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>

namespace hv::pool {

/// Cheap small blocks, counted. Under AddressSanitizer each block is allocated on its own, so that it is
/// checked. An allocation that fails throws `std::bad_alloc`.
class Pool final : public std::pmr::memory_resource {
public:
    Pool();
    ~Pool() override;

    /// The blocks in use.
    std::size_t Count() const { return count_; }

    /// The bytes that those blocks hold.
    std::size_t Size() const { return size_; }

    /// Gives the pool's pages back to the system when no block is in use.
    void Shrink();

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }

    std::unique_ptr<std::pmr::unsynchronized_pool_resource> pages_;
    std::pmr::memory_resource* source_;
    std::size_t count_ = 0;
    std::size_t size_ = 0;
};

/// Shrinks every pool, and then the general heap.
void ShrinkAll();

/// The blocks in use in all pools together.
std::size_t TotalCount();

/// The bytes in use on the general heap, on which the pools stand.
std::size_t HeapSize();

}  // namespace hv::pool
