#pragma once

#include <vector>

#include "ui/view.h"

namespace hv {

class TButton;
class THVMenu;

/// The strip of picture buttons under the menu bar. It never takes the focus, and hands each click to its
/// parent as a control command whose value is the button's command.
class TToolBar : public TView {
public:
    TToolBar();

    void ControlCommand(int value, kit::Object* control) override;

    /// Makes Cut, Copy, Paste and Undo follow their items.
    void Refresh(THVMenu& menu);

protected:
    void OnSize() override;
    void Paint(const Rect& area) override;

private:
    std::vector<TButton*> buttons_;
};

}  // namespace hv
