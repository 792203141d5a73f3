#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/services/message_id.h"
#include "core/services/scoped_value.h"
#include "platform/kit/window.h"
#include "ui/bevel.h"
#include "ui/palette.h"

namespace hv {

/// The sides of a view that have a frame.
enum FrameSides : std::uint8_t {
    FRAME_NONE = 0,
    FRAME_TOP = 0x1,
    FRAME_LEFT = 0x2,
    FRAME_BOTTOM = 0x4,
    FRAME_RIGHT = 0x8,
    FRAME_NO_TOP = FRAME_LEFT | FRAME_BOTTOM | FRAME_RIGHT,
    FRAME_ALL = FRAME_TOP | FRAME_NO_TOP,
};

/// How far a window's drawing area lies inside each of its edges. None is negative.
struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// Whether a shape's inside, or the box of a text, is filled with the background colour.
enum class Fill : std::uint8_t { No, Yes };

/// The drawing object of a view: its palette, font, clip and margins. It draws on the view's backing image,
/// so it may be used at any time, inside `Paint` or not. Coordinates count from the top left corner of the
/// drawing area, lines include both ends, outlines and text take the foreground colour and fills the
/// background colour. A painter's colours are its own: changing them affects no other painter.
class PENWORK {
public:
    /// Starts with `PAL_WINDOW`, the bold font, no clip and no margins.
    explicit PENWORK(kit::Window& window) : window_(window) {}

    // Geometry.

    void SetMargins(const Margins& margins) { margins_ = margins; }
    const Margins& GetMargins() const { return margins_; }
    /// The drawing area in its own coordinates, so starting at (0, 0).
    Rect DrawArea() const;
    int DrawWidth() const { return DrawArea().Width(); }
    int DrawHeight() const { return DrawArea().Height(); }
    /// From the coordinates of the drawing area to those of the window, and back.
    Rect AddMargins(const Rect& rect) const { return rect.Moved(Origin()); }
    Point AddMargins(Point point) const { return point + Origin(); }
    Rect RemoveMargins(const Rect& rect) const { return rect.Moved(Point{} - Origin()); }
    Point RemoveMargins(Point point) const { return point - Origin(); }
    /// Moves each edge of a rectangle into another one; one outside collapses onto the nearest edge.
    static Rect IntersectRect(const Rect& rect, const Rect& other);

    /// Limits drawing to a rectangle, within the present limit, until the result goes out of scope.
    [[nodiscard]] ScopedValue<std::optional<Rect>> ClipTo(const Rect& rect);

    // Palette and font.

    void SetPalette(PaletteId id) { palette_ = PaletteOf(id); }
    void SetForeground(Colour colour) { palette_.foreground = colour; }
    void SetBackground(Colour colour) { palette_.background = colour; }
    Colour Background() const { return palette_.background; }
    /// The present colours come back when the result goes out of scope.
    [[nodiscard]] ScopedValue<Palette> SavePalette() { return {palette_, palette_}; }

    void SetFont(const Font& font) { font_ = font; }
    const Font& GetFont() const { return font_; }
    /// Uses a font until the result goes out of scope.
    [[nodiscard]] ScopedValue<Font> UseFont(const Font& font) { return {font_, font}; }

    int TextHeight() const;
    int TextWidth(std::string_view text) const;
    /// The width of a label around the text.
    int PaddedTextWidth(std::string_view text) const;
    /// The width of the widest of some message texts.
    int MaxTextWidth(std::initializer_list<MessageId> texts) const;
    /// The text cut at its end to fit a width; the first character always stays.
    std::string FitText(int width, std::string_view text) const;

    // Primitives.

    /// Draws a text, character for character, with its top left corner at (x, y).
    void DrawText(int x, int y, std::string_view text, Fill fill = Fill::No);
    /// Draws a text in a box: aligned, centred in its height and clipped to it.
    void DrawTextIn(const Rect& box, std::string_view text, Alignment alignment = Alignment::Left);
    void DrawLine(int x1, int y1, int x2, int y2, int width = 1);
    /// A line in a colour of its own.
    void DrawLine(int x1, int y1, int x2, int y2, Colour colour);
    /// Draws the outermost pixels of a rectangle.
    void DrawRect(const Rect& rect, Fill fill = Fill::No, int lineWidth = 1);
    /// Fills a rectangle with the background and its pattern, or with a colour of its own.
    void FillRect(const Rect& rect);
    void FillRect(const Rect& rect, Colour colour);
    /// Inverts what is there, so drawing the same again erases it.
    void InvertFrame(const Rect& rect, int lineWidth = 1);
    void DrawPolygon(std::span<const Point> points, Fill fill = Fill::No);
    void DrawBitmap(int x, int y, const Bitmap& bitmap);
    /// Copies an area to (x, y), for scrolling. It works whether or not the view is covered.
    void MoveArea(const Rect& area, int x, int y);

    // Composite drawings. None of them changes the palette.

    /// `depth` rings, dark at the top and left; with an outline, a black line inside those two sides.
    void DrawSunkenBox(const Rect& box, int depth = 1, bool outline = false);
    void DrawRaisedBox(const Rect& box);
    /// A groove along the edges of a box.
    void DrawEtchedBox(const Rect& box);
    /// A text in a sunken box. Unless centred, the text starts 8 pixels from the left of the drawing area.
    void DrawSunkenLabel(const Rect& box, std::string_view text, Alignment alignment, int depth = 1);
    /// A text centred in a raised box; with an outline, black lines run just outside it.
    void DrawRaisedLabel(const Rect& box, std::string_view text, bool outline);
    /// Outlines the drawing area and a strip of some height across its top, with a heading centred in it.
    void DrawHeadedFrame(int headingHeight, std::string_view heading);
    /// The usual box of a raised label at a position.
    Rect RaisedLabelBox(int x, int y, std::string_view text) const;
    /// A frame on some sides of the window: `width` lines of light or shade and a black one inside them.
    void DrawViewFrame(Relief relief, FrameSides sides, int width);

private:
    Point Origin() const { return {margins_.left, margins_.top}; }
    kit::Canvas& Target();
    std::optional<Rgb> FillColour(Fill fill) const;
    Rect DrawRings(Rect box, int count, Colour topLeft, Colour bottomRight);
    void DrawLabelText(const Rect& box, std::string_view text, Alignment alignment);

    kit::Window& window_;
    Palette palette_;
    Font font_ = kBoldFont;
    std::optional<Rect> clip_;
    Margins margins_;
};

}  // namespace hv
