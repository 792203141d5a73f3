#pragma once

#include <cstdint>

#include "ui/controls/drawn_button.h"

namespace hv {

/// One tab of a `TTabCardControl`.
class TTabControlItem : public TDrawnButton {
public:
    enum class Place : std::uint8_t { Inner, Last };

    TTabControlItem(const Rect& bounds, std::string_view text, int value, Place place)
        : TDrawnButton(bounds, text, value), last_(place == Place::Last) {}

    /// The selected tab is drawn joined to the card below it.
    bool IsSelected() const { return selected_; }
    void SetSelected(bool selected);

protected:
    void OnSelect() override;
    bool OnKeyDown(const tKitEvent& event) override;
    bool OnMoveKey(const tKitEvent& event) override;
    void Paint(const Rect& area) override;

private:
    int BodyHeight() const { return Height() * 9 / 10 - 1; }
    int BodyTop() const { return Height() - 1 - BodyHeight(); }
    void DrawTab();
    void DrawCaption();

    bool last_;
    bool selected_ = false;
};

}  // namespace hv
