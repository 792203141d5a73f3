#pragma once

// Conversions between the kit's value types and Qt's.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "platform/kit/colour.h"
#include "platform/kit/font.h"
#include "platform/kit/geometry.h"

namespace hv::kit::qt {

/// Program text as a Qt string.
QString ToQt(std::string_view text);
/// A Qt string as program text; a character that cannot be stored becomes "?".
std::string FromQt(const QString& text);
/// Whether every character can be stored in program text.
bool IsStorable(const QString& text);

const QFont& ToQt(const Font& font);
QImage ToQt(const Bitmap& bitmap);

inline QColor ToQt(Rgb colour) {
    return QColor::fromRgb(colour.value);
}
inline QPoint ToQt(Point point) {
    return {point.x, point.y};
}
inline QRect ToQt(const Rect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}
inline Point FromQt(QPoint point) {
    return {point.x(), point.y()};
}
inline Rect FromQt(const QRect& rect) {
    return Rect::At(rect.x(), rect.y(), rect.width(), rect.height());
}

}  // namespace hv::kit::qt
