#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/services/prompts.h"
#include "platform/kit/button.h"
#include "platform/kit/window.h"
#include "ui/boxes/format_string.h"

namespace hv {

/// The window of a message box: a title, a body in the layout language and a row of buttons, centred on the
/// screen. Only a button, Enter or Escape ends it.
class TMSWDialog : public kit::Window {
public:
    /// Lays the box out. Values that do not match the controls of the body are an internal error.
    explicit TMSWDialog(MessageBox contents);

    /// Shows the box until a button is pressed, puts the typed texts into the values, and returns the
    /// button's result. A check box changes its value at once.
    int Run();

    /// The front one of the message and progress boxes that are open, or null.
    static TMSWDialog* Current();

    const std::string& TitleText() const { return title_; }

    /// The body in its place in the window.
    const TFormatString& Body() const { return body_; }

    /// The buttons, and the edit fields and check boxes, in the order of `Contents`.
    const std::vector<kit::PushButton*>& Buttons() const { return buttons_; }
    const std::vector<kit::Control*>& Controls() const { return controls_; }

    bool WasPressed() const { return pressed_.has_value(); }

protected:
    /// Draws a text in a box with a style's font, colour and alignment.
    void DrawStyled(const Rect& box, std::string_view text, const FormatStyle& style);

    void Render(const Rect& area) override;
    void OnActivate() override;
    bool OnKeyDown(const tKitEvent& event) override;
    bool OnMoveKey(const tKitEvent& event) override;
    void OnCloseRequest() override;

private:
    int ButtonWidth() const;
    void CreateControls(const TFormatString& layout);
    void CreateButtons();
    void ReadControls() const;
    void Press(int index);

    MessageBox contents_;
    std::string title_;
    TFormatString body_;
    std::vector<kit::PushButton*> buttons_;
    std::vector<kit::Control*> controls_;
    std::optional<int> pressed_;
};

}  // namespace hv
