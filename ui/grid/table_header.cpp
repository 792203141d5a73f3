/*
 * Lays out and draws the surroundings of a grid: title strip, row headers, footer, frame and
 * scroll bar. `Adopt` has to come before the methods that measure or draw, since they read the
 * cells' columns and rows. `Layout` works out the total size from those, and `OnSize` then places
 * the cells, the scroller and a child set over a column. The rectangles are relative to the draw
 * area, so margins are added before a child is placed. A move of the scroller goes to the cells'
 * `SetScrollPos`, which comes back through `FollowCells` with the position really reached.
 */
#include "ui/grid/table_header.h"

#include <algorithm>

namespace hv {

TTableHeader::TTableHeader(GridStrips strips) : strips_(strips) {
    Pen().SetPalette(PAL_PANEL);
    Pen().SetFont(kNormalFont);
}

void TTableHeader::Adopt(TTableData& cells) {
    // Both pointers must be set before `Layout`, which goes on to `OnSize`, and that tests only
    // `cells_`.
    cells_ = &cells;
    scroller_ = &Add<TScroller>();
    Layout();
}

void TTableHeader::SetStrips(GridStrips strips) {
    strips_ = strips;
    if (cells_) Layout();
}

void TTableHeader::SetShownRows(int rows) {
    cells_->SetShownRows(rows);
    Layout();
}

int TTableHeader::HeightOfRows(int rows) const {
    const Margins& margins = Pen().GetMargins();
    return margins.top + strips_.header + rows * cells_->RowHeight() + strips_.footer + margins.bottom;
}

int TTableHeader::RowsInHeight(int height) const {
    return std::max(RowsThatFit(height, HeightOfRows(0), 0, false, cells_->RowHeight()), 0);
}

void TTableHeader::Layout() {
    const Margins& margins = Pen().GetMargins();
    SizeTo(margins.left + strips_.left + cells_->Columns().TotalWidth() + metrics::kScrollBarWidth +
               margins.right,
           HeightOfRows(cells_->ShownRows()));
    // Called directly because the cells may have to move though the size stays the same, as when
    // height passes from the header to the footer. The qualified name runs this class's version
    // even if a subclass overrides it.
    TTableHeader::OnSize();
    Invalidate();
}

void TTableHeader::OnSize() {
    if (!cells_) return;
    const Rect cells = Pen().AddMargins(CellsRect());
    cells_->SetBounds(cells);
    scroller_->SetBounds(cells.right + 1, cells.top, metrics::kScrollBarWidth - 1, cells.Height() - 1);
    if (overColumn_) {
        const Rect title = Pen().AddMargins(TitleRect(columnUnder_, columnUnder_));
        overColumn_->MoveTo(title.left + (title.Width() - overColumn_->Width()) / 2,
                            title.top + (title.Height() - overColumn_->Height()) / 2);
    }
    TTableHeader::FollowCells();
}

void TTableHeader::PlaceOverColumn(kit::Object& child, int column) {
    // Only the address is kept, so the child must stay alive while the header does; `OnSize`
    // centres it again each time.
    overColumn_ = &child;
    columnUnder_ = column;
    TTableHeader::OnSize();
}

void TTableHeader::FollowCells() {
    if (!cells_) return;
    // The maximum is the highest top row, not the number of rows: 20 rows with 5 shown give 15.
    scroller_->SetScroll({.position = cells_->ScrollPos(),
                          .maximum = cells_->MaxScrollPos(),
                          .pageStep = cells_->ShownRows(),
                          .lineStep = 1});
}

void TTableHeader::OnScrollVert(const Scroll& scroll) {
    if (IsEnabled()) cells_->SetScrollPos(scroll.position);
}

// The two halves share the middle line: a header of 40 pixels gives 0 to 20 and 20 to 39.
Rect TTableHeader::HeaderRect(TitleLine line) const {
    const int middle = strips_.header / 2;
    return {0, line == TitleLine::Lower ? middle : 0, Pen().DrawArea().right,
            line == TitleLine::Upper ? middle : strips_.header - 1};
}

Rect TTableHeader::CellsRect() const {
    return Rect::At(strips_.left, strips_.header, Pen().DrawWidth() - strips_.left - metrics::kScrollBarWidth,
                    cells_->VisibleHeight());
}

Rect TTableHeader::FooterRect() const {
    return Rect::At(0, CellsRect().bottom + 1, Pen().DrawWidth(), strips_.footer);
}

Rect TTableHeader::TitleRect(int firstColumn, int lastColumn, TitleLine line) const {
    const ColumnLayout& columns = cells_->Columns();
    const Rect header = HeaderRect(line);
    return {strips_.left + columns.CellLeft(firstColumn), header.top,
            strips_.left + columns.CellRight(lastColumn), header.bottom};
}

void TTableHeader::DrawTitle(std::string_view text, int firstColumn, int lastColumn, TitleLine line) {
    // A title that is a little wider than its columns reaches over their edges rather than being cut.
    const Rect box = TitleRect(firstColumn, lastColumn, line);
    // The offset may be negative: a title of 50 pixels over a box of 40 starts 5 pixels to its
    // left.
    Pen().DrawText(box.left + (box.Width() - Pen().TextWidth(text)) / 2,
                   box.top + (box.Height() - Pen().TextHeight()) / 2, text);
}

void TTableHeader::DrawTitles(std::initializer_list<std::string_view> texts, int firstColumn,
                              TitleLine line) {
    int column = firstColumn;
    for (const std::string_view text : texts) {
        DrawTitle(text, column, column, line);
        ++column;
    }
}

void TTableHeader::DrawCaption(std::string_view text, TitleLine line) {
    Pen().DrawTextIn(HeaderRect(line), text, Alignment::Centre);
}

void TTableHeader::DrawDividers(std::initializer_list<int> columns, TitleLine line, Colour colour) {
    for (const int column : columns) {
        const Rect title = TitleRect(column, column, line);
        Pen().DrawLine(title.right + 1, title.top, title.right + 1, title.bottom, colour);
    }
}

void TTableHeader::DrawGroove(int y) {
    const int right = Pen().DrawArea().right;
    Pen().DrawLine(0, y, right, y, Colour::Black);
    Pen().DrawLine(0, y + 1, right, y + 1, Colour::White);
}

void TTableHeader::Paint(const Rect& area) {
    TView::Paint(area);
    // Set before the drawing methods, so that what they draw in the current foreground comes out
    // gray. The frame is drawn last, over the contents of the strips.
    if (!IsEnabled()) Pen().SetForeground(Colour::DarkGray);
    DrawHeader();
    DrawRowHeaders();
    DrawFooter();
    DrawFrame();
}

void TTableHeader::DrawFrame() {
    const Rect header = HeaderRect();
    Pen().DrawRect(header);
    // Each box starts on the bottom line of the one above, so neighbouring parts are divided by
    // one line and not two.
    Pen().DrawRect({strips_.left - 1, header.bottom, header.right, CellsRect().bottom});
    if (strips_.footer > 0) Pen().DrawRect({0, CellsRect().bottom, header.right, FooterRect().bottom});
}

}  // namespace hv
