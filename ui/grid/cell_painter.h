#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/grid/grid_cell.h"
#include "ui/kit_types.h"

namespace hv {

class TTableData;

/// What a cell shows beside its text.
enum class Mark : std::uint8_t {
    None,
    NotApplicable,  ///< A gray inset, unless the cell is selected.
    Lock,           ///< A padlock at the left.
    GrayLock,
    Tick,     ///< In the column's `indent`, which should be `kTickIndent`.
    HalfDay,  ///< A white triangle behind the text.
};

inline constexpr int kTickIndent = 12;

/// Draws the cells of a grid and remembers how each one looked, so that only those that change are drawn
/// again.
class CellPainter {
public:
    explicit CellPainter(const TTableData& grid) : grid_(grid) {}

    /// Draws the cells that touch an area of the grid.
    void Paint(const Rect& area);
    /// Draws the shown cells that no longer look as the grid's data say.
    void PaintChanges();
    /// Moves the picture after the grid has scrolled down by `rows`. `PaintChanges` then fills what came into
    /// view.
    void Scroll(int rows);
    /// Forgets all looks, after a change of the grid's geometry.
    void Reset();

private:
    enum class RowLine : std::uint8_t { Gray, Black, Double };

    struct CellLook {
        std::string text;
        Alignment alignment = Alignment::Left;
        Colour foreground = Colour::Black;
        Colour background = Colour::White;
        Mark mark = Mark::None;
        RowLine line = RowLine::Gray;
        bool bold = false;
        bool heading = false;
        bool cursor = false;
        bool enabled = true;

        bool operator==(const CellLook&) const = default;
    };

    CellLook LookOf(GridCell cell) const;
    std::optional<CellLook>& Drawn(GridCell cell);
    Rect OuterRect(GridCell cell) const;

    void DrawCell(GridCell cell, const CellLook& look) const;
    void DrawLines(GridCell cell, const CellLook& look) const;
    void DrawHeading(int row, const std::string& text) const;
    void DrawMark(const Rect& box, Mark mark) const;
    void DrawText(GridCell cell, const CellLook& look) const;
    void DrawCursor(GridCell cell, const CellLook& look) const;

    const TTableData& grid_;
    std::vector<std::optional<CellLook>> drawn_;
};

}  // namespace hv
