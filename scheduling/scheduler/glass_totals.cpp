/*
 * Counts people per time slot and writes the numbers under the bars. SetScale must come before
 * Recount: it only stores the axis, grid and span end, while Recount builds counts_ from them and
 * invalidates. Paint then reads counts_ and the axis without counting again.
 */
#include "scheduling/scheduler/glass_totals.h"

#include <algorithm>

#include "core/services/messages.h"
#include "scheduling/scheduler/time_line.h"
#include "texts/scheduler.h"

namespace hv {
namespace {

constexpr int kSlotWithoutGrid = 8 * kMinutesPerHour;
constexpr int kFewestDigits = 2;
constexpr int kNumberPadding = 4;
constexpr int kLabelX = 5;
constexpr int kDividerY = TGlassTotals::kRowHeight + 2;
constexpr int kWorkY = 2;
constexpr int kBreakY = kDividerY + 1;

}  // namespace

int TotalsSlotMinutes(int needed, int gridMinutes) {
    const int grid = gridMinutes == 0 ? kSlotWithoutGrid : gridMinutes;
    // At least 1, as the loop divides by the slot. It tries each width in turn: needed 35 with a
    // grid of 30 passes over 36, 40, 45 and 48, which divide the day but do not fit the grid, and
    // ends at 60.
    int slot = std::max(needed, 1);
    while (slot < kMinutesPerDay && (kMinutesPerDay % slot != 0 || (slot % grid != 0 && grid % slot != 0)))
        ++slot;
    return slot;
}

TGlassTotals::TGlassTotals() {
    SetFlag(UF_SKIP_FOCUS);
    Pen().SetPalette(PAL_PANEL_ALT);
    Pen().SetFont(kNormalFont);
}

void TGlassTotals::SetScale(const TimeAxis& axis, int gridMinutes, TDateTime spanEnd) {
    axis_ = axis;
    gridMinutes_ = gridMinutes;
    spanEnd_ = spanEnd;
}

void TGlassTotals::Recount(const TShiftList& shifts) {
    std::size_t digits = kFewestDigits;
    // Wider slots can change the peak, so it is checked after each count. A peak of 120 has three
    // digits, more than the two allowed for at first, and so leads to a second count with room for
    // three.
    do {
        counts_ = Count(shifts, digits);
    } while (std::to_string(counts_.Peak()).size() > digits++);
    Invalidate();
}

TSlotCounts TGlassTotals::Count(const TShiftList& shifts, std::size_t digits) const {
    const int numberWidth = Pen().TextWidth(std::string(digits, '0')) + kNumberPadding;
    const int slot = TotalsSlotMinutes(PixelsToMinutes(axis_.zoomLevel, numberWidth), gridMinutes_);
    // Rounds up to the first slot start right of the row labels: with slots of 60, minute 125
    // becomes 180.
    const int first = MultipleAtOrBelow(axis_.XToMinutes(LabelWidth()) + slot - 1, slot);
    return {shifts, first, slot, (spanEnd_.TotalMinutes() - first) / slot};
}

int TGlassTotals::LabelWidth() const {
    return kLabelX + Pen().MaxTextWidth({Msg::AtWorkRow, Msg::OnBreakRow}) + 2;
}

void TGlassTotals::Paint(const Rect& area) {
    TView::Paint(area);
    PENWORK& pen = Pen();
    const Rect all = LocalRect();
    pen.DrawLine(0, 1, all.right, 1, Colour::White);
    pen.DrawLine(0, 1, 0, all.bottom, Colour::White);
    pen.DrawLine(0, kDividerY, all.right, kDividerY, Colour::DarkGray);
    pen.DrawText(kLabelX, kWorkY, MessageText(Msg::AtWorkRow));
    pen.DrawText(kLabelX, kBreakY, MessageText(Msg::OnBreakRow));

    // Runs to SlotCount() inclusive to draw the last slot's closing line. Each number stands left
    // of the line that ends its slot, so the first line has none.
    for (int slot = 0; slot <= counts_.SlotCount(); ++slot) {
        const int x = axis_.MinutesToX(counts_.SlotStart(slot));
        DrawTimeLine(pen, counts_.SlotStart(slot), x, 1, all.bottom);
        if (slot == 0) continue;
        for (const auto& [count, y] :
             {std::pair{counts_.AtWork(slot - 1), kWorkY}, std::pair{counts_.OnBreak(slot - 1), kBreakY}}) {
            const std::string number = std::to_string(count);
            pen.DrawText(x - 2 - pen.TextWidth(number), y, number);
        }
    }
    pen.DrawLine(0, 0, all.right, 0);
}

}  // namespace hv
