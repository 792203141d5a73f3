#include "ui/glyphs.h"

#include <algorithm>
#include <string_view>

namespace hv {
namespace {

// The rows of a picture end in "/"; an X has the glyph's colour.
constexpr std::string_view kLock =
    "......./......./..XX.../.X..X../.X..X../XXXXXX./XXXXXX./XXXXXX./XXXXXX./......./......./......./";
constexpr std::string_view kTick =
    "........../........X./........X./.......XX./.......X../......XX../"
    ".X....X.../XXX..XX.../..XX.X..../...XXX..../....X...../........../";
constexpr std::string_view kUp = "...X.../..XXX../.XXXXX./XXXXXXX/..XXX../..XXX../..XXX../";
constexpr std::string_view kDown = "..XXX../..XXX../..XXX../XXXXXXX/.XXXXX./..XXX../...X.../";

template <const std::string_view& Picture, Colour Ink>
const Bitmap& Glyph() {
    static const Bitmap glyph = [] {
        Bitmap made{static_cast<int>(Picture.find('/')), static_cast<int>(std::ranges::count(Picture, '/'))};
        for (const char mark : Picture)
            if (mark != '/')
                made.pixels.push_back(mark == 'X' ? static_cast<std::uint8_t>(Ink) : Bitmap::kTransparent);
        return made;
    }();
    return glyph;
}

}  // namespace

const Bitmap& LockGlyph() {
    return Glyph<kLock, Colour::Black>();
}

const Bitmap& LockGlyphColored() {
    return Glyph<kLock, Colour::DarkGray>();
}

const Bitmap& PeopleMarkGlyph() {
    return Glyph<kTick, Colour::Black>();
}

const Bitmap& SpinGlyph1() {
    return Glyph<kUp, Colour::Black>();
}

const Bitmap& SpinGlyph2() {
    return Glyph<kDown, Colour::Black>();
}

const Bitmap& SpinGlyph3() {
    return Glyph<kUp, Colour::White>();
}

const Bitmap& SpinGlyph4() {
    return Glyph<kDown, Colour::White>();
}

}  // namespace hv
