#pragma once

#include "platform/kit/font.h"
#include "reports/richtext/rtf.h"
#include "ui/view.h"

namespace hv {

/// The pages of a report on the screen, one under the other: a view, and a device for rich text. The screen's
/// fonts are larger than the printer's, so the columns are wider and the pages break elsewhere.
class TPreview : public TRTFWindow, public TView {
public:
    /// `widthFactor` stretches the columns, per mille.
    TPreview(const tReportHeading& heading, int widthFactor);

    TRTF& Engine() { return engine_; }

    /// Where the view stands and how far it can go: in lines down, and in pixels across.
    kit::tScrollData VerticalRange() const;
    kit::tScrollData HorizontalRange() const;
    void ScrollTo(int left, int line);

    int PageLength() const override;
    int LineWidth() const override;
    void SelectFont(int slot) override;
    int LineHeight() const override;
    int Descent() const override;
    int TextWidth(std::string_view text) const override;
    void DrawText(int x, DocumentY baseline, std::string_view text) override;
    void DrawRule(int left, int right, DocumentY y, int thickness) override;
    void HeaderDone(int page) override;

protected:
    void Paint(const Rect& area) override;

private:
    int ViewX(int x) const;
    int ViewY(DocumentY y) const;

    int left_ = 0;
    int line_ = 0;
    TRTF engine_;
};

}  // namespace hv
