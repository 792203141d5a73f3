#pragma once

#include <string>
#include <string_view>

#include "ui/view.h"

namespace hv {

/// The base of the buttons that the program draws itself: a text, a command value, a click or the space bar.
class TDrawnButton : public TView {
public:
    const std::string& Text() const { return text_; }
    int Command() const { return command_; }

protected:
    TDrawnButton(const Rect& bounds, std::string_view text, int command);

    /// The user clicked the button.
    virtual void OnSelect() = 0;

    void OnMouseUp(const MouseEvent& mouse) override;
    bool OnKeyDown(const tKitEvent& event) override;
    void OnCurrent(bool current) override;

private:
    std::string text_;
    int command_;
};

}  // namespace hv
