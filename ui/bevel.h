#pragma once

#include <cstdint>

#include "platform/kit/canvas.h"
#include "ui/kit_types.h"

namespace hv {

enum class Relief : std::uint8_t { Sunken, Raised };

/// The thickness of `Draw3DBevel`.
inline constexpr int kBevelWidth = 4;

/// Draws four rings of light and shade along the inside of a rectangle.
void Draw3DBevel(kit::Canvas& canvas, const Rect& rect, Relief relief);

/// Draws the outermost pixels of a rectangle in two colours.
void DrawRing(kit::Canvas& canvas, const Rect& rect, Colour topLeft, Colour bottomRight);

/// A ring that is gray at the top and left, and white at the bottom and right.
void DrawSunkenFrame(kit::Canvas& canvas, const Rect& rect);

}  // namespace hv
