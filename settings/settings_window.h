#pragma once

#include "core/services/config.h"
#include "shell/hv_window.h"

namespace hv {

class TSettingsCard;
class TTabCardControl;

/// Four tabs over one card at a time. The configuration remembers the tab. Nothing done here can be undone.
class TSettingsWindow : public THVWindow {
public:
    TSettingsWindow();

    void DoCommand(CommandId command, const Payload& data) override;
    void ControlCommand(int value, kit::Object* control) override;
    void Notify(const ChangeNote& note) override;
    void UpdateMenus() override;
    int HelpContext() const override;

protected:
    bool MayLeave(const kit::LeaveQuery& query) override;

private:
    void CreateCard(SettingsTab tab);
    void FollowBreaksSwitch();

    SettingsTab tab_ = SettingsTab::General;
    TTabCardControl* tabs_;
    TSettingsCard* card_ = nullptr;
};

}  // namespace hv
