#pragma once

#include <cstdint>

#include "ui/kit_types.h"

namespace hv {

/// The pairs of colours that views draw in.
enum PaletteId : std::uint16_t {
    PAL_WINDOW = 5010,            ///< Black on white.
    PAL_WINDOW_GRAY_TEXT = 5020,  ///< Light gray on white.
    PAL_PANEL = 5030,             ///< Black on light gray.
    PAL_PANEL_ALT = 5050,         ///< Black on light gray.
    PAL_WHITE_ALT = 5080,         ///< Black on white.
    PAL_CYAN = 5090,              ///< Black on cyan.
    PAL_DARK = 5100,              ///< Black on dark gray.
    PAL_TAB = 5120,               ///< Black on light gray.
    PAL_GREEN_PATTERN = 5150,     ///< Black on dotted light green.
};

enum class FillPattern : std::uint8_t { Solid, Dotted };

struct Palette {
    Colour foreground = Colour::Black;
    Colour background = Colour::White;
    FillPattern pattern = FillPattern::Solid;
};

/// The colours of a palette; black on white for an id that has none.
Palette PaletteOf(PaletteId id);

}  // namespace hv
