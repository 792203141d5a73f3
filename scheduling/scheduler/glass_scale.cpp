/*
 * Draws a ruler from a table of marks, so the look of a zoom level is changed in the table and not
 * in the drawing code. Show only stores the axis and the chosen day and invalidates; all positions
 * are worked out anew in Paint. Paint draws the day labels first, then has DrawMarks go through
 * the rows of the current zoom level. DrawMarks sends ticks to DrawTimeLine, and passes the text
 * from LabelOf to DrawTimeLabel.
 */
#include "scheduling/scheduler/glass_scale.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/services/config.h"
#include "core/services/text_utils.h"
#include "scheduling/scheduler/time_line.h"

namespace hv {

/// One row of ticks or labels.
struct tRulerMark {
    enum Kind : std::uint8_t { Tick, Minute, Hour, HourAndMinute };

    Kind kind;
    int step;    ///< Minutes between marks.
    int skip;    ///< Every so many marks, one is left to a coarser row; 0 for none.
    int height;  ///< A tick's length, or how far a label stands above the ruler's foot.
};

namespace {

constexpr int kDayLabelY = 3;
constexpr int kDayLabelMargin = 3;
constexpr int kMidnightLineTop = 2;
constexpr int kMidnightLineFoot = 21;

const std::vector<tRulerMark>& MarksOf(int zoomLevel) {
    using enum tRulerMark::Kind;
    // Indexed by zoom level, finest first. Where a row skips, step times skip must be the step of
    // another row of that level, or those marks would be missing: at level 0 the 15-minute labels
    // skip every second one, and the 30-minute row writes these. At the last level the 720-minute
    // marks have a label but no tick.
    static const std::array<std::vector<tRulerMark>, kZoomLevels> kMarks{{
        {{Minute, 15, 2, 4}, {HourAndMinute, 30, 0, 5}, {Tick, 1, 5, 3}, {Tick, 5, 3, 4}, {Tick, 15, 0, 7}},
        {{Minute, 15, 2, 4}, {HourAndMinute, 30, 0, 5}, {Tick, 1, 5, 3}, {Tick, 5, 0, 5}},
        {{Minute, 30, 2, 4}, {HourAndMinute, 60, 0, 5}, {Tick, 5, 3, 3}, {Tick, 15, 0, 4}},
        {{HourAndMinute, 60, 0, 5}, {Tick, 5, 3, 3}, {Tick, 15, 2, 4}, {Tick, 30, 0, 5}},
        {{Hour, 60, 0, 5}, {Tick, 15, 2, 4}, {Tick, 30, 2, 5}, {Tick, 60, 0, 6}},
        {{Hour, 120, 0, 5}, {Tick, 30, 2, 4}, {Tick, 60, 0, 6}},
        {{Hour, 240, 0, 5}, {Tick, 30, 2, 3}, {Tick, 60, 4, 4}, {Tick, 240, 0, 5}},
        {{Hour, 720, 0, 5}, {Tick, 60, 4, 3}, {Tick, 240, 3, 4}},
    }};
    return kMarks.at(zoomLevel);
}

// Hour 15 with the 12-hour clock gives "3" for Hour and "3:30p" for HourAndMinute at half past.
// Plain hours get their letter at 0, 6, 12 and 18 only.
std::string LabelOf(tRulerMark::Kind kind, int totalMinutes) {
    const int minuteOfDay = TDateTime::FromMinutes(totalMinutes).Minute();
    const int hour = minuteOfDay / kMinutesPerHour;
    std::string minute = FormatNumber(minuteOfDay % kMinutesPerHour, 2);
    if (kind == tRulerMark::Minute) return minute;

    const std::string minutes = kind == tRulerMark::HourAndMinute ? ":" + minute : "";
    if (Config().prefs.clock24) return FormatNumber(hour, 2) + minutes;
    const bool lettered = kind == tRulerMark::HourAndMinute || hour % 6 == 0;
    const char* letter = hour < 12 ? "a" : "p";
    // Maps 0 and 12 to 12, and 13 to 1: (13 + 11) % 12 + 1.
    return std::to_string((hour + 11) % 12 + 1) + minutes + (lettered ? letter : "");
}

}  // namespace

TGlassScale::TGlassScale() {
    SetFlag(UF_SKIP_FOCUS);
    Pen().SetPalette(PAL_PANEL_ALT);
    Pen().SetFont(kNormalFont);
}

void TGlassScale::Show(const TimeAxis& axis, DayNumber shownDay) {
    axis_ = axis;
    shownDay_ = shownDay;
    Invalidate();
}

void TGlassScale::Paint(const Rect& area) {
    TView::Paint(area);
    const Rect all = LocalRect();
    Pen().DrawLine(0, 0, all.right, 0);
    Pen().DrawLine(0, 1, all.right, 1, Colour::White);
    Pen().DrawLine(0, all.bottom - 1, all.right, all.bottom - 1, Colour::DarkGray);

    const int lastDay = TDateTime::FromMinutes(axis_.XToMinutes(all.right)).Day();
    for (int day = TDateTime::FromMinutes(axis_.leftEdge).Day(); day <= lastDay; ++day) DrawDayLabel(day);
    for (const tRulerMark& row : MarksOf(axis_.zoomLevel)) DrawMarks(row, area);
    Pen().DrawLine(0, all.bottom, all.right, all.bottom);
}

void TGlassScale::DrawMarks(const tRulerMark& row, const Rect& area) {
    const int foot = Height() - 1;
    // Goes one step past the area, since a label centred to the right of it can still reach into
    // it. The loop likewise starts at or before the left edge.
    const int last = axis_.XToMinutes(area.right) + row.step;
    for (int time = MultipleAtOrBelow(axis_.XToMinutes(area.left), row.step); time <= last;
         time += row.step) {
        // Marks are multiples of the step in absolute minutes, not counted from the left edge, so
        // they keep their clock times while the view scrolls.
        if (row.skip != 0 && time % (row.step * row.skip) == 0) continue;
        const int x = axis_.MinutesToX(time);
        if (row.kind == tRulerMark::Tick) {
            DrawTimeLine(Pen(), time, x, foot - row.height, foot);
        } else {
            DrawTimeLabel(LabelOf(row.kind, time), x, foot - row.height);
        }
    }
}

/// A label that the ruler's edge would cut is left out: what remained of "12" would read as another hour.
void TGlassScale::DrawTimeLabel(const std::string& label, int centre, int bottom) {
    const int width = Pen().TextWidth(label);
    const int left = centre - width / 2 + 1;
    if (left >= 0 && left + width <= Width()) Pen().DrawText(left, bottom - Pen().TextHeight(), label);
}

/// The label stands over the day's noon. It moves to stay in view, but never out of its day.
void TGlassScale::DrawDayLabel(int day) {
    const int midnight = day * kMinutesPerDay;
    const int dayLeft = axis_.MinutesToX(midnight);
    const int dayRight = axis_.MinutesToX(midnight + kMinutesPerDay);
    DrawTimeLine(Pen(), midnight, dayLeft, kMidnightLineTop, Height() - 1 - kMidnightLineFoot);

    const std::string text =
        TDateTime(day, 0).Format(day == shownDay_ ? DTF_LONG_DATE : DTF_LONG_DATE_NO_YEAR);
    const int width = Pen().TextWidth(text) + 2 * kDayLabelMargin;
    // The first clamp keeps the label in the window, the second in its day, and the second wins.
    // With a label 120 wide and a day that ends at x = 80, the first gives 0 and the second -40,
    // so the label slides out on the left ahead of the next day's.
    int x = std::max(std::min((dayLeft + dayRight - width) / 2, Width() - width), 0);
    x = std::max(std::min(x, dayRight - width), dayLeft);

    const auto colours = Pen().SavePalette();
    if (day == shownDay_) Pen().SetForeground(Colour::Blue);
    Pen().DrawText(x + kDayLabelMargin, kDayLabelY, text);
}

}  // namespace hv
