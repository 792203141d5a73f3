/*
 * Draws a check box with an optional label and flips it when selected. The mark lives in checked_,
 * which painting reads; a bound variable is read once at construction and afterwards only written.
 * SetChecked stores both and asks for a repaint, while OnSelect adds the report to the parent.
 */
#include "ui/controls/check_button.h"

#include <algorithm>

#include "ui/controls/control_support.h"
#include "ui/metrics.h"

namespace hv {
namespace {

constexpr int kBoxSize = 13;
constexpr int kLabelGap = DialogScaleHalfX(6);
constexpr int kFocusWidth = 2;
// The focus frame reaches kFocusWidth beyond the box, so the margin has to include it.
constexpr int kInset = DialogScaleHalfX(2) + kFocusWidth;

}  // namespace

int CheckButtonWidth(std::string_view label, const Font& font) {
    // An empty label takes its gap with it, leaving just the box and the two margins.
    return (label.empty() ? 0 : kit::TextWidth(font, label) + kLabelGap) + kBoxSize + 2 * kInset;
}

int CheckButtonHeight(const Font& font) {
    return std::max(kBoxSize, kit::TextHeight(font)) + 2 * kInset;
}

TCheckButton::TCheckButton(int left, int top, int width, int command, std::string_view label, bool* bound)
    : TDrawnButton(Rect::At(left, top, width, CheckButtonHeight()), label, command),
      bound_(bound),
      checked_(bound && *bound) {
    Pen().SetFont(kNormalFont);
}

void TCheckButton::SetChecked(bool checked) {
    checked_ = checked;
    if (bound_) *bound_ = checked;
    Invalidate();
}

void TCheckButton::SetFramed(bool framed) {
    framed_ = framed;
    Invalidate();
}

void TCheckButton::OnSelect() {
    // The new state is stored before the report, so a parent that reads the bound variable in its
    // handler finds it up to date.
    SetChecked(!checked_);
    Update();  // The owner may answer with a box, behind which nothing is painted.
    ReportToParent(*this, Command());
}

void TCheckButton::Paint(const Rect& area) {
    TView::Paint(area);
    PENWORK& pen = Pen();
    if (framed_) {
        pen.DrawRect(LocalRect());
        pen.DrawSunkenBox(LocalRect().Shrunk(1));
    }
    const Rect box = Rect::At(kInset, (Height() - kBoxSize) / 2, kBoxSize, kBoxSize);
    DrawBox(box);

    // The frame surrounds the box only when there is no label; otherwise it moves to the text.
    Rect focus = box.Shrunk(-kFocusWidth);
    if (!Text().empty()) {
        // The label is centred on the box and may start above it: a text height of 16 gives -3 /
        // 2, one pixel higher.
        const Rect label = Rect::At(box.right + 1 + kLabelGap, box.top + (kBoxSize - pen.TextHeight()) / 2,
                                    pen.TextWidth(Text()), pen.TextHeight());
        pen.DrawText(label.left, label.top, Text());
        focus = {label.left - 2, label.top - 1, label.right + 2, label.bottom + 1};
    }
    if (IsCurrent()) pen.InvertFrame(focus);
}

void TCheckButton::DrawBox(const Rect& box) {
    PENWORK& pen = Pen();
    pen.FillRect(box, Colour::LightGray);
    pen.DrawSunkenBox(box, 1, true);
    const Rect inside = box.Shrunk(2);
    pen.FillRect(inside, IsEnabled() ? Colour::White : Colour::LightGray);
    if (!checked_) return;

    const Colour colour = IsEnabled() ? Colour::Black : Colour::DarkGray;
    const Rect cross = inside.Shrunk(1);
    // Each diagonal is drawn twice, one pixel apart, to thicken it. The first stroke stops a pixel
    // short of the right edge, so the second ends exactly on it.
    for (const int shift : {0, 1}) {
        pen.DrawLine(cross.left + shift, cross.top, cross.right - 1 + shift, cross.bottom, colour);
        pen.DrawLine(cross.left + shift, cross.bottom, cross.right - 1 + shift, cross.top, colour);
    }
}

}  // namespace hv
