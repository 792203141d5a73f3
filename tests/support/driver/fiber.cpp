#include "tests/support/driver/fiber.h"

#include <sys/mman.h>

#include <new>
#include <utility>

// AddressSanitizer has to be told of every change of stack. Without it these are null.
extern "C" {
[[gnu::weak]] void __sanitizer_start_switch_fiber(void** saved, const void* stack, std::size_t size);
[[gnu::weak]] void __sanitizer_finish_switch_fiber(void* saved, const void** oldStack, std::size_t* oldSize);
[[gnu::weak]] void __asan_unpoison_memory_region(const volatile void* start, std::size_t size);
}

namespace hv::test {
namespace {

constexpr std::size_t kStackSize = 8 << 20;

Fiber* resuming = nullptr;

}  // namespace

Fiber::Fiber(std::function<void()> body)
    : body_(std::move(body)),
      stack_(
          mmap(nullptr, kStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0)),
      own_{.stack = stack_, .size = kStackSize} {
    if (stack_ == MAP_FAILED) throw std::bad_alloc();
    // A fiber that ended never unwound its frames, and the system may hand their addresses out again: what
    // the sanitizer marked of them there would be taken for this stack's.
    if (__asan_unpoison_memory_region) __asan_unpoison_memory_region(stack_, kStackSize);
    getcontext(&own_.registers);
    own_.registers.uc_stack = {.ss_sp = stack_, .ss_size = kStackSize};
    makecontext(&own_.registers, Enter, 0);
}

Fiber::~Fiber() {
    if (__asan_unpoison_memory_region) __asan_unpoison_memory_region(stack_, kStackSize);
    munmap(stack_, kStackSize);
}

void Fiber::Resume() {
    resuming = this;
    inside_ = true;
    Switch(caller_, own_);
}

void Fiber::Pause() {
    inside_ = false;
    Switch(own_, caller_);
}

void Fiber::Enter() {
    Fiber& fiber = *resuming;
    if (__sanitizer_finish_switch_fiber)
        __sanitizer_finish_switch_fiber(nullptr, &fiber.caller_.stack, &fiber.caller_.size);
    fiber.body_();
    fiber.ended_ = true;
    fiber.Pause();
}

void Fiber::Switch(Context& from, Context& to) {
    void* saved = nullptr;
    if (__sanitizer_start_switch_fiber)
        __sanitizer_start_switch_fiber(ended_ ? nullptr : &saved, to.stack, to.size);
    swapcontext(&from.registers, &to.registers);
    if (__sanitizer_finish_switch_fiber) __sanitizer_finish_switch_fiber(saved, nullptr, nullptr);
}

}  // namespace hv::test
