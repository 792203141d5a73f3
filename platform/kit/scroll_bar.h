#pragma once

#include <cstdint>

#include "platform/kit/control.h"

namespace hv::kit {

enum class Orientation : std::uint8_t { Vertical, Horizontal };

/// A scroll bar. It turns what the user does into `KEV_SCROLL_VERT` or `KEV_SCROLL_HORZ` for its parent, and
/// stays where it is until the parent has scrolled and sets it again. The thumb counts when it is let go.
class ScrollBar : public Control {
public:
    explicit ScrollBar(Orientation orientation, const Rect& bounds = {});

    EventType Event(const tKitEvent& event) override;

    Orientation Direction() const { return orientation_; }
    void SetScroll(const tScrollData& data);
    const tScrollData& ScrollData() const { return data_; }
    /// Asks the parent to scroll to a position, cut to the range; nothing when the bar is there already.
    void RequestPosition(long long position);

private:
    Orientation orientation_;
    tScrollData data_;
};

}  // namespace hv::kit
