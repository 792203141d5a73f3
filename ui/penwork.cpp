/*
 * Draws a view's shapes and texts by shifting drawing area coordinates by the margins and passing
 * them to the window's canvas. The primitives get that canvas from `Target`, which sets the clip
 * afresh, and the composite drawings are built from them. `MoveArea` and `DrawViewFrame` go to the
 * window without `Target`, so `clip_` is not applied by them.
 */
#include "ui/penwork.h"

#include <algorithm>
#include <vector>

#include "core/services/messages.h"
#include "ui/metrics.h"
#include "ui/text_fit.h"

namespace hv {
namespace {

// Comes to 12 pixels with a text margin of 4, so a text 50 wide needs a label 62 wide.
constexpr int kLabelPadding = 2 * metrics::kTextMargin + 4;
constexpr int kLabelIndent = 8;
constexpr kit::Ink kInvert = kit::Ink::Inverting();

}  // namespace

Rect PENWORK::DrawArea() const {
    return Rect::At(0, 0, window_.Width() - margins_.left - margins_.right,
                    window_.Height() - margins_.top - margins_.bottom);
}

Rect PENWORK::IntersectRect(const Rect& rect, const Rect& other) {
    // Clamps each edge by itself: left 10 and right 20 against a range of 0 to 5 both become 5.
    const auto x = [&](int value) { return std::max(other.left, std::min(value, other.right)); };
    const auto y = [&](int value) { return std::max(other.top, std::min(value, other.bottom)); };
    return {x(rect.left), y(rect.top), x(rect.right), y(rect.bottom)};
}

ScopedValue<std::optional<Rect>> PENWORK::ClipTo(const Rect& rect) {
    // The new limit is cut to the present one, so nested clips can only narrow the area.
    return {clip_, clip_ ? rect.Intersected(*clip_) : rect};
}

kit::Canvas& PENWORK::Target() {
    kit::Canvas& canvas = window_.Display();
    // Set on each call, because the clip, the margins or the window's size may have changed since
    // the last one. `clip_` is kept in drawing area coordinates, so the margins are added after
    // the intersection.
    canvas.SetClip(AddMargins(clip_ ? clip_->Intersected(DrawArea()) : DrawArea()));
    return canvas;
}

std::optional<Rgb> PENWORK::FillColour(Fill fill) const {
    // An empty result stands for an outline without a filled inside.
    return fill == Fill::Yes ? std::optional<Rgb>(palette_.background) : std::nullopt;
}

int PENWORK::TextHeight() const {
    return kit::TextHeight(font_);
}

int PENWORK::TextWidth(std::string_view text) const {
    return kit::TextWidth(font_, text);
}

int PENWORK::PaddedTextWidth(std::string_view text) const {
    return TextWidth(text) + kLabelPadding;
}

int PENWORK::MaxTextWidth(std::initializer_list<MessageId> texts) const {
    int widest = 0;
    for (const MessageId text : texts) widest = std::max(widest, TextWidth(MessageText(text)));
    return widest;
}

std::string PENWORK::FitText(int width, std::string_view text) const {
    return FitTextToWidth(font_, width, text);
}

void PENWORK::DrawText(int x, int y, std::string_view text, Fill fill) {
    // The box is filled before the text, which it would otherwise cover. It takes the plain
    // background colour, without the palette's dotted pattern.
    if (fill == Fill::Yes) FillRect(Rect::At(x, y, TextWidth(text), TextHeight()), palette_.background);
    kit::Canvas& canvas = Target();
    canvas.DrawText(AddMargins(Point{x, y}), text, font_, palette_.foreground);
}

void PENWORK::DrawTextIn(const Rect& box, std::string_view text, Alignment alignment) {
    const auto clip = ClipTo(box);
    // A text wider than its box counts as having no room to spare, not a negative amount, so
    // alignment does not push its start out to the left; the clip cuts its end.
    const int spare = std::max(box.Width() - TextWidth(text), 0);
    DrawText(box.left + kit::LeftPart(spare, alignment), box.top + (box.Height() - TextHeight()) / 2, text);
}

void PENWORK::DrawLine(int x1, int y1, int x2, int y2, int width) {
    Target().DrawLine(AddMargins(Point{x1, y1}), AddMargins(Point{x2, y2}), palette_.foreground, width);
}

void PENWORK::DrawLine(int x1, int y1, int x2, int y2, Colour colour) {
    Target().DrawLine(AddMargins(Point{x1, y1}), AddMargins(Point{x2, y2}), colour);
}

void PENWORK::DrawRect(const Rect& rect, Fill fill, int lineWidth) {
    // Filling comes first, since the fill covers the whole rectangle and would hide the outline.
    if (fill == Fill::Yes) FillRect(rect);
    Target().FrameRect(AddMargins(rect), palette_.foreground, lineWidth);
}

void PENWORK::FillRect(const Rect& rect) {
    FillRect(rect, palette_.background);
    // The white dots go on top of the solid fill. The overload with a colour of its own never adds
    // them.
    if (palette_.pattern == FillPattern::Dotted) Target().StippleRect(AddMargins(rect), Colour::White);
}

void PENWORK::FillRect(const Rect& rect, Colour colour) {
    Target().FillRect(AddMargins(rect), colour);
}

void PENWORK::InvertFrame(const Rect& rect, int lineWidth) {
    Target().FrameRect(AddMargins(rect), kInvert, lineWidth);
}

void PENWORK::DrawPolygon(std::span<const Point> points, Fill fill) {
    std::vector<Point> shifted;
    for (const Point point : points) shifted.push_back(AddMargins(point));
    Target().DrawPolygon(shifted, palette_.foreground, FillColour(fill));
}

void PENWORK::DrawBitmap(int x, int y, const Bitmap& bitmap) {
    Target().DrawBitmap(AddMargins(Point{x, y}), bitmap);
}

void PENWORK::MoveArea(const Rect& area, int x, int y) {
    const Point by = Point{x, y} - area.TopLeft();
    // Cuts the source and then the target to the drawing area, and moves the result back to find
    // what to copy. With an area whose top is 0 and y = -16, the target is cut to start at 0 and
    // the copy is taken from row 16 on.
    const Rect target = area.Intersected(DrawArea()).Moved(by).Intersected(DrawArea());
    window_.MoveArea(AddMargins(target.Moved(Point{} - by)), AddMargins(target.TopLeft()));
}

Rect PENWORK::DrawRings(Rect box, int count, Colour topLeft, Colour bottomRight) {
    for (int ring = 0; ring < count; ++ring)
        DrawRing(Target(), AddMargins(box.Shrunk(ring)), topLeft, bottomRight);
    // What is left inside the rings: with a count of 2 they lie at depths 0 and 1, and the answer
    // is the box shrunk by 2.
    return box.Shrunk(count);
}

void PENWORK::DrawSunkenBox(const Rect& box, int depth, bool outline) {
    const Rect inner = DrawRings(box, depth, Colour::DarkGray, Colour::White);
    if (!outline) return;
    // The outline starts at the corner inside the rings, so it covers none of them.
    DrawLine(inner.left, inner.top, inner.right, inner.top, Colour::Black);
    DrawLine(inner.left, inner.top, inner.left, inner.bottom, Colour::Black);
}

void PENWORK::DrawRaisedBox(const Rect& box) {
    DrawRings(box, 2, Colour::White, Colour::DarkGray);
}

void PENWORK::DrawEtchedBox(const Rect& box) {
    // The white frame lies one pixel right of and below the dark one. The dark frame must come
    // second, as it wins where the two cross.
    Target().FrameRect(AddMargins(Rect{box.left + 1, box.top + 1, box.right, box.bottom}), Colour::White);
    Target().FrameRect(AddMargins(Rect{box.left, box.top, box.right - 1, box.bottom - 1}), Colour::DarkGray);
}

void PENWORK::DrawLabelText(const Rect& box, std::string_view text, Alignment alignment) {
    const int x =
        alignment == Alignment::Centre ? box.left + (box.Width() - TextWidth(text)) / 2 : kLabelIndent;
    // Adding 1 rounds an odd remainder up: with 5 pixels to spare the text starts 3 down, where
    // `DrawTextIn` would start it 2 down.
    DrawText(x, box.top + (box.Height() - TextHeight() + 1) / 2, text);
}

void PENWORK::DrawSunkenLabel(const Rect& box, std::string_view text, Alignment alignment, int depth) {
    DrawSunkenBox(box, depth);
    // Shrunk by the depth of the rings, so a long text cannot run over them.
    const auto clip = ClipTo(box.Shrunk(depth));
    DrawLabelText(box, text, alignment);
}

void PENWORK::DrawRaisedLabel(const Rect& box, std::string_view text, bool outline) {
    if (outline) {
        // These lines lie one pixel outside the box, so the caller must leave room for them. They
        // stop at the box's own ends, which leaves the four corner pixels open.
        for (const int y : {box.top - 1, box.bottom + 1}) DrawLine(box.left, y, box.right, y, Colour::Black);
        for (const int x : {box.left - 1, box.right + 1}) DrawLine(x, box.top, x, box.bottom, Colour::Black);
    }
    DrawRaisedBox(box);
    DrawLabelText(box, text, Alignment::Centre);
}

void PENWORK::DrawHeadedFrame(int headingHeight, std::string_view heading) {
    const Rect strip = Rect::At(0, 0, DrawWidth(), headingHeight);
    DrawRect(DrawArea());
    // The strip shares its top, left and right lines with the outer frame, so only its bottom line
    // is new.
    DrawRect(strip);
    DrawTextIn(strip, heading, Alignment::Centre);
}

Rect PENWORK::RaisedLabelBox(int x, int y, std::string_view text) const {
    return Rect::At(x, y, PaddedTextWidth(text), metrics::kLabelHeight + 2);
}

void PENWORK::DrawViewFrame(Relief relief, FrameSides sides, int width) {
    kit::Canvas& canvas = window_.Display();
    const auto has = [&](FrameSides side) { return (sides & side) != 0; };
    const bool raised = relief == Relief::Raised;
    const Rect outer = window_.LocalRect();
    // Runs to `width` inclusive, as the last pass is the black line. A width of 2 gives light or
    // shade at depths 0 and 1 and black at 2, so each framed side takes 3 pixels.
    for (int depth = 0; depth <= width; ++depth) {
        const Colour lit = depth == width ? Colour::Black : raised ? Colour::White : Colour::DarkGray;
        const Colour shaded = depth == width ? Colour::Black : raised ? Colour::DarkGray : Colour::White;
        // Only framed sides move inwards. With `FRAME_NO_TOP`, the left and right lines therefore
        // reach the window's top edge at every depth.
        const Rect ring{outer.left + (has(FRAME_LEFT) ? depth : 0), outer.top + (has(FRAME_TOP) ? depth : 0),
                        outer.right - (has(FRAME_RIGHT) ? depth : 0),
                        outer.bottom - (has(FRAME_BOTTOM) ? depth : 0)};
        if (has(FRAME_LEFT)) canvas.DrawLine(ring.TopLeft(), {ring.left, ring.bottom}, lit);
        if (has(FRAME_TOP)) canvas.DrawLine(ring.TopLeft(), {ring.right, ring.top}, lit);
        if (has(FRAME_RIGHT)) canvas.DrawLine({ring.right, ring.top}, {ring.right, ring.bottom}, shaded);
        if (has(FRAME_BOTTOM)) canvas.DrawLine({ring.left, ring.bottom}, {ring.right, ring.bottom}, shaded);
    }
}

}  // namespace hv
