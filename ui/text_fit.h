#pragma once

#include <string>
#include <string_view>

#include "ui/kit_types.h"

namespace hv {

using kit::TextHeight;
using kit::TextWidth;

/// The text cut at its end to fit a width in a font. The first character always stays.
std::string FitTextToWidth(const Font& font, int width, std::string_view text);

}  // namespace hv
