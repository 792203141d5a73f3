#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "ui/grid/table_data.h"
#include "ui/scroller.h"

namespace hv {

/// The sizes, in pixels, of what lies around a grid's cells. Each includes the line beside the cells.
struct GridStrips {
    int header = 1;
    int footer = 0;
    int left = 1;
};

/// The line of a two-line header that something stands on. `Both` is also a header of one line.
enum class TitleLine : std::uint8_t { Both, Upper, Lower };

/// The frame around a grid's cells: header, footer, left margin and scroll bar. A subclass's constructor
/// calls `AddCells` and `SetShownRows`, and it overrides `DrawHeader`; the strips are light gray already. A
/// grid without titles needs no subclass. `Disable` grays the whole grid.
class TTableHeader : public TView {
public:
    explicit TTableHeader(GridStrips strips = {});

    /// Makes the cells, and the scroll bar beside them: `cells_(AddCells<TMyCells>(...))`.
    template <typename Cells, typename... Args>
    Cells& AddCells(Args&&... args) {
        Cells& cells = Add<Cells>(std::forward<Args>(args)...);
        Adopt(cells);
        return cells;
    }
    TTableData& Grid() const { return *cells_; }
    TScroller& Scroller() const { return *scroller_; }

    const GridStrips& Strips() const { return strips_; }
    void SetStrips(GridStrips strips);
    /// Gives the cells a number of rows, and then the view the size that they need.
    void SetShownRows(int rows);
    /// Sizes the view to its cells. Call it again after `SetFrame`.
    void Layout();
    /// Between the height of the whole view and its number of rows.
    int RowsInHeight(int height) const;
    int HeightOfRows(int rows) const;

    void InvalidateHeader() { Invalidate(Pen().AddMargins(HeaderRect())); }
    void InvalidateFooter() { Invalidate(Pen().AddMargins(FooterRect())); }
    /// The cells call this when they have scrolled or their rows have changed.
    virtual void FollowCells();

protected:
    virtual void DrawHeader() {}
    virtual void DrawRowHeaders() {}
    virtual void DrawFooter() {}
    /// Outlines the header, the cells and the footer.
    virtual void DrawFrame();

    // For the drawing hooks, in the coordinates of the drawing area.

    Rect HeaderRect(TitleLine line = TitleLine::Both) const;
    Rect FooterRect() const;
    Rect CellsRect() const;
    /// The part of the header over some columns.
    Rect TitleRect(int firstColumn, int lastColumn, TitleLine line = TitleLine::Both) const;
    /// A title centred over some columns.
    void DrawTitle(std::string_view text, int firstColumn, int lastColumn, TitleLine line = TitleLine::Both);
    /// One title for each column from `firstColumn` on.
    void DrawTitles(std::initializer_list<std::string_view> texts, int firstColumn = 0,
                    TitleLine line = TitleLine::Both);
    /// A title centred in the whole width of the header.
    void DrawCaption(std::string_view text, TitleLine line = TitleLine::Both);
    /// Continues the separators after these columns through the header.
    void DrawDividers(std::initializer_list<int> columns, TitleLine line = TitleLine::Both,
                      Colour colour = Colour::Black);
    /// A black line with a white one under it, across the header.
    void DrawGroove(int y);

    /// Keeps a child, such as a menu, centred in the header over a column.
    void PlaceOverColumn(kit::Object& child, int column);

    void Paint(const Rect& area) override;
    void OnSize() override;
    void OnScrollVert(const Scroll& scroll) override;

private:
    void Adopt(TTableData& cells);

    GridStrips strips_;
    TTableData* cells_ = nullptr;
    TScroller* scroller_ = nullptr;
    kit::Object* overColumn_ = nullptr;
    int columnUnder_ = 0;
};

/// How many rows a height holds between strips at its top and bottom, inside a border of one pixel or none.
constexpr int RowsThatFit(int height, int top, int bottom, bool border,
                          int rowHeight = metrics::kGridRowHeight) {
    return (height - top - bottom - (border ? 2 : 0)) / rowHeight;
}

}  // namespace hv
