/*
 * Maps each palette id to its colours, naming only the fields that differ from the defaults in
 * `Palette`.
 */
#include "ui/palette.h"

namespace hv {

Palette PaletteOf(PaletteId id) {
    switch (id) {
        case PAL_WINDOW_GRAY_TEXT: return {.foreground = Colour::LightGray};
        case PAL_PANEL:
        case PAL_PANEL_ALT:
        case PAL_TAB: return {.background = Colour::LightGray};
        case PAL_CYAN: return {.background = Colour::Cyan};
        case PAL_DARK: return {.background = Colour::DarkGray};
        case PAL_GREEN_PATTERN: return {.background = Colour::LightGreen, .pattern = FillPattern::Dotted};
        // These share the defaults with values that have no case.
        case PAL_WINDOW:
        case PAL_WHITE_ALT: break;
    }
    return {};
}

}  // namespace hv
