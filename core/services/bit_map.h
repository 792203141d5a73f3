#pragma once

#include <vector>

namespace hv {

/// A set of the numbers from 0 to below its size. Any other number is an internal error.
class TBitMap {
public:
    explicit TBitMap(int size = 0) : bits_(size) {}

    int Size() const { return static_cast<int>(bits_.size()); }

    /// Another size clears all bits.
    void SetSize(int size);

    bool Test(int n) const { return bits_[Checked(n)]; }
    void Set(int n) { bits_[Checked(n)] = true; }
    void Clear(int n) { bits_[Checked(n)] = false; }

    /// Both ends included.
    void SetRange(int first, int last);
    void ClearAll();

    /// Keeps the bits in which the two sets differ, over the shorter of them; true when there are any.
    bool XorWith(const TBitMap& other);

private:
    int Checked(int n) const;

    std::vector<bool> bits_;
};

}  // namespace hv
