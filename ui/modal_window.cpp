/*
 * Runs a nested main loop for one window: `EndModal` queues an event, and the loop stops once
 * `Event` has seen it.
 */
#include "ui/modal_window.h"

#include <utility>

#include "ui/main_loop.h"
#include "ui/view_manager.h"

namespace hv {

THVModalWindow::THVModalWindow(const Rect& bounds) : TView(bounds) {
    SetName("HVMODAL");
    SetFlag(UF_MODAL);
    Pen().SetPalette(PAL_PANEL);
}

void THVModalWindow::EndModal() {
    // Only the first call posts, so a repeated close request queues no second event.
    if (!std::exchange(ended_, true)) Post({.type = EV_END_MODAL, .object = this});
}

EventType THVModalWindow::Event(const tKitEvent& event) {
    if (event.type == EV_END_MODAL) loopEnded_ = true;
    return TView::Event(event);
}

void RunModalWindow(THVModalWindow& window) {
    if (window.Bounds().TopLeft() == Point{}) window.CentreOnScreen();
    // Set up before `Open`, so an error there also closes the window.
    const ScopeExit close([&] { WindowManager().Close(window); });
    WindowManager().Open(window, kit::Modality::Modal);
    while (!window.loopEnded_ && window.IsCreated()) MainLoopTurn();
}

}  // namespace hv
