#pragma once

#include "ui/view.h"

namespace hv {

/// A light gray top-level window that `RunModalWindow` runs. Its bounds are those of its inside. It is not
/// used again after it has ended.
class THVModalWindow : public TView {
public:
    explicit THVModalWindow(const Rect& bounds = {});

    /// What the close box does. The base ends the window.
    virtual void Close() { EndModal(); }
    /// Ends `RunModalWindow` after the events that are waiting.
    void EndModal();
    bool HasEnded() const { return ended_; }

    EventType Event(const tKitEvent& event) override;

protected:
    void OnCloseRequest() override { Close(); }

private:
    friend void RunModalWindow(THVModalWindow& window);

    bool ended_ = false;
    bool loopEnded_ = false;
};

/// Shows the window (centred, unless it was placed) and runs the main loop until it ends; the other windows
/// get no input meanwhile. An exit request waits for the outer loop. The window is taken off the screen also
/// when an error passes through.
void RunModalWindow(THVModalWindow& window);

}  // namespace hv
