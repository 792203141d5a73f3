/*
 * Edits the hour limits, each with a box that turns it on and a spin for its time, directly in the
 * command's edited limits. HourLimit is the common key: it gives the control ids, the index into
 * both arrays and, through FieldsOf, the pair of members behind a limit. A box leads to Switch,
 * which fits the time to its bounds and reloads all controls, while a spin goes through the base's
 * Step.
 */
#include "settings/limits/hours_limits_window.h"

#include <cstdint>

#include "core/services/messages.h"
#include "texts/settings.h"
#include "ui/controls/check_button.h"
#include "ui/controls/hrs_mins_control.h"

namespace hv {
namespace {

/// The controls of the other limits follow, by `HourLimit`.
enum Control : std::uint16_t { kFirstBox = 4000, kFirstSpin = 4010 };

constexpr int kLabelLeft = 12;
constexpr int kDayLeft = 104;
constexpr int kWeekLeft = 250;
constexpr int kBoxWidth = 22;
constexpr int kColumnWidth = kBoxWidth + THrsMinsControl::kDefaultSize.width;
constexpr int kTitleTop = TSettingsPanel::kCaptionHeight + 10;

constexpr int RowTop(int row) {
    return kTitleTop + 22 + row * 30;
}

constexpr std::array kRowLabels{Msg::OvertimeRow, Msg::MinimumRow, Msg::MaximumRow};

/// In reading order, which is that of Tab.
constexpr std::pair<HourLimit, Point> kPlaces[] = {
    {HourLimit::DayOvertime, {kDayLeft, RowTop(0)}}, {HourLimit::WeekOvertime, {kWeekLeft, RowTop(0)}},
    {HourLimit::DayMin, {kDayLeft, RowTop(1)}},      {HourLimit::DayMax, {kDayLeft, RowTop(2)}},
    {HourLimit::WeekMax, {kWeekLeft, RowTop(2)}},
};

}  // namespace

THoursLimitsWindow::THoursLimitsWindow(const Rect& bounds, TLimitsEditCmd& command)
    : TLimitsPane(bounds, command, "Hours") {
    for (const auto& [limit, at] : kPlaces) {
        // Controls are created in the order of kPlaces but filed by limit, so the places can be
        // rearranged without touching the lookups.
        const int index = static_cast<int>(limit);
        boxes_.at(index) = &AddBox(at.x, at.y, kFirstBox + index);
        spins_.at(index) = &Add<THrsMinsControl>(kFirstSpin + index, at.x + kBoxWidth, at.y);
    }
    Load();
}

void THoursLimitsWindow::Load() {
    for (const HourLimit limit : kHourLimits) {
        const auto [minutes, on] = FieldsOf(limit);
        Box(limit).SetChecked(Limits().*on != 0);
        Spin(limit).SetValue(Limits().*minutes);
        // A limit that is off still shows its time, though it can't be stepped.
        Spin(limit).SetEnabled(Limits().*on != 0);
    }
}

void THoursLimitsWindow::ControlCommand(int value, kit::Object* /*control*/) {
    for (const HourLimit limit : kHourLimits) {
        // Ids are unique to each limit here, so the command value alone identifies the sender.
        if (value == Box(limit).Command()) Switch(limit);
        if (value == Spin(limit).Command())
            Step(Spin(limit), Limits().*FieldsOf(limit).minutes, LimitMinimum(Limits(), limit),
                 LimitMaximum(Limits(), limit));
    }
}

void THoursLimitsWindow::Switch(HourLimit limit) {
    tLimitsData& limits = Limits();
    const auto [minutes, on] = FieldsOf(limit);
    // Set before the bounds are asked for, so that they are worked out from limits in which this
    // one already has its new state.
    limits.*on = Box(limit).IsChecked();
    if (limits.*on) {
        // The other limits may have moved while this one was off, so its old time is fitted again.
        // With bounds of 480 and 600, a time of 0 becomes 480 and one of 700 becomes 600. The
        // upper bound is applied last and wins if the two conflict. Turning a limit off leaves its
        // time alone.
        const int raised = std::max<int>(limits.*minutes, LimitMinimum(limits, limit).minutes);
        limits.*minutes = static_cast<std::int16_t>(std::min(raised, LimitMaximum(limits, limit).minutes));
    }
    Load();
}

void THoursLimitsWindow::Paint(const Rect& area) {
    TLimitsPane::Paint(area);
    DrawTitle(kDayLeft, kDayLeft + kColumnWidth, kTitleTop, Msg::PerDayColumn);
    DrawTitle(kWeekLeft, kWeekLeft + kColumnWidth, kTitleTop, Msg::PerWeekColumn);
    for (int row = 0; row < std::ssize(kRowLabels); ++row)
        Pen().DrawTextIn(Rect::At(kLabelLeft, RowTop(row), kDayLeft - kLabelLeft, THrsMinsControl::kHeight),
                         MessageText(kRowLabels[row]));
    // Chosen after the row labels are drawn, so that only the column title is bold.
    const auto bold = Pen().UseFont(kBoldFont);
    Pen().DrawText(kLabelLeft, kTitleTop, MessageText(Msg::LimitColumn));
}

}  // namespace hv
