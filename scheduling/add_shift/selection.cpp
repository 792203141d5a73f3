/*
 * Fills the filter bar with day, sort and lock buttons, and shows the stored sort order in the
 * sort menu. The base class places the schedule menu and the second line; the buttons are then
 * fitted in after the schedule menu.
 */
#include "scheduling/add_shift/selection.h"

#include "core/services/config.h"
#include "texts/add_shift.h"
#include "texts/scheduler.h"
#include "ui/controls/menu_button.h"

namespace hv {
namespace {

constexpr int kButtonWidth = 30;

// Each value is kFirstSort plus an AddShiftSort, so the items must keep to that enum: a preference
// of 2 selects 2302, availability.
constexpr std::array<tMenuButtonItem, TSelection::kSortCount> kSortItems{{
    {Msg::SortByName, TSelection::kFirstSort},
    {Msg::SortByTypical, TSelection::kFirstSort + 1},
    {Msg::SortByAvailability, TSelection::kFirstSort + 2},
    {Msg::SortByActual, TSelection::kFirstSort + 3},
}};

}  // namespace

TSelection::TSelection()
    : previousDay_(AddButton(kButtonWidth, kPreviousDay, {"LEFT2"}, Msg::PreviousDayTip)),
      nextDay_(AddButton(kButtonWidth, kNextDay, {"RIGHT2"}, Msg::NextDayTip)),
      sort_(Add<TMenuButton>(ButtonRect(kButtonWidth), ButtonPicture{"SORT"})),
      lock_(AddButton(kButtonWidth, CMD_LOCK, {"LOCK", "GRAY_LOCK"}, Msg::LockTip)) {
    sort_.SetBalloonText(Msg::SortTip);
    sort_.SetItems(kSortItems);
    sort_.SetValue(kFirstSort + Config().prefs.addShiftSort);
    AddPeopleMenus();
}

void TSelection::OnSize() {
    // This must come first, since PlaceFirstLine starts at the right edge of the schedule menu,
    // which is resized here.
    TFilterBar::OnSize();
    PlaceFirstLine({{&previousDay_, &DateDisplay(), &nextDay_}, {&sort_, &lock_}});
}

}  // namespace hv
