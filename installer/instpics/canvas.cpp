/*
 * Draws shapes and text into a fixed grid of inks and turns the grid into a 4-bit Windows bitmap.
 * Each drawing method ends in Plot, which drops pixels outside the grid, so shapes may run over
 * the edges. Panel rests on Fill and Fill on Fade, strokes are chains of discs, and text is copied
 * dot by dot from Glyph. ToDib reads the finished grid without changing it.
 */
#include "installer/instpics/canvas.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

#include "installer/instpics/glyph.h"

namespace hv::instpics {
namespace {

constexpr int kInkCount = 16;
// Indexed by the number of an Ink, so both must keep the same order. Written low byte first, a
// value gives blue, green, red and 0, the layout of a palette entry.
constexpr std::array<std::uint32_t, kInkCount> kRgb = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};
constexpr int kDitherLevels = 16;
// Holds each threshold from 0 to 15 once, so a level of n turns n of 16 pixels to the second ink.
constexpr int kDither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
constexpr int kShadowOffset = 6;
constexpr int kDibHeaderSize = 40;
constexpr int kBitsPerPixel = 4;
// Bitmap rows are padded to whole groups of 4 bytes: 10 pixels are 40 bits, which makes two groups
// or 8 bytes.
constexpr int kRowBytes = (Canvas::kWidth * kBitsPerPixel + 31) / 32 * 4;

void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size = 4) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::vector<std::uint8_t> DibHeader(int colours) {
    std::vector<std::uint8_t> header;
    AppendLittleEndian(header, kDibHeaderSize);
    AppendLittleEndian(header, Canvas::kWidth);
    // A positive height means that the bottom row comes first, as ToDib writes it.
    AppendLittleEndian(header, Canvas::kHeight);
    AppendLittleEndian(header, 1, 2);  // planes
    AppendLittleEndian(header, kBitsPerPixel, 2);
    AppendLittleEndian(header, 0);  // no compression
    AppendLittleEndian(header, kRowBytes * Canvas::kHeight);
    AppendLittleEndian(header, 0);  // no resolution across
    AppendLittleEndian(header, 0);  // nor down
    // 0 stands for the full palette of 16.
    AppendLittleEndian(header, colours == kInkCount ? 0 : colours);
    AppendLittleEndian(header, 0);  // every colour is important
    return header;
}

}  // namespace

void Canvas::Plot(int x, int y, Ink ink) {
    if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) pixels_[y * kWidth + x] = ink;
}

void Canvas::Fill(Box box, Ink ink) {
    Fade(box, ink, ink);
}

void Canvas::Panel(Box box, Ink ink) {
    Fill(box, Ink::Black);
    Fill(box.Inset(1), ink);
}

void Canvas::Fade(Box box, Ink top, Ink bottom) {
    for (int y = box.y; y < box.y + box.height; ++y) {
        // Runs from 0 to at most 16. With a height of 190, row 95 gives 95 * 17 / 190 = 8, an even
        // mix. An empty box never gets here, so there is no division by 0.
        const int level = (y - box.y) * (kDitherLevels + 1) / box.height;
        for (int x = box.x; x < box.x + box.width; ++x)
            Plot(x, y, kDither[y & 3][x & 3] < level ? bottom : top);
    }
}

// Darkens every second pixel like a chessboard, so the background shows through. Call it before
// drawing the box itself, which would otherwise be speckled.
void Canvas::Shadow(Box box) {
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x)
            if ((x + y) % 2 == 0) Plot(x + kShadowOffset, y + kShadowOffset, Ink::Black);
}

void Canvas::Disc(Spot centre, int radius, Ink ink) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius + radius / 2) Plot(centre.x + dx, centre.y + dy, ink);
}

void Canvas::Stroke(std::initializer_list<Spot> spots, int penRadius, Ink ink) {
    // At least one spot is needed. The first pass goes from it to itself, so a single spot still
    // leaves a dot.
    Spot from = *spots.begin();
    for (const Spot to : spots) {
        // One step for each pixel of the longer direction leaves no gaps; the 1 prevents a
        // division by 0 when both ends coincide.
        const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
        for (int i = 0; i <= steps; ++i)
            Disc({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps}, penRadius,
                 ink);
        from = to;
    }
}

void Canvas::Text(Spot at, std::string_view text, Ink ink, int scale) {
    for (const char character : text) {
        const Glyph glyph(character, scale);
        for (int y = 0; y < glyph.Height(); ++y)
            for (int x = 0; x < glyph.Advance(); ++x)
                if (glyph.Covers(x, y)) Plot(at.x + x, at.y + y, ink);
        at.x += glyph.Advance();
    }
}

void Canvas::CentredText(Spot at, std::string_view text, Ink ink, int scale) {
    int width = -scale;
    for (const char character : text) width += Glyph(character, scale).Advance();
    Text({at.x - width / 2, at.y}, text, ink, scale);
}

std::vector<std::uint8_t> Canvas::ToDib(int colours) const {
    std::array<bool, kInkCount> used{};
    for (const Ink ink : pixels_) used[static_cast<int>(ink)] = true;
    std::array<int, kInkCount> inks{};
    std::iota(inks.begin(), inks.end(), 0);
    // Moves the inks in use to the front, in their old order: if just 0, 7 and 15 occur, they
    // become entries 0, 1 and 2. The picture may use at most `colours` inks, or pixels would name
    // entries beyond the palette.
    std::ranges::stable_partition(inks, [&](int ink) { return used[ink]; });

    std::vector<std::uint8_t> dib = DibHeader(colours);
    std::array<int, kInkCount> entryOf{};
    for (int entry = 0; entry < kInkCount; ++entry) {
        entryOf[inks[entry]] = entry;
        if (entry < colours) AppendLittleEndian(dib, kRgb[inks[entry]]);
    }
    const auto entryAt = [&](int x, int y) {
        // Pixels past the right edge just pad the row and take entry 0.
        return x < kWidth ? entryOf[static_cast<int>(pixels_[y * kWidth + x])] : 0;
    };
    // Two pixels share a byte, the left one in the high half: entries 3 and 10 give 0x3A.
    for (int y = kHeight - 1; y >= 0; --y)
        for (int x = 0; x < 2 * kRowBytes; x += 2)
            dib.push_back(static_cast<std::uint8_t>(entryAt(x, y) << kBitsPerPixel | entryAt(x + 1, y)));
    return dib;
}

}  // namespace hv::instpics
