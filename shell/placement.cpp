/*
 * Works out where windows open from rectangles alone, and keeps nothing between calls. Right and
 * bottom edges count as part of a rectangle.
 */
#include "shell/placement.h"

#include <algorithm>

namespace hv {
namespace {

constexpr int kCascadeStep = 20;

/// What lies past the far edge comes back to leave a pixel free there.
int FitStart(int start, int length, int first, int last) {
    // In 0 to 99, a length of 30 at 80 would end at 109, so it starts at 69 and ends at 98. The
    // outer max keeps a full-length window from starting at -1.
    return std::max(first, start + length - 1 > last ? last - length : start);
}

}  // namespace

Rect FitInto(const Rect& rect, const Rect& area) {
    const int width = std::min(rect.Width(), area.Width());
    const int height = std::min(rect.Height(), area.Height());
    return Rect::At(FitStart(rect.left, width, area.left, area.right),
                    FitStart(rect.top, height, area.top, area.bottom), width, height);
}

Rect Cascade(const Rect& last, Size extent, const Rect& area) {
    const auto leavingAStep = [](int length, int room) {
        // With room for 600, a length of 590 becomes 580.
        return room > kCascadeStep ? std::min(length, room - kCascadeStep) : length;
    };
    extent = {leavingAStep(extent.width, area.Width()), leavingAStep(extent.height, area.Height())};
    const Rect moved = Rect::At(last.TopLeft(), extent).Moved(kCascadeStep, kCascadeStep);
    const bool fits = moved.right <= area.right && moved.bottom <= area.bottom;
    return fits ? moved : Rect::At(area.TopLeft(), extent);
}

}  // namespace hv
