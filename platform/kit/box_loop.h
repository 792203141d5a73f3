#pragma once

#include "platform/kit/window.h"

namespace hv::kit {

/// Shows a window as a message or progress box for as long as it lives. A box may open in the middle of a
/// change, so nothing else runs meanwhile: the event queue is held, other windows are not painted and get no
/// input, and they keep their focus and the active window. The box itself gets its input, timers and
/// painting, with no shortcuts, leave queries or idle turns. Needs a window manager.
class BoxLoop {
public:
    explicit BoxLoop(Window& box);
    ~BoxLoop();
    BoxLoop(const BoxLoop&) = delete;
    BoxLoop& operator=(const BoxLoop&) = delete;

    /// Serves the box's next event, waiting for it: `while (!answered) loop.Turn();`.
    void Turn();
    /// Serves all that waits for the box and brings it up to date on the screen, without waiting.
    void Poll();

private:
    bool ServeNext();
    void KeepPicture();

    Window& box_;
    bool polled_ = false;
};

}  // namespace hv::kit
