#pragma once

#include "commands/sched_list_cmd.h"
#include "shell/hv_window.h"

namespace hv {

class TSchedListTable;

/// A schedule list: the shifts of some criteria over a range of days, by date or by name. It follows every
/// change of them, and closes when something that its criteria name is deleted.
class TSchedListWin : public THVWindow {
public:
    TSchedListWin(const TFilter& criteria, tDayRange days);

    /// Who, when, and in which schedule and type: "Sales: Mon, Mar 2 to Sun, Mar 8 in Front Desk".
    std::string TitleText() const;

    void ControlCommand(int value, kit::Object* control) override;
    void DoCommand(CommandId command, const Payload& data) override;
    void UpdateMenus() override;
    void Notify(const ChangeNote& note) override;

protected:
    void OnSize() override;
    void Paint(const Rect& area) override;

private:
    void Load();
    void Reload();
    void FollowShifts(const TShiftList& changed);
    void ShowInScheduler();

    tDayRange days_;
    TShiftList shifts_;
    TSchedListCmd command_;
    TSchedListTable* table_ = nullptr;
};

}  // namespace hv
