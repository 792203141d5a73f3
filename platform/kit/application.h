#pragma once

#include <memory>

namespace hv::kit {

/// The connection to the window system, with the program's style, colours and font. One must exist before
/// any other part of the kit is used, and outlive every object.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static bool Exists();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace hv::kit
