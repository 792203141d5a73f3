/*
 * Shows a day's or a week's totals as a row of spread-out texts. `SetTotals` stores a whole week
 * and the index of one day in it, so `SetPeriod` can switch between them without new data.
 */
#include "scheduling/scheduler/summary.h"

#include <algorithm>

#include "core/services/text_utils.h"

namespace hv {
namespace {

constexpr int kMargin = 2;
constexpr int kLeastGap = 8;

std::string HoursText(int minutes, int width) {
    // Minutes become hours with two decimals: 450 gives 7.50.
    return FormatReal(static_cast<double>(minutes) / kMinutesPerHour, width, 2);
}

std::string DateText(const std::string& period, int day) {
    constexpr std::size_t kWidth = 8;
    const std::string date = TDateTime(day, 0).Format(DTF_DATE);
    // Pads the date to eight characters. The `min` keeps the unsigned subtraction from wrapping
    // round on a longer one.
    return " " + period + " " + std::string(kWidth - std::min(date.size(), kWidth), ' ') + date;
}

std::string ShiftsText(int count) {
    return "Schedules " + FormatNumber(count, 4, ' ');
}

std::string TotalText(int minutes) {
    return "Total Hours " + HoursText(minutes, 8);
}

}  // namespace

TSummary::TSummary(TotalsPeriod period) : period_(period) {
    SetFlag(UF_SKIP_FOCUS);
    SetFrame(Relief::Sunken, FRAME_NO_TOP);
    Pen().SetPalette(PAL_PANEL_ALT);
    Pen().SetFont(kNormalFont);
}

void TSummary::SetPeriod(TotalsPeriod period) {
    period_ = period;
    Invalidate();
}

void TSummary::SetTotals(const tHoursData& week, DayNumber day) {
    week_ = week;
    // Counts from the start of the week, so its fourth day gives 3. A day outside the week makes
    // `at` throw in `Texts`.
    dayIndex_ = day - week.weekStart;
    Invalidate();
}

std::vector<std::string> TSummary::Texts() const {
    if (period_ == TotalsPeriod::Day)
        return {DateText("Day", week_.weekStart + dayIndex_), ShiftsText(week_.dayCounts.at(dayIndex_)),
                TotalText(week_.dayMinutes.at(dayIndex_))};
    return {DateText("Week", week_.weekStart), ShiftsText(week_.shiftCount),
            "Overtime " + HoursText(week_.overtime, 7), TotalText(week_.weekMinutes)};
}

void TSummary::Paint(const Rect& area) {
    TView::Paint(area);
    const std::vector<std::string> texts = Texts();
    int spare = Pen().DrawWidth() - 1 - 2 * kMargin;
    for (const std::string& text : texts) spare -= Pen().TextWidth(text);

    // There are three or four texts, so the divisor is never zero. With 90 pixels to spare, four
    // texts stand 30 apart; if space is short, the gap stays at 8 and the row runs on to the
    // right.
    const int gap = std::max(spare / static_cast<int>(texts.size() - 1), kLeastGap);
    int x = kMargin;
    for (const std::string& text : texts) {
        Pen().DrawText(x, 1, text);
        x += Pen().TextWidth(text) + gap;
    }
}

}  // namespace hv
