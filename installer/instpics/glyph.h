#pragma once

#include <string_view>

namespace hv::instpics {

/// One character of the billboards' dot font, enlarged `scale` times with its diagonals smoothed.
/// A character that the font lacks is a blank.
class Glyph {
public:
    Glyph(char character, int scale);

    /// Its width with the gap that follows it.
    int Advance() const { return (width_ + 1) * scale_; }
    int Height() const;
    bool Covers(int x, int y) const;

private:
    bool HasDot(int column, int row) const;

    std::string_view rows_;
    int width_;
    int scale_;
};

}  // namespace hv::instpics
