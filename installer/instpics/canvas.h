#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace hv::instpics {

/// The 16 PC colours, in palette order.
enum class Ink : std::uint8_t {
    Black,
    Navy,
    Green,
    Teal,
    Maroon,
    Purple,
    Olive,
    Silver,
    Gray,
    Blue,
    Lime,
    Aqua,
    Red,
    Pink,
    Yellow,
    White,
};

struct Spot {
    int x = 0;
    int y = 0;
};

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    Box Inset(int by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
};

/// One billboard being drawn. Whatever falls outside it is dropped.
class Canvas {
public:
    static constexpr int kWidth = 475;
    static constexpr int kHeight = 270;

    void Fill(Box box, Ink ink);
    /// A filled box with a black outline.
    void Panel(Box box, Ink ink);
    /// Fades from `top` to `bottom` by ordered dithering.
    void Fade(Box box, Ink top, Ink bottom);
    /// Darkens every other pixel of the box moved down and to the right.
    void Shadow(Box box);
    void Disc(Spot centre, int radius, Ink ink);
    /// Joins the spots with lines drawn by a round pen.
    void Stroke(std::initializer_list<Spot> spots, int penRadius, Ink ink);
    /// Writes from the top left corner `at`; capitals are 7 x `scale` pixels high.
    void Text(Spot at, std::string_view text, Ink ink, int scale = 1);
    /// The same, centred on `at.x`.
    void CentredText(Spot at, std::string_view text, Ink ink, int scale = 1);

    /// The picture as a packed, uncompressed device-independent bitmap of 4 bits a pixel. Its colour table
    /// has `colours` entries, which must be enough for the inks that were used.
    std::vector<std::uint8_t> ToDib(int colours) const;

private:
    void Plot(int x, int y, Ink ink);

    std::vector<Ink> pixels_ = std::vector<Ink>(std::size_t{kWidth} * kHeight, Ink::Black);
};

}  // namespace hv::instpics
