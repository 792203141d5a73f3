/*
 * Sets up the shift command with the list's own selection notes and takes Paste off the menu.
 */
#include "commands/sched_list_cmd.h"

namespace hv {

TSchedListCmd::TSchedListCmd() {
    AddKind(EDK_SCHEDLIST);
    selectCode_ = NOTE_SHIFTS_SELECTED_LIST;
    deselectCode_ = NOTE_SHIFTS_DESELECTED_LIST;
}

void TSchedListCmd::UpdateMenus() {
    TShiftEditCmd::UpdateMenus();
    DisableMenuItems({CMD_PASTE});
}

}  // namespace hv
