#pragma once

namespace hv {

/// Whether a refusal is put to the user in a box.
enum class Report { Silent, Tell };

}  // namespace hv
