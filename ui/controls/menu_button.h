#pragma once

#include <span>
#include <vector>

#include "ui/controls/button.h"

namespace hv {

/// A row of a button's menu.
struct tMenuButtonItem {
    MessageId text;
    int value = 0;
    bool grayed = false;
    bool separator = false;
};

/// A button that opens a menu. The chosen row's value goes to its parent's `ControlCommand`, once.
class TMenuButton : public TButton {
public:
    static constexpr int kNoValue = -1;

    TMenuButton(const Rect& bounds, const ButtonPicture& picture) : TButton(bounds, kNoValue, picture) {}

    EventType Event(const tKitEvent& event) override;

    void SetItems(std::span<const tMenuButtonItem> items) { items_.assign(items.begin(), items.end()); }

    /// The row of this value has the tick. Choosing a row sets it.
    void SetValue(int value) { value_ = value; }
    int Value() const { return value_; }

    /// Runs the menu at a point of the button. It is an internal error to have no rows.
    void PopUp(Point at);

protected:
    void OnSelect() override { PopUp({}); }

private:
    std::optional<int> TrackMenu(Point at);

    std::vector<tMenuButtonItem> items_;
    int value_ = kNoValue;
};

}  // namespace hv
