/*
 * Draws shapes, text and bitmaps into an image in memory and collects the area that changed. A
 * drawing method works out the box it will touch and passes it to `Prepare`, which turns down
 * invisible work, extends the changed area and sets the painter's clip and mode; only then does it
 * paint. `MoveArea` bypasses this and copies pixels directly. One painter stays open on the image
 * between calls, so `Resize` has to end it before replacing the image and then begin it anew.
 */
#include "platform/kit/canvas.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/surface.h"

namespace hv::kit {
namespace {

using qt::ToQt;

constexpr int kFullCircle = 360;
constexpr int kQtUnitsPerDegree = 16;

bool rememberTexts = false;

Rect Spanning(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

QBrush BrushOf(std::optional<Rgb> fill) {
    return fill ? QBrush(ToQt(*fill)) : QBrush();
}

// Works in device pixels. The target is cut to the image, then to the part whose source also lies
// inside the image, so both ends of the copy stay within the buffer.
void MovePixels(QImage& image, const QRect& from, QPoint to) {
    const QRect target = QRect(to, from.size()) & image.rect() & image.rect().translated(to - from.topLeft());
    const QPoint source = target.topLeft() + from.topLeft() - to;
    uchar* bits = image.bits();
    const auto at = [&](QPoint corner, int row) {
        return bits + (corner.y() + row) * image.bytesPerLine() + corner.x() * qsizetype{sizeof(QRgb)};
    };
    for (int i = 0; i < target.height(); ++i) {
        // When pixels move down, the bottom row goes first, or source rows would be overwritten
        // before they are read: moving rows 0 to 9 down by 2 starts with 9 to 11. `memmove` copes
        // with overlap inside a row.
        const int row = target.top() > source.y() ? target.height() - 1 - i : i;
        std::memmove(at(target.topLeft(), row), at(source, row), target.width() * sizeof(QRgb));
    }
}

}  // namespace

Rect Canvas::Surface::Visible(const Rect& area) const {
    const Rect inside = area.Intersected(Rect::At({}, size));
    return clip ? inside.Intersected(*clip) : inside;
}

// False means that nothing can be painted: the area is outside the canvas or clip, or the painter
// is not active. The changed area grows here, before the caller paints.
bool Canvas::Surface::Prepare(const Rect& area, Ink ink) {
    const Rect visible = Visible(area);
    if (visible.IsEmpty() || !painter.isActive()) return false;
    changed = changed.United(visible);
    // The painter's clip is set only when it differs from the last one, so `SetClip` merely stores
    // its value for the next drawing.
    if (const Rect allowed = Visible(Rect::At({}, size)); std::exchange(painterClip, allowed) != allowed)
        painter.setClipRect(ToQt(allowed));
    // XOR with white flips every bit of a colour: 0x000080 becomes 0xFFFF7F, and a second pass
    // brings 0x000080 back.
    painter.setCompositionMode(ink.invert ? QPainter::RasterOp_SourceXorDestination
                                          : QPainter::CompositionMode_SourceOver);
    return true;
}

void Canvas::Surface::ForgetTextsIn(const Rect& area) {
    // A text counts as covered once its centre is, so painting over just its edge keeps it listed.
    std::erase_if(texts, [&](const DrawnText& text) { return area.Contains(text.box.Centre()); });
}

Canvas::Canvas() : surface_(std::make_unique<Surface>()) {}

Canvas::~Canvas() = default;

void Canvas::Resize(Size size, double pixelRatio) {
    Surface& s = *surface_;
    if (size == s.size && (s.image.isNull() || pixelRatio == s.image.devicePixelRatio())) return;
    if (s.painter.isActive()) s.painter.end();
    const QImage old =
        std::exchange(s.image, QImage(QSize(size.width, size.height) * pixelRatio, QImage::Format_RGB32));
    s.size = size;
    std::erase_if(s.texts, [&](const DrawnText& text) { return !Rect::At({}, size).Overlaps(text.box); });
    if (s.image.isNull()) return;

    s.image.setDevicePixelRatio(pixelRatio);
    s.image.fill(ToQt(Colour::LightGray));
    s.painter.begin(&s.image);
    s.painter.drawImage(0, 0, old);
    // A newly begun painter has no clip, so the remembered one is reset to make the next `Prepare`
    // set it again.
    s.painterClip = {};
}

void Canvas::SetClip(const std::optional<Rect>& clip) {
    surface_->clip = clip;
}

void Canvas::DrawLine(Point from, Point to, Ink ink, int width) {
    Surface& s = *surface_;
    Rect box = Spanning(from, to);
    // An even width puts the extra pixel below or to the right: width 4 at y 10 gives `before` 1
    // and covers rows 9 to 12.
    const int before = (width - 1) / 2;
    if (from.y == to.y) {
        box = Rect::At(box.left, box.top - before, box.Width(), width);
    } else if (from.x == to.x) {
        box = Rect::At(box.left - before, box.top, width, box.Height());
    } else {
        if (!s.Prepare(box.Shrunk(-width), ink)) return;
        s.painter.setPen(QPen(ToQt(ink.colour), width));
        s.painter.drawLine(ToQt(from), ToQt(to));
        return;
    }
    if (s.Prepare(box, ink)) s.painter.fillRect(ToQt(s.Visible(box)), ToQt(ink.colour));
}

void Canvas::FillRect(const Rect& rect, Ink ink) {
    Surface& s = *surface_;
    if (!s.Prepare(rect, ink)) return;
    s.painter.fillRect(ToQt(s.Visible(rect)), ToQt(ink.colour));
    // Inverting leaves the text in the picture, so only plain paint makes it forgotten.
    if (!ink.invert) s.ForgetTextsIn(s.Visible(rect));
}

void Canvas::StippleRect(const Rect& rect, Ink ink) {
    Surface& s = *surface_;
    if (s.Prepare(rect, ink))
        s.painter.fillRect(ToQt(s.Visible(rect)), QBrush(ToQt(ink.colour), Qt::Dense6Pattern));
}

void Canvas::FrameRect(const Rect& rect, Ink ink, int width) {
    const Rect inner = rect.Shrunk(width);
    if (inner.IsEmpty()) return FillRect(rect, ink);
    Surface& s = *surface_;
    // The sides do not overlap: top and bottom take the corners, left and right fit between them.
    // A corner drawn twice with inverting ink would return to its old colour.
    for (const Rect& side : {Rect{rect.left, rect.top, rect.right, inner.top - 1},
                             Rect{rect.left, inner.bottom + 1, rect.right, rect.bottom},
                             Rect{rect.left, inner.top, inner.left - 1, inner.bottom},
                             Rect{inner.right + 1, inner.top, rect.right, inner.bottom}})
        if (s.Prepare(side, ink)) s.painter.fillRect(ToQt(s.Visible(side)), ToQt(ink.colour));
}

void Canvas::DrawEllipse(const Rect& box, int startAngle, int endAngle, Ink outline,
                         std::optional<Rgb> fill) {
    Surface& s = *surface_;
    if (!s.Prepare(box, outline)) return;
    s.painter.setPen(ToQt(outline.colour));
    s.painter.setBrush(BrushOf(fill));
    // Qt's outline reaches one pixel past the rectangle's width and height, so the rectangle is
    // made one smaller to stay in the box.
    const QRect path = ToQt(box).adjusted(0, 0, -1, -1);
    const int start = startAngle * kQtUnitsPerDegree;
    // The span wraps into 0 to 359 degrees: from 270 to 90 is -180, which becomes 180, or 2880 Qt
    // units. Equal angles, or 0 and 360, give 0 and so the whole ellipse.
    const int span = ((endAngle - startAngle) % kFullCircle + kFullCircle) % kFullCircle * kQtUnitsPerDegree;
    if (span == 0)
        s.painter.drawEllipse(path);
    else if (fill)
        s.painter.drawPie(path, start, span);
    else
        s.painter.drawArc(path, start, span);
}

void Canvas::DrawPolygon(std::span<const Point> points, Ink outline, std::optional<Rgb> fill) {
    QPolygon polygon;
    for (const Point point : points) polygon << ToQt(point);
    Surface& s = *surface_;
    if (!s.Prepare(qt::FromQt(polygon.boundingRect()), outline)) return;
    s.painter.setPen(ToQt(outline.colour));
    s.painter.setBrush(BrushOf(fill));
    s.painter.drawPolygon(polygon);
}

void Canvas::DrawText(Point at, std::string_view text, const Font& font, Ink ink) {
    constexpr int kOverhang = 2;
    Surface& s = *surface_;
    const Rect box = Rect::At(at, {TextWidth(font, text), TextHeight(font)});
    if (text.empty() || !s.Prepare(box.Shrunk(-kOverhang), ink)) return;
    s.painter.setFont(ToQt(font));
    s.painter.setPen(ToQt(ink.colour));
    s.painter.drawText(at.x, at.y + TextAscent(font), ToQt(text));

    if (!rememberTexts || s.Visible(box).IsEmpty()) return;
    // A text drawn again within a pixel of its old place replaces its entry and moves to the end,
    // so repainting does not pile up duplicates.
    std::erase_if(s.texts,
                  [&](const DrawnText& old) { return old.text == text && old.box.Shrunk(-1).Contains(box); });
    s.texts.push_back({std::string(text), box, ink.colour, font});
}

void Canvas::DrawBitmap(Point at, const Bitmap& bitmap) {
    if (surface_->Prepare(Rect::At(at, {bitmap.width, bitmap.height}), Colour::Black))
        surface_->painter.drawImage(ToQt(at), ToQt(bitmap));
}

void Canvas::MoveArea(const Rect& area, Point to) {
    Surface& s = *surface_;
    if (s.image.isNull() || area.IsEmpty()) return;
    const double ratio = s.image.devicePixelRatio();
    MovePixels(s.image, QRect(ToQt(area.TopLeft()) * ratio, ToQt(area).size() * ratio), ToQt(to) * ratio);
    const Rect target = Rect::At(to, area.Extent());
    s.changed = s.changed.United(target);

    // Copied out before the target is cleared, since the two areas may overlap and clearing would
    // drop entries still to be moved. Originals outside the target stay, as their pixels do.
    std::vector<DrawnText> moved;
    for (const DrawnText& text : s.texts)
        if (area.Contains(text.box.Centre()))
            moved.emplace_back(text).box = text.box.Moved(to - area.TopLeft());
    s.ForgetTextsIn(target);
    s.texts.insert(s.texts.end(), moved.begin(), moved.end());
}

Rgb Canvas::PixelAt(Point point) const {
    const QImage& image = surface_->image;
    const QPoint device = ToQt(point) * image.devicePixelRatio();
    if (!image.valid(device)) return Colour::LightGray;
    const QRgb pixel = image.pixel(device);
    return {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
            static_cast<std::uint8_t>(qBlue(pixel))};
}

void Canvas::RememberTexts(bool on) {
    rememberTexts = on;
}

const std::vector<DrawnText>& Canvas::Texts() const {
    return surface_->texts;
}

Rect Canvas::TakeChangedArea() {
    return std::exchange(surface_->changed, {});
}

}  // namespace hv::kit
