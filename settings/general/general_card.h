#pragma once

#include "commands/label_edit_cmd.h"
#include "settings/settings_card.h"

namespace hv {

class TGeneralLabelWindow;

/// The company's name, the rules by which time is shown and counted, and five of the code lists.
class TGeneralCard : public TSettingsCard {
public:
    explicit TGeneralCard(const Rect& bounds);

protected:
    bool MayLeave(const kit::LeaveQuery& query) override;
    void TakeFirstFocus() override;

private:
    TLabelEditCmd command_;
    TView* companyName_;
    TGeneralLabelWindow* codes_;
};

}  // namespace hv
