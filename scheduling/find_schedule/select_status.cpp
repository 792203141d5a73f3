/*
 * Draws a heading and a row of labelled values from the command's day ranges and totals. It keeps
 * no figures of its own: a change of the ranges only invalidates the view, and the next Paint asks
 * the command again.
 */
#include "scheduling/find_schedule/select_status.h"

#include <array>

#include "commands/find_sched_cmd.h"
#include "core/services/messages.h"
#include "texts/calendar.h"
#include "texts/find_schedule.h"

namespace hv {
namespace {

constexpr int kLineHeight = 18;
constexpr int kGap = 8;
constexpr std::array kLabels{Msg::FirstDayTitle, Msg::LastDayTitle, Msg::ShiftCountTitle, Msg::HoursTitle};
constexpr int kColumns = kLabels.size();

std::array<std::string, kColumns> Values(const TFindSchedCmd& command) {
    const TDayRangeList& days = command.DayRanges();
    // With no chosen day each value is an empty string, so the labels stand above empty boxes.
    if (days.IsEmpty()) return {};
    const auto [shifts, minutes] = command.SelectionTotals();
    return {TDateTime(days.FirstDay(), 0).Format(DTF_DATE), TDateTime(days.LastDay(), 0).Format(DTF_DATE),
            std::to_string(shifts), DecimalHoursText(minutes)};
}

}  // namespace

TSelectStatus::TSelectStatus(const TFindSchedCmd& command) : command_(command) {
    Pen().SetPalette(PAL_PANEL);
    Pen().SetFont(kNormalFont);
    SetFrame(Relief::Sunken, FRAME_ALL);
}

void TSelectStatus::Notify(const ChangeNote& note) {
    if (note.Code() == NOTE_DAY_RANGES_CHANGED) Invalidate();
}

void TSelectStatus::Paint(const Rect& area) {
    TView::Paint(area);
    Pen().DrawHeadedFrame(kLineHeight, MessageText(Msg::ChosenDaysHeading));

    const auto values = Values(command_);
    // Four columns need five gaps, one before each column and one at the right edge. A draw width
    // of 240 gives (240 - 40) / 4 = 50 for each, and the columns start at 8, 66, 124 and 182.
    const int width = (Pen().DrawWidth() - (kColumns + 1) * kGap) / kColumns;
    for (int column = 0; column < kColumns; ++column) {
        const Rect label = Rect::At(kGap + column * (width + kGap), kLineHeight, width, kLineHeight);
        Pen().DrawTextIn(label, MessageText(kLabels[column]), Alignment::Centre);
        Pen().DrawSunkenLabel(label.Moved(0, kLineHeight), values[column], Alignment::Centre);
    }
}

}  // namespace hv
