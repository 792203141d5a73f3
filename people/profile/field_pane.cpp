/*
 * Gives the panes of the card their common frame, row geometry and captions, and passes events of
 * their controls on to the parent. AddField, used by the derived panes, records each field and its
 * caption; AcceptTexts, ShowTexts and Paint then run through those records.
 */
#include "people/profile/field_pane.h"

#include "core/services/messages.h"
#include "ui/controls/control_support.h"

namespace hv {
namespace {

constexpr int kCaptionHeight = TFieldPane::kRowHeight - metrics::kControlHeight;
constexpr int kCaptionIndent = 4;

}  // namespace

TFieldPane::TFieldPane(Point corner, int width) : TView(Rect::At(corner, {width, kHeight})) {
    Pen().SetPalette(PAL_PANEL);
    Pen().SetFont(kNormalFont);
    SetFrame(Relief::Sunken, FRAME_ALL);
}

Rect TFieldPane::Slot(int row, int left, int right) {
    // The 1 steps over the frame. A slot from 0 to 110 covers pixels 1 to 110, and one that starts
    // at 110 begins at 111, so neighbours meet without a gap.
    return Rect::At(1 + left, 1 + row * kRowHeight + kCaptionHeight, right - left, metrics::kControlHeight);
}

void TFieldPane::AddCaption(MessageId caption, const Rect& slot) {
    const Rect box{slot.left + kCaptionIndent, slot.top - kCaptionHeight, slot.right, slot.top - 1};
    captions_.push_back({caption, Pen().RemoveMargins(box)});
}

void TFieldPane::AcceptTexts() {
    for (TString* field : fields_) field->AcceptText();
}

void TFieldPane::ShowTexts() {
    for (TString* field : fields_) field->ReapplyText();
}

void TFieldPane::ControlCommand(int value, kit::Object* /*control*/) {
    ReportToParent(*this, value);
}

void TFieldPane::StringLostFocus(int id) {
    // The id is that of the field, which is its caption's number, and is passed on unchanged. A
    // pane without a parent drops the event.
    if (Parent()) Parent()->Event({.type = EV_STRING_LOST_FOCUS, .code = id});
}

void TFieldPane::Paint(const Rect& area) {
    TView::Paint(area);
    for (const Caption& caption : captions_) Pen().DrawTextIn(caption.box, MessageText(caption.text));
}

}  // namespace hv
