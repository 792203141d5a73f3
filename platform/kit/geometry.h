#pragma once

#include <algorithm>
#include <cstdint>

namespace hv::kit {

/// A position in pixels.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(Point, Point) = default;
};

/// An extent in pixels.
struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// A rectangle of pixels. All four edges belong to it, so {0, 0, 9, 9} is ten pixels wide.
struct Rect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    /// The rectangle of a size with its top left corner at a position.
    static constexpr Rect At(int x, int y, int width, int height) {
        return {x, y, x + width - 1, y + height - 1};
    }
    static constexpr Rect At(Point corner, Size size) {
        return At(corner.x, corner.y, size.width, size.height);
    }

    constexpr int Width() const { return right - left + 1; }
    constexpr int Height() const { return bottom - top + 1; }
    constexpr Size Extent() const { return {Width(), Height()}; }
    constexpr Point TopLeft() const { return {left, top}; }
    constexpr Point Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool IsEmpty() const { return right < left || bottom < top; }

    constexpr bool Contains(Point p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    constexpr bool Contains(const Rect& other) const {
        return Contains(other.TopLeft()) && Contains(Point{other.right, other.bottom});
    }
    constexpr bool Overlaps(const Rect& other) const { return !Intersected(other).IsEmpty(); }

    constexpr Rect Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr Rect Moved(Point by) const { return Moved(by.x, by.y); }
    /// Every edge moved inwards; a negative distance grows the rectangle.
    constexpr Rect Shrunk(int by) const { return {left + by, top + by, right - by, bottom - by}; }
    /// The part shared with another rectangle; empty when there is none.
    constexpr Rect Intersected(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    /// The smallest rectangle that holds both. An empty one adds nothing.
    constexpr Rect United(const Rect& other) const {
        if (IsEmpty()) return other;
        if (other.IsEmpty()) return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Where a text stands in its box.
enum class Alignment : std::uint8_t { Left, Centre, Right };

/// The part of a width that lies left of the place where it is aligned: none of it, half or all.
constexpr int LeftPart(int width, Alignment alignment) {
    return alignment == Alignment::Left ? 0 : alignment == Alignment::Centre ? width / 2 : width;
}

}  // namespace hv::kit
