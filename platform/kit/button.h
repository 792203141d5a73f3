#pragma once

#include <string>
#include <string_view>

#include "platform/kit/control.h"

namespace hv::kit {

/// What the three kinds of button share. "&" in a text marks the letter that works it with Alt.
class Button : public Control {
public:
    void SetText(std::string_view text);
    std::string Text() const;
    /// Works the button as a click does, unless it is disabled. `OnSelect` follows from the queue.
    void Click();
    /// The key that works it with Alt, or `Key::None`.
    Key Mnemonic() const;
    /// The width that shows the text in full.
    int NaturalWidth() const;

protected:
    Button(std::unique_ptr<Native> native, const Rect& bounds, std::string_view text);
};

/// A push button. Enter clicks it while it has the focus.
class PushButton : public Button {
public:
    PushButton(const Rect& bounds, std::string_view text);

    /// Shows a picture, and another one while disabled (if that is empty, the first is grayed).
    void SetBitmap(const Bitmap& normal, const Bitmap& disabled = {});
    /// A default button has a heavy outline and is clicked by an Enter that nothing else takes.
    void SetDefault(bool isDefault);
    bool IsDefault() const;
    /// Whether the user is holding the button down.
    bool IsHeld() const;
    /// Shows the button pressed, or released again.
    void SetPressedLook(bool pressed);

protected:
    bool OnKeyDown(const tKitEvent& event) override;
};

/// A check box. A click flips it.
class CheckBox : public Button {
public:
    CheckBox(const Rect& bounds, std::string_view text);

    bool IsChecked() const;
    void SetChecked(bool checked);
};

/// One of the radio buttons of a parent window. A click checks it and unchecks the others, and Tab stops only
/// at the checked one, if there is one.
class RadioButton : public Button {
public:
    RadioButton(const Rect& bounds, std::string_view text);

    EventType Event(const tKitEvent& event) override;
    bool IsTabStop() const override;

    bool IsChecked() const;
    /// Sets this button's mark only.
    void SetChecked(bool checked);
};

}  // namespace hv::kit
