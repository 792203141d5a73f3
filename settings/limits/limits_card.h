#pragma once

#include "commands/limits_edit_cmd.h"
#include "settings/settings_card.h"

namespace hv {

class TLabelWindow;

/// The schedule types, and the hour limits and break rules of the selected one, which the configuration
/// remembers.
class TLimitsCard : public TSettingsCard {
public:
    explicit TLimitsCard(const Rect& bounds);

    void Notify(const ChangeNote& note) override;

protected:
    bool MayLeave(const kit::LeaveQuery& query) override;
    void TakeFirstFocus() override;

private:
    TLimitsEditCmd command_;
    TLabelWindow* types_;
};

}  // namespace hv
