#pragma once

#include "platform/kit/scroll_bar.h"
#include "ui/kit_types.h"

namespace hv {

/// The scroll bar of a grid or page. Its parent view places it, gets `OnScrollVert` or `OnScrollHorz` for
/// what the user does with it or with the mouse wheel, scrolls, and calls `SetScroll`.
class TScroller : public kit::ScrollBar {
public:
    explicit TScroller(kit::Orientation orientation = kit::Orientation::Vertical);
};

}  // namespace hv
