/*
 * Builds the strip of buttons, keeps their menus and states in line with the configuration, and
 * lays them out. The buttons only carry command ids. TSchedSuper polls DateButtonHeld and calls
 * EnableLock when idle, and calls UpdateMenuButtons on each move to a new span.
 */
#include "scheduling/scheduler/graph_control.h"

#include "core/services/config.h"
#include "texts/scheduler.h"
#include "ui/controls/menu_button.h"

namespace hv {
namespace {

constexpr int kDayButtonWidth = 22;
constexpr int kStepButtonWidth = 20;
constexpr int kToolWidth = 30;

}  // namespace

// The members are references, so the buttons have to be made in this list. They are created in the
// order in which the header declares them.
TGraphControl::TGraphControl()
    : previousDay_(AddDateButton(kDayButtonWidth, kPreviousDay, "LEFT2", Msg::PreviousDayTip)),
      earlier_(AddDateButton(kStepButtonWidth, kEarlier, "LEFT", Msg::EarlierTip)),
      later_(AddDateButton(kStepButtonWidth, kLater, "RIGHT", Msg::LaterTip)),
      nextDay_(AddDateButton(kDayButtonWidth, kNextDay, "RIGHT2", Msg::NextDayTip)),
      schedulePeople_(AddButton(kToolWidth, CMD_SCHEDULE_PEOPLE, {"SP"}, Msg::SchedulePeopleTip)),
      zoom_(AddMenuButton("GRID", Msg::ZoomTip)),
      view_(AddMenuButton("VIEW", Msg::ViewTip)),
      totals_(AddButton(kToolWidth, kSwitchTotals, {"TOTALS"}, Msg::TotalsTip)),
      lock_(AddButton(kToolWidth, CMD_LOCK, {"LOCK", "GRAY_LOCK"}, Msg::LockTip)) {
    // Nothing is selected yet; EnableLock switches it on later.
    lock_.Disable();
    AddPeopleMenus();
}

TButton& TGraphControl::AddDateButton(int width, int command, std::string_view picture, MessageId tip) {
    TButton& button = AddButton(width, command, {picture}, tip);
    button.SetRepeat(Repeat::Steady);
    return button;
}

TMenuButton& TGraphControl::AddMenuButton(std::string_view picture, MessageId tip) {
    TMenuButton& button = Add<TMenuButton>(ButtonRect(kToolWidth), ButtonPicture{picture});
    button.SetBalloonText(tip);
    return button;
}

void TGraphControl::UpdateMenuButtons() {
    const SchedViewMode mode = Config().state.sched.viewMode;
    const int count = mode == SchedViewMode::Breaks ? kBreaksViewZoomLevels : kZoomLevels;
    std::vector<tMenuButtonItem> levels;
    levels.reserve(count);
    // An item's value is its level on top of kFirstZoomLevel, so level 3 is 1693. SetValue below
    // must use the same sum to find the current item.
    for (int level = 0; level < count; ++level)
        levels.push_back({Msg::FirstZoomLevel + level, kFirstZoomLevel + level});
    zoom_.SetItems(levels);
    zoom_.SetValue(kFirstZoomLevel + Config().CurrentGrid().zoomLevel);

    const bool noBreaks = !Config().settings.autoBreaksOn;
    const std::array<tMenuButtonItem, 3> views{{{Msg::SchedulesViewEntry, CMD_SCHEDULES_VIEW},
                                                {Msg::BreaksViewEntry, CMD_BREAKS_VIEW, noBreaks},
                                                {Msg::BothViewsEntry, CMD_BOTH_VIEWS, noBreaks}}};
    view_.SetItems(views);
    // Uses the mode's distance from Schedules as the index, so `views` must keep the order of
    // SchedViewMode. A mode outside the three makes at() throw.
    view_.SetValue(views.at(static_cast<int>(mode) - static_cast<int>(SchedViewMode::Schedules)).value);
}

// Called at every idle moment, so the button is touched only when its state really changes.
void TGraphControl::EnableLock(bool enabled) {
    if (enabled != lock_.IsEnabled()) lock_.SetEnabled(enabled);
}

// While this is true, a move in time is only shown on the ruler and the date; the shifts are
// loaded after release.
bool TGraphControl::DateButtonHeld() const {
    return previousDay_.IsHeld() || earlier_.IsHeld() || later_.IsHeld() || nextDay_.IsHeld();
}

void TGraphControl::OnSize() {
    TFilterBar::OnSize();
    // Each inner list is one group of neighbours. The date display belongs to the first group,
    // between the earlier and later buttons.
    PlaceFirstLine({{&previousDay_, &earlier_, &DateDisplay(), &later_, &nextDay_},
                    {&schedulePeople_},
                    {&zoom_, &view_},
                    {&totals_, &lock_}});
}

}  // namespace hv
