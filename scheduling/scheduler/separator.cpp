/*
 * Draws the bar and reports its movement through two callbacks: first the press, then, for each
 * drag, the whole distance since that press.
 */
#include "scheduling/scheduler/separator.h"

namespace hv {

TSeparator::TSeparator(std::function<void()> pressed, std::function<void(int)> dragged)
    : pressed_(std::move(pressed)), dragged_(std::move(dragged)) {
    SetFlag(UF_SKIP_FOCUS);
    SetMouseImage(MouseImage::SizeVertical);
    AllowDoubleClicks(false);
}

void TSeparator::Paint(const Rect& area) {
    using enum Colour;
    int y = 0;
    for (const Colour colour : {Black, White, LightGray, DarkGray, Black}) {
        Pen().DrawLine(area.left, y, area.right, y, colour);
        ++y;
    }
}

void TSeparator::OnMouseDown(const MouseEvent& mouse) {
    pressY_ = ParentY(mouse);
    pressed_();
}

void TSeparator::OnMouseDrag(const MouseEvent& mouse) {
    // Positive is up: pressed at 200 and now at 185 gives 15.
    dragged_(pressY_ - ParentY(mouse));
}

}  // namespace hv
