#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/colour.h"
#include "platform/kit/font.h"
#include "platform/kit/geometry.h"

namespace hv::kit {

/// How a shape is put on the canvas.
struct Ink {
    Rgb colour;
    bool invert = false;  ///< Inverts what is there in place of painting, so drawing twice erases.

    constexpr Ink(Rgb rgb) : colour(rgb) {}
    constexpr Ink(Colour number) : colour(number) {}
    static constexpr Ink Inverting() {
        Ink ink(Colour::White);
        ink.invert = true;
        return ink;
    }
};

/// A text that shows on a canvas.
struct DrawnText {
    std::string text;
    Rect box;
    Rgb colour;
    Font font;
};

/// The backing image of a self-drawn window. It may be drawn on at any time and keeps what was drawn; the
/// screen follows when the event loop next turns. Coordinates are the window's own, and nothing but text is
/// antialiased.
class Canvas {
public:
    Canvas();
    ~Canvas();

    /// Gives the image a size and a number of device pixels a pixel. New area is light gray.
    void Resize(Size size, double pixelRatio);
    /// Limits all drawing to a rectangle, or lifts the limit.
    void SetClip(const std::optional<Rect>& clip);

    /// Draws a line that includes both of its ends.
    void DrawLine(Point from, Point to, Ink ink, int width = 1);
    void FillRect(const Rect& rect, Ink ink);
    /// Puts a fine pattern of dots over a rectangle.
    void StippleRect(const Rect& rect, Ink ink);
    /// Draws the outermost pixels of a rectangle.
    void FrameRect(const Rect& rect, Ink ink, int width = 1);
    /// Draws the arc between two angles (degrees, counterclockwise from three o'clock) of the ellipse in a
    /// box, or with a fill its slice.
    void DrawEllipse(const Rect& box, int startAngle, int endAngle, Ink outline, std::optional<Rgb> fill);
    /// Draws a closed polygon.
    void DrawPolygon(std::span<const Point> points, Ink outline, std::optional<Rgb> fill);
    /// Draws one line of text, character for character, with its top left corner at a point.
    void DrawText(Point at, std::string_view text, const Font& font, Ink ink);
    void DrawBitmap(Point at, const Bitmap& bitmap);
    /// Copies an area so that its top left corner lies at a point. The clip does not apply.
    void MoveArea(const Rect& area, Point to);

    Rgb PixelAt(Point point) const;
    /// Makes every canvas remember the texts on it, for `Texts`. Off at first.
    static void RememberTexts(bool on);
    /// The remembered texts that have not been painted over since, in the order of their drawing.
    const std::vector<DrawnText>& Texts() const;

    /// The area drawn on since the last call.
    Rect TakeChangedArea();

    struct Surface;
    const Surface& Backing() const { return *surface_; }

private:
    std::unique_ptr<Surface> surface_;
};

}  // namespace hv::kit
