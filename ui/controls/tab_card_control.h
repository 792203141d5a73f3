#pragma once

#include <string>
#include <vector>

#include "ui/view.h"

namespace hv {

class TTabControlItem;

struct tTabItem {
    std::string text;
    int value = 0;
};

/// A row of tabs of equal width. Choosing another tab selects it and then gives its value to the parent's
/// `ControlCommand`.
class TTabCardControl : public TView {
public:
    static constexpr std::size_t kMaxTabs = 10;
    /// The value of a window's first tab, clear of the values of its other controls. The tabs after it count
    /// on from there.
    static constexpr int kFirstValue = 2140;

    /// The row starts at (0, 0) of its parent. Items beyond `kMaxTabs` are left out.
    TTabCardControl(const std::vector<tTabItem>& items, int value, int width, int height);

    int Value() const { return value_; }

    /// Selects a tab and sends nothing.
    void Select(int value);

    /// The tab of a value. It is an internal error if there is none.
    TView& Tab(int value) const;

    /// Where the window puts the card: below the row and as wide, down to `bottom`.
    Rect CardArea(int bottom) const;

    void ControlCommand(int value, kit::Object* tab) override;

protected:
    void OnSize() override;

private:
    std::vector<TTabControlItem*> tabs_;
    int value_ = 0;
};

}  // namespace hv
