/*
 * Converts text one character at a time through the platform's encoding functions, and
 * colour-index bitmaps into Qt images.
 */
#include "platform/kit/qt/convert.h"

#include <algorithm>

#include "platform/os/encoding.h"

namespace hv::kit::qt {

QString ToQt(std::string_view text) {
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (const char character : text) result += QChar(static_cast<char16_t>(os::ToUnicode(character)));
    return result;
}

std::string FromQt(const QString& text) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    // Works on UTF-16 units, so a character made of a surrogate pair is looked up as two.
    for (const QChar character : text) result += os::FromUnicode(character.unicode()).value_or('?');
    return result;
}

// True for empty text.
bool IsStorable(const QString& text) {
    return std::ranges::all_of(text, [](QChar c) { return os::FromUnicode(c.unicode()).has_value(); });
}

QImage ToQt(const Bitmap& bitmap) {
    // Too few pixels give a null image instead of a read past the end; the cast widens the product
    // before it can overflow an `int`.
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() < static_cast<std::size_t>(bitmap.width) * bitmap.height)
        return {};
    QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32_Premultiplied);
    auto pixel = bitmap.pixels.begin();
    for (int y = 0; y < bitmap.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Pixels follow each other without row padding. An index from `kColourCount` up becomes 0,
        // fully transparent.
        for (int x = 0; x < bitmap.width; ++x, ++pixel)
            line[x] = *pixel < kColourCount ? ToQt(static_cast<Colour>(*pixel)).rgba() : 0;
    }
    return image;
}

}  // namespace hv::kit::qt
