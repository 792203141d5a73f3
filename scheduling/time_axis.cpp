/*
 * Converts between minutes and pixels at a zoom level, and rounds view starts to that level's
 * step.
 */
#include "scheduling/time_axis.h"

#include <array>
#include <cmath>

#include "core/db/span_totals.h"
#include "core/services/config.h"

namespace hv {

int MinutesToPixels(int zoomLevel, int minutes) {
    // Floor after adding 0.5 rounds halves upward on both sides of zero: 2.5 gives 3, -2.5 gives
    // -2.
    return static_cast<int>(std::floor(ZoomPixelsPerMinute(zoomLevel) * minutes + 0.5));
}

int PixelsToMinutes(int zoomLevel, int pixels) {
    return static_cast<int>(std::floor(pixels / ZoomPixelsPerMinute(zoomLevel) + 0.5));
}

TDateTime SnapToZoom(TDateTime time, int zoomLevel) {
    static constexpr std::array<int, kZoomLevels> kSteps{5, 5, 5, 5, 15, 15, 30, 60};
    return TDateTime::FromMinutes(NearestMultiple(time.TotalMinutes(), kSteps.at(zoomLevel)));
}

}  // namespace hv
