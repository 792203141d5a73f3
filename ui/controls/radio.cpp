/*
 * Sends the clicks of radio buttons, either past the button's panel to the view above it or
 * straight to the parent.
 */
#include "ui/controls/radio.h"

#include "ui/controls/control_support.h"
#include "ui/metrics.h"
#include "ui/view.h"

namespace hv {

TRadio::TRadio(int left, int top, int width, std::string_view text, int command)
    : RadioButton({left, top, left + width - 1, top + metrics::kRadioHeight}, text), command_(command) {}

void TRadio::OnSelect() {
    // A button whose panel is not yet in a parent sends nothing.
    if (Parent() && Parent()->Parent()) SendControlCommand(*Parent()->Parent(), command_, this);
}

bool TRadio::OnMoveKey(const tKitEvent& event) {
    return MoveFocusAmong<kit::Button>(*this, event.key);
}

void TRadio2::OnSelect() {
    ReportToParent(*this, Command());
}

}  // namespace hv
