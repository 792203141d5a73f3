#pragma once

#include "scheduling/time_axis.h"
#include "ui/metrics.h"
#include "ui/view.h"

namespace hv {

struct tRulerMark;

/// The ruler above the time bars, with the minutes, hours and days of the span.
class TGlassScale : public TView {
public:
    static constexpr int kHeight = DialogScaleY(35);

    TGlassScale();

    /// The label of `shownDay` is blue and has the year.
    void Show(const TimeAxis& axis, DayNumber shownDay);

protected:
    void Paint(const Rect& area) override;

private:
    void DrawMarks(const tRulerMark& row, const Rect& area);
    void DrawTimeLabel(const std::string& label, int centre, int bottom);
    void DrawDayLabel(int day);

    TimeAxis axis_;
    DayNumber shownDay_ = kNoDay;
};

}  // namespace hv
