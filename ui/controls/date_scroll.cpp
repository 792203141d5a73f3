#include "ui/controls/date_scroll.h"

#include "core/services/date_time.h"
#include "ui/metrics.h"

namespace hv {

// It starts on a day whose text is as wide as any.
TDateScroll::TDateScroll() : day_(TDateTime::FromDate(11, 24, 1993).Day()) {
    SetFlag(UF_SKIP_FOCUS);
    Pen().SetPalette(PAL_TAB);
    Pen().SetFont(kNormalFont);
    SizeTo(Pen().PaddedTextWidth(DateText()) + 10, metrics::kFieldHeight);
}

void TDateScroll::SetDay(DayNumber day) {
    day_ = day;
    Invalidate();
}

void TDateScroll::Paint(const Rect& area) {
    TView::Paint(area);
    Pen().SetForeground(Colour::Blue);
    Pen().DrawSunkenLabel(LocalRect(), DateText(), Alignment::Centre);
}

std::string TDateScroll::DateText() const {
    return TDateTime(day_, 0).Format(DTF_LONG_DATE);
}

}  // namespace hv
