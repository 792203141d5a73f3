#pragma once

namespace hv {

class PENWORK;

/// Draws the vertical line of a time from `top` to `bottom`: a groove, or a blue ridge at midnight.
void DrawTimeLine(PENWORK& pen, int minutes, int x, int top, int bottom);

}  // namespace hv
