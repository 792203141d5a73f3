#pragma once

#include "settings/settings_panel.h"

namespace hv {

class TLabelEditCmd;
class TLabelWindow;

/// The code-list editor of the General card, under the radio buttons that choose its list. The configuration
/// remembers the choice.
class TGeneralLabelWindow : public TSettingsPanel {
public:
    static constexpr int kWidth = 330;

    TGeneralLabelWindow(const Rect& bounds, TLabelEditCmd& command);

    TLabelWindow& Editor() const { return *editor_; }

    void ControlCommand(int value, kit::Object* control) override;

protected:
    void Paint(const Rect& area) override;

private:
    TLabelEditCmd& command_;
    TLabelWindow* editor_;
};

}  // namespace hv
