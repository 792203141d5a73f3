#pragma once

#include "settings/limits/limits_pane.h"

namespace hv {

/// A check box and a spin for each of the five hour limits.
class THoursLimitsWindow : public TLimitsPane {
public:
    THoursLimitsWindow(const Rect& bounds, TLimitsEditCmd& command);

    /// The controls of a limit.
    TCheckButton& Box(HourLimit limit) const { return *boxes_.at(static_cast<std::size_t>(limit)); }
    THrsMinsControl& Spin(HourLimit limit) const { return *spins_.at(static_cast<std::size_t>(limit)); }

    void ControlCommand(int value, kit::Object* control) override;

protected:
    void Paint(const Rect& area) override;

private:
    void Load() final;
    bool IsChanged() const override { return Command().CompareLimits() != 0; }
    void Switch(HourLimit limit);

    std::array<TCheckButton*, kHourLimits.size()> boxes_{};
    std::array<THrsMinsControl*, kHourLimits.size()> spins_{};
};

}  // namespace hv
