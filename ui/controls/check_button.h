#pragma once

#include "ui/controls/drawn_button.h"

namespace hv {

/// The size that a check button needs. The label may be empty.
int CheckButtonWidth(std::string_view label, const Font& font = kNormalFont);
int CheckButtonHeight(const Font& font = kNormalFont);

/// A check box with an optional label. A click flips it, updates the bound variable and then gives its
/// command value to its parent's `ControlCommand`. Its painter holds the background colour and the label's
/// font.
class TCheckButton : public TDrawnButton {
public:
    /// `bound` may be null; else it gives the first state, and must outlive the button.
    TCheckButton(int left, int top, int width, int command, std::string_view label, bool* bound = nullptr);

    bool IsChecked() const { return checked_; }

    /// Sets the mark and the bound variable, and sends nothing.
    void SetChecked(bool checked);

    /// Draws the button inside an outlined sunken box.
    void SetFramed(bool framed);

protected:
    void OnSelect() override;
    void Paint(const Rect& area) override;

private:
    void DrawBox(const Rect& box);

    bool* bound_;
    bool checked_;
    bool framed_ = false;
};

}  // namespace hv
