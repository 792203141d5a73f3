#pragma once

namespace hv {

struct tGridSettings;
struct tSchedState;

/// The scale of the time bars at a zoom level, 0 to 7.
double ZoomPixelsPerMinute(int zoomLevel);

/// About how many shifts the Scheduler would load for `state`, counted from the weekly totals; for memory
/// estimates. `scaleWidth` is the window's width in pixels less both frames, the scroll bar and 1.
int CalcSpanTotals(int scaleWidth, const tSchedState& state, const tGridSettings& grid);

}  // namespace hv
