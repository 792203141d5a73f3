/*
 * Fits the name to the label when it is set, so that painting just draws the stored text.
 */
#include "people/window/name_scroll.h"

#include "core/db/name_data.h"
#include "ui/metrics.h"

namespace hv {
namespace {

constexpr int kWidth = DialogScaleX(160);
constexpr int kTextWidth = kWidth - metrics::kTextMargin;

}  // namespace

TNameScroll::TNameScroll(int left, int top) : TView(Rect::At(left, top, kWidth, metrics::kControlHeight)) {
    Pen().SetPalette(PAL_TAB);
    SetFlag(UF_SKIP_FOCUS);
}

void TNameScroll::ShowName(const tNameData& name) {
    text_ = name.FullName();
    // The last name goes through FitText as well, since it can be too wide for the label even by
    // itself.
    if (Pen().TextWidth(text_) > kTextWidth) text_ = Pen().FitText(kTextWidth, name.lastName);
    Invalidate();
}

void TNameScroll::Paint(const Rect& area) {
    TView::Paint(area);
    Pen().DrawSunkenLabel(Pen().DrawArea(), text_, Alignment::Centre);
}

}  // namespace hv
