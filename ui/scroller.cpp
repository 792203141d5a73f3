/*
 * Starts a scroll bar at the origin, sized from the shared metrics.
 */
#include "ui/scroller.h"

#include "ui/metrics.h"

namespace hv {

TScroller::TScroller(kit::Orientation orientation)
    : ScrollBar(orientation, Rect::At(0, 0, metrics::kScrollBarWidth, metrics::kScrollArrowHeight)) {}

}  // namespace hv
