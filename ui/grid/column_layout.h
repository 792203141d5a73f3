#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/kit/geometry.h"

namespace hv {

/// The line after a column. Black ones divide the grid into bands, and the lines between rows stop at them.
enum class Separator : std::uint8_t { None, Gray, Black };

/// One column of a grid: `{.maxLength = 6, .width = 41, .alignment = kit::Alignment::Right}`.
struct tColumnData {
    int maxLength = 0;  ///< Characters that are shown, and that can be typed.
    int width = 0;      ///< Of the text, in layout units.
    kit::Alignment alignment = kit::Alignment::Left;
    Separator separator = Separator::Gray;
    bool editable = false;  ///< In a `TEditData`.
    int indent = 0;         ///< Pixels of the width kept free before the text, as for a tick.
};

/// A column that shows any `DTF_DATE` whole, four digits of the year included, and is at least `width` wide.
tColumnData DateColumn(int width = 0);

/// The pixels that stay free on each side of a column's text.
struct CellInsets {
    int left = 2;
    int right = 2;
};

/// Where the columns of a grid lie, in pixels from its left edge.
class ColumnLayout {
public:
    /// There must be at least one column.
    explicit ColumnLayout(std::vector<tColumnData> columns, CellInsets insets = {});

    int Count() const { return static_cast<int>(columns_.size()); }
    int Last() const { return Count() - 1; }
    const tColumnData& operator[](int column) const { return columns_.at(column); }

    /// The left edge and the width of a column's text.
    int ColumnX(int column) const { return CellLeft(column) + insets_.left; }
    int ColumnWidth(int column) const;
    /// The first and the last pixel of a column's cells.
    int CellLeft(int column) const { return edges_.at(column); }
    int CellRight(int column) const { return ColumnX(column) + ColumnWidth(column) + insets_.right - 1; }
    /// The last pixel of a column, its separator included.
    int ColumnEnd(int column) const { return edges_.at(column + 1) - 1; }
    /// Where the separator after a column is drawn.
    int ColumnRight(int column) const { return CellRight(column) + 1; }
    int TotalWidth() const { return edges_.back(); }

    /// The column at `x`, its insets and separator included.
    std::optional<int> ColumnAtX(int x) const;

private:
    std::vector<tColumnData> columns_;
    CellInsets insets_;
    std::vector<int> edges_{0};
};

/// The width that a grid of these columns needs, with its scroll bar.
int ColumnTableWidth(const std::vector<tColumnData>& columns);

}  // namespace hv
