#pragma once

#include <cstdint>

#include "core/services/ids.h"

namespace hv {

/// The base of every stored record.
struct tRecord {
    /// 0 when the record is added, one more after each rewrite. A rewrite or delete that brings another
    /// value than the stored one is refused as a conflict.
    std::uint16_t changeCounter = 0;

    bool operator==(const tRecord&) const = default;
};

/// Whether a record's code is the wanted one. kNoCode wants any.
constexpr bool CodeMatches(CodeId wanted, CodeId code) {
    return wanted == kNoCode || wanted == code;
}

}  // namespace hv
