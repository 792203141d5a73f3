#pragma once

#include <string>
#include <vector>

#include "platform/kit/combo_box.h"
#include "ui/kit_types.h"

namespace hv {

struct TComboItem {
    std::string text;
    int value = 0;
};

/// A drop-down list. Every choice of the user's gives the box's command value to its parent's
/// `ControlCommand`, once, with the box as the control and `Value` already the chosen one.
class TComboBox : public kit::ComboBox {
public:
    /// The value of a box without items.
    static constexpr int kNoValue = -9999;

    TComboBox(int left, int top, int width, int command, const std::vector<TComboItem>& items = {});

    int Command() const { return command_; }
    int Value() const;

    /// Shows the item of a value, and sends nothing. Without such an item it changes nothing and is false.
    bool SetValue(int value);

    /// Replaces the items and fits the open list to them. The value stays if an item has it; else the first
    /// item is taken.
    void SetItems(const std::vector<TComboItem>& items);

    /// Makes the box and its list light gray, for a light gray panel.
    void SetGray() { SetBackground(Colour::LightGray); }

protected:
    void OnSelect() override;

private:
    int command_;
};

}  // namespace hv
