#pragma once

#include <string_view>

#include "platform/kit/colour.h"

namespace hv::tools {

/// Reads an XPM picture whose colours are "None" or "#RRGGBB" values of the 16-colour palette.
/// Throws `std::runtime_error` with the reason for anything else.
kit::Bitmap ParseXpm(std::string_view source);

}  // namespace hv::tools
