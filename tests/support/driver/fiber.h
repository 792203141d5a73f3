#pragma once

#include <ucontext.h>

#include <cstddef>
#include <functional>

namespace hv::test {

/// A function with a stack of its own, which takes turns with its caller on one thread.
class Fiber {
public:
    /// The body must not throw. It starts with the first `Resume`.
    explicit Fiber(std::function<void()> body);
    ~Fiber();
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;

    /// Runs the body until it pauses or ends.
    void Resume();
    /// For the body: lets `Resume` return.
    void Pause();

    /// Whether the code that asks is the body's.
    bool IsInside() const { return inside_; }
    bool HasEnded() const { return ended_; }

private:
    struct Context {
        ucontext_t registers{};
        const void* stack = nullptr;
        std::size_t size = 0;
    };

    static void Enter();
    void Switch(Context& from, Context& to);

    std::function<void()> body_;
    void* stack_;
    Context own_;
    Context caller_;
    bool inside_ = false;
    bool ended_ = false;
};

}  // namespace hv::test
