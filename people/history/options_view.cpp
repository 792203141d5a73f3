/*
 * Draws the pane and lays out its code menu above two radio buttons. The controls sit at fixed
 * heights, each counted from the one above, and their commands go straight on to the parent, which
 * has to act on them.
 */
#include "people/history/options_view.h"

#include "core/services/messages.h"
#include "texts/people_window.h"
#include "ui/controls/control_support.h"
#include "ui/controls/label_menu.h"
#include "ui/controls/radio.h"

namespace hv {
namespace {

constexpr int kCaptionHeight = metrics::kLabelHeight + 4;
constexpr int kMenuTop = kCaptionHeight + 7;
constexpr int kRadioTop = kMenuTop + metrics::kComboHeight + 5;

}  // namespace

TOptionsView::TOptionsView(int width, MessageId caption, LabelKind codes)
    : TView(Rect::At(0, 0, width, kHeight)), caption_(caption) {
    Pen().SetPalette(PAL_PANEL);
    Pen().SetFont(kNormalFont);
    SetFrame(Relief::Sunken, FRAME_ALL);
    code_ = &Add<TLabelMenu>((width - metrics::kNameListWidth) / 2, kMenuTop, codes, kCode, WithAll::No,
                             kNoCode, metrics::kNameListWidth);

    const int radioWidth = Pen().MaxTextWidth({Msg::WholeDay, Msg::HalfDay}) + DialogScaleX(24);
    // The space left is shared by three equal gaps: with a width of 200 and buttons of 70, the gap
    // is 20 and the buttons start at 20 and 110.
    const int gap = (width - 2 * radioWidth) / 3;
    wholeDay_ = &Add<TRadio>(gap, kRadioTop, radioWidth, MessageText(Msg::WholeDay), kWholeDay);
    halfDay_ = &Add<TRadio>(2 * gap + radioWidth, kRadioTop, radioWidth, MessageText(Msg::HalfDay), kHalfDay);
    ChooseWholeDay();
}

void TOptionsView::ChooseWholeDay() {
    // Both buttons are set, so the result does not depend on which was checked before.
    wholeDay_->Check();
    halfDay_->Uncheck();
}

void TOptionsView::ControlCommand(int value, kit::Object* /*control*/) {
    ReportToParent(*this, value);
}

void TOptionsView::Paint(const Rect& area) {
    TView::Paint(area);
    const Rect inside = Pen().DrawArea();
    Pen().DrawTextIn({0, 0, inside.right, kCaptionHeight}, MessageText(caption_), Alignment::Centre);
    Pen().DrawLine(0, kCaptionHeight, inside.right, kCaptionHeight, Colour::Black);
    Pen().DrawLine(0, kCaptionHeight + 1, inside.right, kCaptionHeight + 1, Colour::White);
    Pen().DrawRect(inside);
}

}  // namespace hv
