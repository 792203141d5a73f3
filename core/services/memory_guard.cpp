/*
 * Turns a failed allocation into an error that the program can catch, and tells callers in advance
 * whether an amount can be had. When `new` fails, the handler installed by `InitMemoryGuard` gives
 * up the reserve before it throws, which leaves room to report the shortage. It does not fill the
 * reserve again: that takes another call of `BuildMemoryReserve`.
 */
#include "core/services/memory_guard.h"

#include <algorithm>
#include <limits>
#include <new>
#include <vector>

#include "core/services/app_state.h"
#include "core/services/error.h"
#include "core/services/prompts.h"
#include "platform/os/system.h"
#include "platform/pool/pool.h"
#include "texts/services.h"

namespace hv {
namespace {

constexpr std::size_t kReserveSize = 256 * 1024;
constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

/// Asking the system takes longer than a small edit, so an ample answer is kept for this many milliseconds.
constexpr std::int64_t kEstimateLife = 500;

std::vector<char> reserve;
bool reserveDropped = false;
std::uint64_t limit = kNoLimit;
std::uint64_t lastEstimate = 0;
std::int64_t lastEstimateTime = 0;

/// An allocation may only fail with `std::bad_alloc`, and the program catches `THVError`: this is both.
struct OutOfMemoryError : THVError, std::bad_alloc {
    OutOfMemoryError() : THVError(ERR_OUT_OF_MEMORY) {}
};

[[noreturn]] void MemoryErrorHandler() {
    FreeMemoryReserve();
    throw OutOfMemoryError();
}

// With an estimate of 1,600 MB that is less than half a second old, a request under 100 MB passes
// without asking the system. A larger one needs a fresh estimate.
bool CanHave(std::uint64_t bytes) {
    const bool recent = os::TickCount() - lastEstimateTime < kEstimateLife;
    return (recent && bytes < lastEstimate / 16) || bytes <= FreeMemoryEstimate();
}

}  // namespace

void InitMemoryGuard() {
    std::set_new_handler(MemoryErrorHandler);
    BuildMemoryReserve();
}

void ExitMemoryGuard() {
    std::set_new_handler(nullptr);
    FreeMemoryReserve();
    LimitFreeMemory(kNoLimit);
}

bool CheckFreeMemory(std::int64_t kb, Report report) {
    // A negative count would turn into a huge unsigned number, so the least request is 1 KB.
    if (CanHave(std::max<std::int64_t>(kb, 1) * 1024)) return true;
    if (report == Report::Tell) ShowOutOfMemory();
    return false;
}

std::uint64_t FreeMemoryEstimate() {
    lastEstimateTime = os::TickCount();
    return lastEstimate = std::min(os::AvailableMemory(), limit);
}

void LimitFreeMemory(std::uint64_t bytes) {
    limit = bytes;
    // Forgetting the estimate makes the next check ask the system, so the new limit counts at
    // once.
    lastEstimate = 0;
}

void BuildMemoryReserve() {
    if (reserveDropped) return;
    pool::ShrinkAll();
    reserve.resize(kReserveSize);
}

void FreeMemoryReserve() {
    // Assigning an empty vector gives the block back, where `clear()` would keep its capacity.
    reserve = std::vector<char>();
}

void DropMemoryReserve() {
    FreeMemoryReserve();
    reserveDropped = true;
}

std::size_t MainPoolCount() {
    return pool::TotalCount();
}

std::size_t MainPoolSize() {
    return pool::HeapSize();
}

void ShowOutOfMemory() {
    // Without a prompter or before the main loop has started, the notice is a fixed text that
    // needs no loaded entry.
    Prompter* prompter = CurrentPrompter();
    if (!prompter || !AppState().Has(APP_LOOP_STARTED))
        return ShowSystemMessage("Not enough memory to run Halvora.");
    prompter->ShowSystemMessage(MessageText(Msg::OutOfMemoryTitle), MessageText(Msg::OutOfMemory));
}

}  // namespace hv
