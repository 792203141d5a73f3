#pragma once

#include "core/services/date_time.h"

namespace hv {

/// A length of time in pixels at a zoom level, and back, to the nearest whole number.
int MinutesToPixels(int zoomLevel, int minutes);
int PixelsToMinutes(int zoomLevel, int pixels);

/// The nearest time at which a view of that zoom level may begin.
TDateTime SnapToZoom(TDateTime time, int zoomLevel);

/// Where times lie across a view. Times are total minutes.
struct TimeAxis {
    int zoomLevel = 0;
    int leftEdge = 0;  ///< The time at x = 0.

    int MinutesToX(int minutes) const { return MinutesToPixels(zoomLevel, minutes - leftEdge); }
    int XToMinutes(int x) const { return PixelsToMinutes(zoomLevel, x) + leftEdge; }
};

}  // namespace hv
