#pragma once

#include "platform/kit/application.h"
#include "tests/support/core_fixture.h"
#include "tests/support/driver/input.h"
#include "ui/main_loop.h"
#include "ui/view.h"
#include "ui/view_manager.h"

namespace hv::test {

/// Runs the main loop until it would wait.
void Settle();
/// Runs it for a time, so that timers fire.
void RunFor(int milliseconds);

// As their namesakes in `send`, but the program has reacted in full when they return.
void Click(const kit::Object& object);
void Click(const kit::Object& object, Point point, Modifiers modifiers = {});
void DoubleClick(const kit::Object& object, Point point);
void Drag(const kit::Object& object, Point from, Point to, Modifiers modifiers = {});
void PressKey(Key key, Modifiers modifiers = {});
void Type(std::string_view text);

/// The kit without a screen, a window manager and the main loop. Change notes go through the event queue.
class UiEnvironment {
public:
    /// Makes and opens a top-level window, which lives until the end of the test.
    template <typename Window = TView, typename... Args>
    Window& Show(Args&&... args) {
        Window& window = manager.Add(std::make_unique<Window>(std::forward<Args>(args)...));
        Settle();
        return window;
    }

private:
    struct Offscreen {
        Offscreen() { UseOffscreenPlatform(); }
    } offscreen_;
    kit::Application application_;

public:
    TMainLoop loop;
    TViewManager manager;
};

/// For views: boxes are answered by the scripted `prompter`.
class UiFixture : public CoreFixture, public UiEnvironment {};

}  // namespace hv::test
