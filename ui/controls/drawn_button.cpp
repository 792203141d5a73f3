/*
 * Turns mouse and keyboard input into OnSelect, which derived buttons implement.
 */
#include "ui/controls/drawn_button.h"

namespace hv {

TDrawnButton::TDrawnButton(const Rect& bounds, std::string_view text, int command)
    : TView(bounds), text_(text), command_(command) {
    SetFlag(UF_TAB_STOP);
    SetFlag(UF_WANTS_IDLE, false);
    SetFlag(UF_WANTS_NOTIFY, false);
    AllowDoubleClicks(false);
    Pen().SetPalette(PAL_PANEL);
}

void TDrawnButton::OnMouseUp(const MouseEvent& mouse) {
    // Letting go outside the button cancels the click.
    if (IsEnabled() && LocalRect().Contains(mouse.point)) OnSelect();
}

bool TDrawnButton::OnKeyDown(const tKitEvent& event) {
    if (!event.IsKeyDown(Key::Space)) return false;
    // Repeats of a held space bar are consumed but select nothing, so a check box does not
    // flicker.
    if (!event.repeat) OnSelect();
    return true;
}

void TDrawnButton::OnCurrent(bool) {
    Invalidate();
}

}  // namespace hv
