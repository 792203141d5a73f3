#pragma once

#include <cstdint>

#include "ui/controls/up_down_control.h"

namespace hv {

enum class StepResult : std::uint8_t { Stepped, AtMaximum, AtMinimum };

/// An up/down control for a number of minutes, shown as hours and minutes.
class THrsMinsControl : public TUpDownControl {
public:
    static constexpr Size kDefaultSize{112, kHeight};
    static constexpr int kLargestValue = 30000;

    /// `index` is only kept, for the owner.
    THrsMinsControl(int command, int left, int top, int index = 0);

    int Index() const { return index_; }
    int Value() const { return value_; }
    void SetValue(int minutes);

    /// Sets where steps stop; at first 0 and `kLargestValue`. The value stays as it is.
    void SetLimits(int minimum, int maximum);

    /// For the owner, on the control's command: moves the value by five minutes, but not past a limit. A
    /// first step that meets a limit ends the repeat and says so; a held arrow does that a few steps later.
    StepResult Step();

protected:
    void DrawValue() override;

private:
    int index_;
    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = kLargestValue;
    int stepsAtLimit_ = 0;
};

}  // namespace hv
