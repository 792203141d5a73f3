#pragma once

#include <map>
#include <string>

#include "platform/kit/colour.h"

namespace hv::tools {

/// The bytes of a storage file that holds these pictures by name in its bitmap directory.
/// Throws `std::runtime_error` when they do not fit the format.
std::string PackBitmaps(const std::map<std::string, kit::Bitmap>& bitmaps);

}  // namespace hv::tools
