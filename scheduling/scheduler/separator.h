#pragma once

#include <functional>

#include "ui/view.h"

namespace hv {

/// The bar between the Scheduler's two panes, which the user drags up and down.
class TSeparator : public TView {
public:
    static constexpr int kHeight = 5;

    /// `dragged` is told how many pixels the mouse is above where it was pressed.
    TSeparator(std::function<void()> pressed, std::function<void(int)> dragged);

protected:
    void Paint(const Rect& area) override;
    void OnMouseDown(const MouseEvent& mouse) override;
    void OnMouseDrag(const MouseEvent& mouse) override;

private:
    /// The bar moves with the mouse, so the mouse is measured in the parent.
    int ParentY(const MouseEvent& mouse) const { return Bounds().top + mouse.point.y; }

    std::function<void()> pressed_;
    std::function<void(int)> dragged_;
    int pressY_ = 0;
};

}  // namespace hv
