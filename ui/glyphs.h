#pragma once

#include "ui/kit_types.h"

// The small pictures that grids and controls draw.
namespace hv {

/// The padlock of a locked shift, 7 by 12 pixels: black, and dark gray for a marked row.
const Bitmap& LockGlyph();
const Bitmap& LockGlyphColored();

/// The tick of a chosen person, 10 by 12 pixels.
const Bitmap& PeopleMarkGlyph();

/// The arrows of an up/down control, 7 by 7 pixels: up and down in black, then up and down in white.
const Bitmap& SpinGlyph1();
const Bitmap& SpinGlyph2();
const Bitmap& SpinGlyph3();
const Bitmap& SpinGlyph4();

}  // namespace hv
