/*
 * Draws a time as a dark line with a white one to its right, and adds a gray one to its left where
 * the minutes are a whole number of days.
 */
#include "scheduling/scheduler/time_line.h"

#include "core/services/date_time.h"
#include "ui/penwork.h"

namespace hv {

void DrawTimeLine(PENWORK& pen, int minutes, int x, int top, int bottom) {
    const bool midnight = minutes % kMinutesPerDay == 0;
    if (midnight) pen.DrawLine(x - 1, top, x - 1, bottom, Colour::DarkGray);
    pen.DrawLine(x, top, x, bottom, midnight ? Colour::Blue : Colour::Black);
    pen.DrawLine(x + 1, top, x + 1, bottom, Colour::White);
}

}  // namespace hv
