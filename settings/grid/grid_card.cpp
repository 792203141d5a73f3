/*
 * Puts the grid panels of the two views side by side, Breaks enabled by the automatic breaks
 * setting as read at construction.
 */
#include "settings/grid/grid_card.h"

#include "settings/grid/grid_win.h"

namespace hv {

TGridCard::TGridCard(const Rect& bounds) : TSettingsCard(bounds) {
    const auto [left, right] = SideBySide(TGridWin::kHeight);
    Add<TGridWin>(left, SchedViewMode::Schedules);
    Add<TGridWin>(right, SchedViewMode::Breaks).SetEnabled(Config().settings.autoBreaksOn);
}

}  // namespace hv
