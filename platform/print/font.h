#pragma once

#include <string>
#include <vector>

namespace hv::print {

/// A font on a printer.
struct Font {
    std::string family = "Arial";
    int height = 0;  ///< In printer pixels, from the top of the accents to the bottom of the descenders.
    bool bold = false;

    friend bool operator==(const Font&, const Font&) = default;
};

/// One style of an installed family. Every style can be printed in any size.
struct FontStyle {
    std::string family;
    bool bold = false;
    bool italic = false;
    bool fixedPitch = false;
    bool serif = false;
    bool outline = true;  ///< False for a font of bitmaps, which is coarse when enlarged.
    bool arial = false;   ///< Arial, or a face made to have its measures.
};

/// The styles of all families that have the Latin letters.
std::vector<FontStyle> InstalledFontStyles();

}  // namespace hv::print
