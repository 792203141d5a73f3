/*
 * Measures text by adding up the widths of its bytes, which are worked out once for each font.
 * FaceOf finds the face of a font in a shared list or adds it on first use, and the measuring
 * functions and the conversion to a Qt font all go through it.
 */
#include "platform/kit/font.h"

#include <QFontMetricsF>
#include <array>
#include <cmath>
#include <deque>

#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/loop.h"

namespace hv::kit {
namespace {

/// A font with its measures. Kerning and ligatures are off, so a text is as wide as its characters together.
struct Face {
    explicit Face(const Font& wanted)
        : font(wanted), native(wanted.fixedPitch ? "Liberation Mono" : "Liberation Sans") {
        native.setPixelSize(font.pixelSize);
        native.setBold(font.bold);
        native.setItalic(font.italic);
        native.setKerning(false);
        native.setHintingPreference(QFont::PreferFullHinting);
        native.setStyleHint(font.fixedPitch ? QFont::Monospace : QFont::SansSerif, QFont::PreferNoShaping);

        const QFontMetricsF metrics(native);
        ascent = qRound(metrics.ascent());
        height = ascent + qRound(metrics.descent());
        for (std::size_t code = 0; code < widths.size(); ++code)
            widths[code] = metrics.horizontalAdvance(qt::ToQt(std::string(1, static_cast<char>(code)))[0]);
    }

    Font font;
    QFont native;
    int ascent = 0;
    int height = 0;
    std::array<double, 256> widths{};
};

// A deque keeps its elements in place as it grows, so references from FaceOf and qt::ToQt hold
// until ForgetFonts clears it.
std::deque<Face> faces;

const Face& FaceOf(const Font& font) {
    for (const Face& face : faces)
        if (face.font == font) return face;
    return faces.emplace_back(font);
}

}  // namespace

int TextWidth(const Font& font, std::string_view text) {
    const Face& face = FaceOf(font);
    double width = 0;
    // Without the cast a byte above 127 could become a negative index.
    for (const char character : text) width += face.widths[static_cast<unsigned char>(character)];
    // Rounded once for the whole text: three characters of 6.4 pixels make 19, not 18.
    return static_cast<int>(std::lround(width));
}

int TextHeight(const Font& font) {
    return FaceOf(font).height;
}

int TextAscent(const Font& font) {
    return FaceOf(font).ascent;
}

const QFont& qt::ToQt(const Font& font) {
    return FaceOf(font).native;
}

void qt::ForgetFonts() {
    faces.clear();
}

}  // namespace hv::kit
