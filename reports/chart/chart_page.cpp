/*
 * Draws one day as bars on a print device, in layout units that one scale turns into pixels. At
 * and Pixels do this just before a call on the device, so positions elsewhere can be written
 * without the printer's resolution. Across the page, XOf turns a time into a position; down the
 * page, the row number gives the top of a band. Later drawing covers earlier drawing, so the form
 * comes first, then the bars, their breaks and the nickname.
 */
#include "reports/chart/chart_page.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/db/filter.h"
#include "core/db/store.h"
#include "core/services/config.h"
#include "platform/print/printer.h"
#include "scheduling/slot_counts.h"

namespace hv {
namespace {

using kit::Alignment;

constexpr double kUnitsPerInch = 300;
constexpr double kPageWidth = 3125;
constexpr double kPageHeight = 2345;

// Across the page.
constexpr double kLeft = 150;
constexpr double kTitleRule = 563;
constexpr double kTitleColumn = 580;
constexpr double kChartLeft = 863;
constexpr double kMiddle = 1600;
constexpr double kCriteria = 2600;
constexpr double kRight = 3075;
constexpr double kSlotWidth = (kRight - kChartLeft) / TChartPage::kSlots;
constexpr double kArrowLength = 20;

// Down the page.
constexpr double kScaleTop = 308;
constexpr double kRowsTop = 375;
constexpr double kRowHeight = 40;
// The 44 rows end at 375 + 44 * 40 = 2135, 40 units above this line, and the two lines of totals
// fill 2175 to 2255. A change to the number or height of the rows has to keep this in step.
constexpr double kTotalsTop = 2175;
constexpr double kBottom = 2255;

constexpr int kRowTextSize = 36;
constexpr double kThick = 2;
constexpr kit::Rgb kShiftColour{0xE7, 0xE7, 0xE7};
constexpr kit::Rgb kBreakColour{0xC0, 0xC0, 0xC0};

/// "13:00" and "13:30", or "1p" and "1:30".
std::string ScaleLabel(int minute) {
    const int hour = minute / kMinutesPerHour;
    const bool whole = minute % kMinutesPerHour == 0;
    if (Config().prefs.clock24) return std::to_string(hour) + (whole ? ":00" : ":30");
    // Adding 11 before the remainder and 1 after it keeps noon at 12: hour 12 gives 23 % 12 + 1 =
    // 12, and hour 13 gives 24 % 12 + 1 = 1.
    return std::to_string((hour + 11) % 12 + 1) + (!whole ? ":30" : hour < 12 ? "a" : "p");
}

std::string RowLabel(const tNameData& name) {
    std::string label;
    for (const std::string_view part : {name.firstName.View(), name.initial.View(), name.lastName.View()})
        if (!part.empty()) label.append(label.empty() ? "" : " ").append(part);
    return label;
}

/// The size in which counts up to `peak` fit a slot.
int CountSize(int peak) {
    return peak < 100 ? 30 : peak < 1000 ? 25 : 19;
}

}  // namespace

// The smallest ratio wins, so both directions shrink alike and the layout fits. At 600 dots per
// inch the first ratio is 2, but a page 5000 pixels wide allows no more than 5000 / 3125 = 1.6.
TChartPage::TChartPage(print::Printer& device, int day)
    : device_(device),
      midnight_(day, 0),
      scale_(std::min({device.DotsPerInch() / kUnitsPerInch, device.PageSize().width / kPageWidth,
                       device.PageSize().height / kPageHeight})) {}

void TChartPage::DrawForm(const TFilter& filter, int pageNumber) {
    DrawHeader(filter);
    for (const double y : {kScaleTop - 8, kScaleTop, kRowsTop, kBottom}) Line(kLeft, y, kRight, y);
    Line(kTitleRule, kScaleTop, kTitleRule, kBottom);
    Line(kChartLeft, kScaleTop, kChartLeft, kBottom, kThick);
    Text(kLeft, 360, "Name", {50});
    Text(kTitleColumn, 360, "Job Title", {50});
    DrawHourScale();
    DrawFooter(pageNumber);
}

void TChartPage::DrawHeader(const TFilter& filter) {
    Text(kLeft, 150, "ShiftChart", {.size = 85, .bold = true});
    Text(kLeft, 225, "Date:", {42});
    Text(250, 225, midnight_.Format(DTF_LONG_DATE), {.size = 60, .bold = true});
    if (filter.IsPeopleList()) Text(kLeft, 285, PersonOrListName(filter.person), {.size = 50, .bold = true});

    constexpr double kRoom = 465;
    DrawCriterion(kMiddle, 150, "Schedule:", CodeNameOrAll(LBL_SCHED, filter.schedule), 620);
    DrawCriterion(kCriteria, 150, "Work Group:", CodeNameOrAll(LBL_GROUP, filter.group), kRoom);
    DrawCriterion(kCriteria, 210, "Job Title:", CodeNameOrAll(LBL_TITLE, filter.title), kRoom);
    DrawCriterion(kCriteria, 270, "Schedule Type:", CodeNameOrAll(LBL_LIMCODE, filter.scheduleType), kRoom);
}

void TChartPage::DrawCriterion(double x, double y, std::string_view label, std::string_view value,
                               double room) {
    Text(x, y, label, {.size = 42, .alignment = Alignment::Right});
    Text(x + 10, y, value, {.size = 60, .bold = true, .room = room});
}

void TChartPage::DrawFooter(int pageNumber) {
    constexpr double kBaseline = 2315;
    Text(kLeft, kBaseline, Config().settings.companyName, {.size = 50, .room = kMiddle - kLeft - 50});
    Text(kMiddle, kBaseline, "Page " + std::to_string(pageNumber), {50});
    Text(kRight, kBaseline, TDateTime::Now().Format(DTF_LONG_DATE),
         {.size = 50, .alignment = Alignment::Right});
}

void TChartPage::DrawHourScale() {
    for (int minute = kSlotMinutes; minute < kMinutesPerDay; minute += kSlotMinutes) {
        const double x = XOf(midnight_.PlusMinutes(minute));
        const bool whole = minute % kMinutesPerHour == 0;
        // Half hours start 30 units lower, so labels at the same height are two slots apart, about
        // 92 units instead of 46.
        const double top = kScaleTop + (whole ? 30 : 60);
        Line(x, top, x, kBottom, whole ? kThick : 1);
        Text(x, top - 3, ScaleLabel(minute), {.size = whole ? 30 : 24, .alignment = Alignment::Centre});
    }
}

// Needs at least one shift, as the name comes from the first, and a row from 0 to 43 to stay above
// the totals.
void TChartPage::DrawRow(int row, std::span<const tShiftData> shifts) {
    const tNameData& name = Store().NameOf(shifts.front().personId);
    const double top = kRowsTop + kRowHeight * row;
    const double baseline = top + 35;
    Text(kLeft, baseline, RowLabel(name), {.size = kRowTextSize, .room = kTitleRule - kLeft});
    // The title ends 20 units before the chart, where DrawShiftBar may put the arrow of a shift
    // from the day before.
    Text(kTitleColumn, baseline, Store().CodeName(LBL_TITLE, name.title),
         {.size = kRowTextSize, .room = kChartLeft - kArrowLength - kTitleColumn});
    for (const tShiftData& shift : shifts) DrawShiftBar(top, shift);
}

// XOf keeps the bar inside the day, so a shift from 22:00 to 06:00 fills about 2891 to 3075 on its
// first day and 863 to 1416 on the next.
void TChartPage::DrawShiftBar(double top, const tShiftData& shift) {
    constexpr double kInset = 6;
    const double left = XOf(shift.start);
    const double right = XOf(shift.end);
    const double bottom = top + kRowHeight;
    Box(left, top, right, bottom, kShiftColour);
    for (int n = 0; n < shift.BreakCount(); ++n) {
        if (!shift.IsBreakSet(n)) continue;
        const TDateTime start = shift.breaks[n];
        Box(XOf(start), top + kInset, XOf(start.PlusMinutes(shift.BreakLength(n))), bottom - kInset,
            kBreakColour);
    }

    if (shift.end > midnight_.PlusDays(1)) DrawArrow(kRight, kRight + kArrowLength, top);
    // This return also skips the nickname, so a shift that began before this day is drawn without
    // it.
    if (shift.start < midnight_) return DrawArrow(kChartLeft, kChartLeft - kArrowLength, top);
    // Text takes a room of zero as no limit, so without this check a bar exactly as wide as the
    // inset would get its nickname in full.
    if (right - left <= kInset) return;
    Text(left + kInset, bottom - 9, Store().NameOf(shift.personId).nickname.View(),
         {.size = kRowTextSize, .room = right - left - kInset});
}

void TChartPage::DrawArrow(double x, double tip, double top) {
    device_.DrawPolyline(std::array{At(x, top), At(tip, top + kRowHeight / 2), At(x, top + kRowHeight)},
                         Pixels(kThick));
}

void TChartPage::DrawTotals(const TSlotCounts& counts) {
    constexpr double kLabel = 655;
    constexpr double kBreaksTop = kTotalsTop + kRowHeight;
    Line(kTitleRule, kTotalsTop, kRight, kTotalsTop, kThick);
    Line(kTitleRule, kBreaksTop, kRight, kBreaksTop);
    Text(kLabel, kTotalsTop + 33, "At Work", {kRowTextSize});
    Text(kLabel, kBreaksTop + 33, "On Break", {kRowTextSize});

    const Style style{.size = CountSize(counts.Peak()), .alignment = Alignment::Right};
    for (int slot = 0; slot < kSlots; ++slot) {
        const double x = kChartLeft + (slot + 1) * kSlotWidth - 4;
        Text(x, kTotalsTop + 33, std::to_string(counts.AtWork(slot)), style);
        Text(x, kBreaksTop + 33, std::to_string(counts.OnBreak(slot)), style);
    }
}

// Noon gives 863 + 720 * 46.08 / 30, about 1969. The end of the day, minute 1440, gives the right
// edge, 3075.
double TChartPage::XOf(TDateTime time) const {
    const int minute = std::clamp(MinutesBetween(midnight_, time), 0, kMinutesPerDay);
    return kChartLeft + minute * kSlotWidth / kSlotMinutes;
}

// The minimum of one pixel keeps thin lines visible: at a scale of 0.4, a width of 1 unit would
// round to 0.
int TChartPage::Pixels(double units) const {
    return std::max(1, static_cast<int>(std::lround(units * scale_)));
}

// The font is set first, since both the cut and the alignment use widths measured in it. The
// alignment measures again after the cut, so a shortened text that is aligned right still ends at
// x.
void TChartPage::Text(double x, double baseline, std::string_view text, const Style& style) {
    device_.SetFont({.height = Pixels(style.size), .bold = style.bold});
    while (style.room > 0 && device_.TextWidth(text) > Pixels(style.room)) text.remove_suffix(1);
    kit::Point at = At(x, baseline);
    if (style.alignment == Alignment::Right) at.x -= device_.TextWidth(text);
    if (style.alignment == Alignment::Centre) at.x -= device_.TextWidth(text) / 2;
    device_.DrawText(at, text);
}

void TChartPage::Line(double x1, double y1, double x2, double y2, double width) {
    device_.DrawLine(At(x1, y1), At(x2, y2), Pixels(width));
}

void TChartPage::Box(double left, double top, double right, double bottom, kit::Rgb colour) {
    // A break outside the day has both ends on the same edge, which leaves no width to draw.
    if (right <= left) return;
    device_.FillRect({Pixels(left), Pixels(top), Pixels(right) - 1, Pixels(bottom) - 1}, colour);
    device_.DrawPolyline(
        std::array{At(left, top), At(right, top), At(right, bottom), At(left, bottom), At(left, top)},
        Pixels(1));
}

}  // namespace hv
