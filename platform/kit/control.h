#pragma once

#include <functional>

#include "platform/kit/font.h"
#include "platform/kit/object.h"

namespace hv::kit {

/// A standard control, drawn and worked by the window system. What the user does with it reaches its handlers
/// from the program's own loop, so they may raise errors, run modal windows or remove the control. Setting a
/// value from code calls no handler. An `Event` override that takes a mouse message keeps it from the
/// control.
class Control : public Object {
public:
    EventType Event(const tKitEvent& event) override;

    void SetFont(const Font& font);
    /// Sets what the base `OnSelect` does.
    void SetAction(std::function<void()> action) { action_ = std::move(action); }

protected:
    Control(std::unique_ptr<Native> native, const Rect& bounds);

    /// The user clicked the button or chose an item; the control already shows its new value.
    virtual void OnSelect();

private:
    std::function<void()> action_;
};

}  // namespace hv::kit
