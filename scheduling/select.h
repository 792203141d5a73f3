#pragma once

#include <array>

#include "core/db/filter.h"
#include "ui/metrics.h"
#include "ui/view.h"

namespace hv {

class TComboBox;
class TLabelMenu;
class TPeopleMenu;

/// A pane with the five menus of a filter, one below the other. It keeps their entries current, and hands
/// their commands, which are those of `TFilter::Control`, to its parent. The menus take the width that the
/// captions leave, and the rows share the height.
class TSelect : public TView {
public:
    static constexpr int kRows = 5;
    static constexpr int kHeadingHeight = 18;
    static constexpr int kLeastHeight = kHeadingHeight + kRows * (metrics::kComboHeight + 2) + 4;
    static constexpr unsigned kEveryPart = ~0U;

    TSelect();

    /// Sets the menus, and grays those that are not among the `TFilter::Part` bits. Group and title are gray
    /// too while the filter names one person.
    void SetValues(const TFilter& filter, unsigned usedParts = kEveryPart);

    void ControlCommand(int value, kit::Object* control) override;
    void Notify(const ChangeNote& note) override;

protected:
    void OnSize() override;
    void Paint(const Rect& area) override;

private:
    std::array<TComboBox*, kRows> Menus() const;
    Rect CaptionRect(int row) const;

    std::array<TLabelMenu*, kRows - 1> codes_{};
    TPeopleMenu* people_ = nullptr;
};

}  // namespace hv
