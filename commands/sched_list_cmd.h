#pragma once

#include "commands/shift_edit_cmd.h"

namespace hv {

/// The command of a schedule-list window. It places no breaks and offers no Paste.
class TSchedListCmd : public TShiftEditCmd {
public:
    TSchedListCmd();

    void UpdateMenus() override;
};

}  // namespace hv
