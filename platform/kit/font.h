#pragma once

#include <string_view>

namespace hv::kit {

/// A screen font. The faces are pinned and sized in pixels, so that fixed layouts fit on every desktop.
struct Font {
    int pixelSize = 12;  ///< The size of the letters; a line is about a sixth higher.
    bool bold = false;
    bool italic = false;
    bool fixedPitch = false;

    friend constexpr bool operator==(const Font&, const Font&) = default;
};

inline constexpr Font kNormalFont{};                               ///< Font 0: fields, lists and labels.
inline constexpr Font kBoldFont{.bold = true};                     ///< Font 1: a painter's first font.
inline constexpr Font kSystemFont{.pixelSize = 13, .bold = true};  ///< Titles and buttons of boxes.
inline constexpr Font kFixedFont{.fixedPitch = true};              ///< Font 3: columns of plain text.

/// The width of a text in pixels.
int TextWidth(const Font& font, std::string_view text);
/// The height of a line of text in pixels.
int TextHeight(const Font& font);
/// The distance from the top of a line to its baseline.
int TextAscent(const Font& font);

}  // namespace hv::kit
