#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "settings/settings_panel.h"

namespace hv {

class TRadio;

/// A setting with a few values.
struct tRadioSetting {
    struct Choice {
        MessageId text;
        int control;
        int value;
    };

    MessageId caption;
    std::vector<Choice> choices;
    std::function<int()> read;
    /// Gets only a value that differs from the present one, and need not take it.
    std::function<void(int)> change;
};

/// The radio buttons of one setting. The checked one is always that of the setting's value.
class TRadioPanel : public TSettingsPanel {
public:
    enum class Arrangement : std::uint8_t { Row, Column };

    TRadioPanel(const Rect& bounds, Arrangement arrangement, tRadioSetting setting);

    void ControlCommand(int value, kit::Object* control) override;

private:
    void ShowSetting();

    tRadioSetting setting_;
    std::vector<TRadio*> radios_;
};

}  // namespace hv
