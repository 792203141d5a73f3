#pragma once

#include "core/services/config.h"
#include "ui/kit_types.h"

// Where windows go when they open.
namespace hv {

inline Rect RectOf(const tPlacement& placement) {
    return {placement.left, placement.top, placement.right, placement.bottom};
}

inline tPlacement PlacementOf(const Rect& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

/// The rectangle moved to lie in an area, and shrunk where moving is not enough.
Rect FitInto(const Rect& rect, const Rect& area);

/// Where a window of `extent` opens after the last of its kind at `last`: a step further down and to the
/// right, or in the area's corner when there is no room for that. A window too large to leave room for a step
/// is made smaller by it, so that it never covers the last one whole.
Rect Cascade(const Rect& last, Size extent, const Rect& area);

}  // namespace hv
