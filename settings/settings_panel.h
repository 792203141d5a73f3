#pragma once

#include <string>

#include "ui/controls/gray_btn_view.h"

namespace hv {

/// A framed panel of a Settings card, with a caption over a groove.
class TSettingsPanel : public TGrayBtnView {
public:
    static constexpr int kCaptionHeight = 22;

    TSettingsPanel(const Rect& bounds, std::string caption);

protected:
    void SetCaption(std::string caption);
    /// The room under the caption.
    Rect Body() const { return {1, kCaptionHeight, Width() - 2, Height() - 2}; }
    /// The top of something of a height that stands in the middle of that room.
    int CentredTop(int height) const { return kCaptionHeight + (Body().Height() - height) / 2; }

    /// Leaves the pen ready for labels: the plain font, and gray while the panel is disabled.
    void Paint(const Rect& area) override;

private:
    std::string caption_;
};

}  // namespace hv
