#include "tests/support/driver/fiber.h"

#include <sys/mman.h>

#include <new>
#include <utility>

// AddressSanitizer has to be told of every change of stack. Without it these are null.
extern "C" {
[[gnu::weak]] void __sanitizer_start_switch_fiber(void** saved, const void* stack, std::size_t size);
[[gnu::weak]] void __sanitizer_finish_switch_fiber(void* saved, const void** oldStack, std::size_t* oldSize);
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
    getcontext(&own_.registers);
    own_.registers.uc_stack = {.ss_sp = stack_, .ss_size = kStackSize};
    makecontext(&own_.registers, Enter, 0);
}

Fiber::~Fiber() {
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
