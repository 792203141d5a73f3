#include "settings/settings_panel.h"

namespace hv {

TSettingsPanel::TSettingsPanel(const Rect& bounds, std::string caption)
    : TGrayBtnView(bounds), caption_(std::move(caption)) {
    Pen().SetFont(kNormalFont);
}

void TSettingsPanel::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Invalidate();
}

void TSettingsPanel::Paint(const Rect& area) {
    TView::Paint(area);
    PENWORK& pen = Pen();
    const int right = Width() - 3;
    pen.DrawEtchedBox(LocalRect());
    pen.DrawLine(2, kCaptionHeight - 2, right, kCaptionHeight - 2, Colour::DarkGray);
    pen.DrawLine(2, kCaptionHeight - 1, right, kCaptionHeight - 1, Colour::White);
    if (!IsEnabled()) pen.SetForeground(Colour::DarkGray);
    const auto bold = pen.UseFont(kBoldFont);
    pen.DrawTextIn({2, 2, right, kCaptionHeight - 3}, caption_, Alignment::Centre);
}

}  // namespace hv
