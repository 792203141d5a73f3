/*
 * Turns pictures written as text into bitmaps. Each accessor returns a reference to a shared
 * bitmap that is made on the first call and kept until the program ends.
 */
#include "ui/glyphs.h"

#include <algorithm>
#include <string_view>

namespace hv {
namespace {

// The rows of a picture end in "/"; a "#" has the glyph's colour.
constexpr std::string_view kLock =
    "......./......./..##.../.#..#../.#..#../######./######./######./######./......./......./......./";
constexpr std::string_view kTick =
    "........../........#./........#./.......##./.......#../......##../"
    ".#....#.../###..##.../..##.#..../...###..../....#...../........../";
constexpr std::string_view kUp = "...#.../..###../.#####./#######/..###../..###../..###../";
constexpr std::string_view kDown = "..###../..###../..###../#######/.#####./..###../...#.../";

// Each pair of picture and colour is a function of its own with its own static bitmap, so the
// black and white arrows can share one picture.
template <const std::string_view& Picture, Colour Ink>
const Bitmap& Glyph() {
    static const Bitmap glyph = [] {
        // The first "/" gives the width and the number of "/" the height: `kUp` has its first at 7
        // and seven in all. Rows must be equally long, since the pixels are simply appended.
        Bitmap made{static_cast<int>(Picture.find('/')), static_cast<int>(std::ranges::count(Picture, '/'))};
        for (const char mark : Picture)
            if (mark != '/')
                made.pixels.push_back(mark == '#' ? static_cast<std::uint8_t>(Ink) : Bitmap::kTransparent);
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
