#pragma once

#include <compare>
#include <cstdint>

namespace hv {

/// A cell of a grid. The row is a row of the data, wherever the grid is scrolled to. Cells are ordered as
/// they are read: row by row, column by column.
struct GridCell {
    int row = 0;
    int column = 0;

    constexpr auto operator<=>(const GridCell&) const = default;
};

/// All cells from `first` to `last` in reading order, both included: not a rectangle.
struct CellRange {
    GridCell first;
    GridCell last;

    static constexpr CellRange Between(GridCell a, GridCell b) {
        return a < b ? CellRange{a, b} : CellRange{b, a};
    }
    constexpr bool Contains(GridCell cell) const { return first <= cell && cell <= last; }
    constexpr bool IsWithinOneRow() const { return first.row == last.row; }
    constexpr bool operator==(const CellRange&) const = default;
};

enum class SelectionMode : std::uint8_t {
    Single,    ///< One cell; each selection replaces the one before.
    Extend,    ///< One range, which Shift or Ctrl extends.
    Multiple,  ///< Several ranges; Shift or Ctrl adds or removes a cell.
};

}  // namespace hv
