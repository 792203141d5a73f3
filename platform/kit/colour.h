#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace hv::kit {

/// The sixteen colours of the program, by their colour numbers 0 to 15.
enum class Colour : std::uint8_t {
    Black,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Brown,
    LightGray,
    DarkGray,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    Yellow,
    White,
};

inline constexpr int kColourCount = 16;

/// Any colour. One of the sixteen converts to it.
struct Rgb {
    std::uint32_t value = 0;  ///< 0xRRGGBB

    constexpr Rgb() = default;
    constexpr Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : value(std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue) {}
    constexpr Rgb(Colour colour) : value(kValues.at(static_cast<std::size_t>(colour))) {}

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;

private:
    static constexpr std::array<std::uint32_t, kColourCount> kValues = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
};

/// A picture of one colour number a pixel, row by row from the top.
struct Bitmap {
    /// A pixel that lets the background show, as does any other value that is no colour number.
    static constexpr std::uint8_t kTransparent = 255;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool IsEmpty() const { return pixels.empty(); }
};

}  // namespace hv::kit
