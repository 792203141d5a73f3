#pragma once

#include <string_view>

#include "ui/controls/button.h"
#include "ui/grid/table_header.h"
#include "ui/modal_window.h"

namespace hv {

/// A small dialog of one grid over two buttons. The accepting button is the default one while it is enabled
/// and Cancel does not have the focus; Escape cancels.
class TGridDialog : public THVModalWindow {
public:
    struct ButtonSpec {
        std::string_view text;
        int command;
    };

    void EnableOk(bool enabled);
    /// Acts as a click on the accepting button.
    void PressOk() { ok_->Press(); }

    void ControlCommand(int value, kit::Object* control) override;

protected:
    explicit TGridDialog(std::string_view title);

    /// Completes the dialog: places the grid, adds the buttons under it and takes the size that they need.
    void Arrange(TTableHeader& table, int shownRows, ButtonSpec ok, ButtonSpec cancel);
    TButton& CancelButton() const { return *cancel_; }

    /// The accepting button was pressed, and the dialog has not ended yet.
    virtual void Ok() = 0;

    void Paint(const Rect& area) override;
    void OnEscapeKey() override { cancel_->Press(); }
    void OnButtonFocus(kit::Object& button, bool gained) override;

private:
    TButton* ok_ = nullptr;
    TButton* cancel_ = nullptr;
};

}  // namespace hv
