/*
 * Resizes, fills and combines a set of bits, with a range check on the numbers passed in.
 */
#include "core/services/bit_map.h"

#include <algorithm>

#include "core/services/error.h"

namespace hv {

void TBitMap::SetSize(int size) {
    if (size != Size()) bits_.assign(size, false);
}

void TBitMap::SetRange(int first, int last) {
    // With first above last nothing is set or checked.
    if (first <= last) std::fill(bits_.begin() + Checked(first), bits_.begin() + Checked(last) + 1, true);
}

void TBitMap::ClearAll() {
    bits_.assign(bits_.size(), false);
}

bool TBitMap::XorWith(const TBitMap& other) {
    bool differed = false;
    // With sizes 8 and 5, bits 5 to 7 stay as they were and do not affect the result.
    for (int n = 0; n < std::min(Size(), other.Size()); ++n) {
        bits_[n] = bits_[n] != other.bits_[n];
        differed = differed || bits_[n];
    }
    return differed;
}

int TBitMap::Checked(int n) const {
    if (n < 0 || n >= Size()) InternalError();
    return n;
}

}  // namespace hv
