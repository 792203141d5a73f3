#pragma once

#include <cstdint>

namespace hv {

/// Whether a refusal is put to the user in a box.
enum class Report : std::uint8_t { Silent, Tell };

}  // namespace hv
