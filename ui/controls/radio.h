#pragma once

#include <string_view>

#include "platform/kit/button.h"
#include "ui/kit_types.h"

namespace hv {

/// A radio button of a group that has a panel of its own. Every click, also on the checked one, gives its
/// command value to the `ControlCommand` of the panel's parent. Arrow keys move the focus around the group.
class TRadio : public kit::RadioButton {
public:
    TRadio(int left, int top, int width, std::string_view text, int command);

    int Command() const { return command_; }

    /// These change this button only, and send nothing.
    void Check() { SetChecked(true); }
    void Uncheck() { SetChecked(false); }

protected:
    void OnSelect() override;
    bool OnMoveKey(const tKitEvent& event) override;

private:
    int command_;
};

/// A radio button that reports to its own parent.
class TRadio2 : public TRadio {
public:
    using TRadio::TRadio;

protected:
    void OnSelect() override;
};

}  // namespace hv
