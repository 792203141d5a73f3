/*
 * Draws edges that look raised or sunken by giving the top and left sides one colour and the
 * bottom and right sides another. Draw3DBevel does so in several nested rings, DrawRing in a
 * single one, and DrawSunkenFrame is DrawRing with fixed colours.
 */
#include "ui/bevel.h"

#include <array>

namespace hv {

void Draw3DBevel(kit::Canvas& canvas, const Rect& rect, Relief relief) {
    constexpr std::array<Colour, kBevelWidth> kLightToDark = {Colour::White, Colour::LightGray,
                                                              Colour::DarkGray, Colour::Black};
    for (int ring = 0; ring < kBevelWidth; ++ring) {
        Colour lit = kLightToDark[ring];
        // The two sides run through the colours in opposite directions: from the outside in, the
        // lit side goes from white to black while the shaded side goes from black to white.
        Colour shaded = kLightToDark[kBevelWidth - 1 - ring];
        if (relief == Relief::Sunken) std::swap(lit, shaded);
        const auto [left, top, right, bottom] = rect.Shrunk(ring);
        canvas.DrawLine({left, top}, {left, bottom}, lit);
        canvas.DrawLine({left, top}, {right, top}, lit);
        // The shaded lines come last and so win where they meet the lit ones.
        canvas.DrawLine({right, top}, {right, bottom}, shaded);
        canvas.DrawLine({left, bottom}, {right, bottom}, shaded);
    }
}

void DrawSunkenFrame(kit::Canvas& canvas, const Rect& rect) {
    DrawRing(canvas, rect, Colour::DarkGray, Colour::White);
}

void DrawRing(kit::Canvas& canvas, const Rect& rect, Colour topLeft, Colour bottomRight) {
    canvas.DrawLine(rect.TopLeft(), {rect.right, rect.top}, topLeft);
    canvas.DrawLine(rect.TopLeft(), {rect.left, rect.bottom}, topLeft);
    // Starts one pixel further right, so that the bottom left corner keeps the colour of the left
    // side.
    canvas.DrawLine({rect.left + 1, rect.bottom}, {rect.right, rect.bottom}, bottomRight);
    canvas.DrawLine({rect.right, rect.top}, {rect.right, rect.bottom}, bottomRight);
}

}  // namespace hv
