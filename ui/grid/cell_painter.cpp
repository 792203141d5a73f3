/*
 * Draws the cells of a grid and remembers how each one looks on the screen, so that later only
 * differences need drawing. `LookOf` collects from the grid what `DrawCell` needs. `Paint` serves
 * an area that must be redrawn, `PaintChanges` compares looks, and `Scroll` moves pixels and
 * records together. An empty record means that the pixels of that place are not known. `Reset` has
 * to run before the first painting and after a change in the number of shown rows or columns.
 */
#include "ui/grid/cell_painter.h"

#include <algorithm>
#include <cstdlib>

#include "ui/glyphs.h"
#include "ui/grid/table_data.h"

namespace hv {

void CellPainter::Reset() {
    drawn_.assign(static_cast<std::size_t>(grid_.ShownRows()) * grid_.Columns().Count(), std::nullopt);
}

std::optional<CellPainter::CellLook>& CellPainter::Drawn(GridCell cell) {
    // Records lie row by row: with 8 columns, shown row 2 and column 3 give 2 * 8 + 3 = 19. `at`
    // throws on an index outside the records.
    return drawn_.at(grid_.ShownRowOf(cell.row) * grid_.Columns().Count() + cell.column);
}

Rect CellPainter::OuterRect(GridCell cell) const {
    const Rect inner = grid_.CellRect(cell);
    // Takes in the separator at the right and the line below, which `CellRect` leaves out.
    return {inner.left, inner.top, grid_.Columns().ColumnEnd(cell.column), inner.bottom + 1};
}

void CellPainter::Paint(const Rect& area) {
    for (int row = grid_.ScrollPos(); grid_.IsRowShown(row); ++row) {
        for (GridCell cell{row, 0}; cell.column < grid_.Columns().Count(); ++cell.column) {
            if (!area.Overlaps(OuterRect(cell))) continue;
            CellLook look = LookOf(cell);
            DrawCell(cell, look);
            // A cell only partly inside the area may keep old pixels outside it. Its record stands
            // if the look is unchanged; otherwise it is emptied, and `PaintChanges` draws the
            // whole cell.
            if (area.Contains(OuterRect(cell)))
                Drawn(cell) = std::move(look);
            else if (Drawn(cell) != look)
                Drawn(cell).reset();
        }
    }
}

void CellPainter::PaintChanges() {
    for (int row = grid_.ScrollPos(); grid_.IsRowShown(row); ++row) {
        for (GridCell cell{row, 0}; cell.column < grid_.Columns().Count(); ++cell.column) {
            CellLook look = LookOf(cell);
            // An empty record equals no look, so an unknown cell gets drawn.
            if (Drawn(cell) == look) continue;
            DrawCell(cell, look);
            Drawn(cell) = std::move(look);
        }
    }
}

void CellPainter::Scroll(int rows) {
    // When no row would remain in view, pixels and records both stay. They still agree, as records
    // go by place on the screen.
    if (rows == 0 || std::abs(rows) >= grid_.ShownRows()) return;
    const int distance = std::abs(rows) * grid_.RowHeight();
    const int cells = std::abs(rows) * grid_.Columns().Count();
    // With rows 16 high and 160 visible, scrolling by 2 keeps a strip 128 high and moves it by 32.
    const Rect kept = Rect::At(0, 0, grid_.Columns().TotalWidth(), grid_.VisibleHeight() - distance);
    if (rows > 0) {
        grid_.Pen().MoveArea(kept.Moved(0, distance), 0, 0);
        // The vacated places at the end must be emptied, or `PaintChanges` could take leftover
        // records for what is on the screen.
        std::fill(std::shift_left(drawn_.begin(), drawn_.end(), cells), drawn_.end(), std::nullopt);
    } else {
        grid_.Pen().MoveArea(kept, 0, distance);
        // `shift_right` returns where the moved records now begin; the places before that are the
        // vacated ones.
        std::fill(drawn_.begin(), std::shift_right(drawn_.begin(), drawn_.end(), cells), std::nullopt);
    }
}

CellPainter::CellLook CellPainter::LookOf(GridCell cell) const {
    CellLook look{.line = grid_.IsRowShown(cell.row + 1) ? RowLine::Gray : RowLine::Black,
                  .enabled = grid_.IsEnabled()};
    // Shown rows beyond the data get a blank look with just their line.
    if (!grid_.HasRow(cell.row)) return look;
    if (grid_.EndsGroup(cell.row)) look.line = RowLine::Double;
    look.text = grid_.RowHeading(cell.row);
    look.heading = !look.text.empty();
    // The cell functions of the grid are not asked about a heading row.
    if (look.heading) return look;

    const bool selected = grid_.IsSelected(cell);
    const auto cursor = grid_.Cursor();
    look.text = grid_.CellText(cell).substr(0, grid_.Columns()[cell.column].maxLength);
    look.alignment = grid_.CellAlignment(cell);
    look.foreground = selected ? grid_.SelectedForeColor(cell) : grid_.CellForeColor(cell);
    look.background = selected ? grid_.SelectedBackColor(cell) : grid_.CellBackColor(cell);
    look.mark = grid_.CellMark(cell);
    // The gray fill of this mark would cover the selection's background.
    if (selected && look.mark == Mark::NotApplicable) look.mark = Mark::None;
    look.bold = grid_.CellStyle(cell) == TextStyle::Bold;
    // With a row cursor all cells of the row carry the flag, so a move changes the looks in both
    // the old and the new row.
    look.cursor =
        cursor && cursor->row == cell.row && (grid_.HasRowCursor() || cursor->column == cell.column);
    return look;
}

void CellPainter::DrawCell(GridCell cell, const CellLook& look) const {
    PENWORK& pen = grid_.Pen();
    // Headings and row cursors are drawn at full row width for each cell; the clip lets through
    // only this cell's part.
    const auto clip = pen.ClipTo(OuterRect(cell));
    const auto palette = pen.SavePalette();
    pen.SetForeground(look.foreground);
    if (look.heading) {
        DrawLines(cell, look);
        return DrawHeading(cell.row, look.text);
    }
    pen.FillRect(grid_.CellRect(cell), look.background);
    // Drawn before the text, which would otherwise vanish under a gray or half-day fill.
    DrawMark(grid_.CellRect(cell), look.mark);
    DrawText(cell, look);
    DrawLines(cell, look);
    if (look.cursor) DrawCursor(cell, look);
}

void CellPainter::DrawLines(GridCell cell, const CellLook& look) const {
    PENWORK& pen = grid_.Pen();
    const Rect box = OuterRect(cell);
    const Separator separator = grid_.Columns()[cell.column].separator;
    const Colour gray = look.enabled ? Colour::DarkGray : Colour::LightGray;
    const Colour black = look.enabled ? Colour::Black : Colour::LightGray;

    if (separator == Separator::Gray) pen.DrawLine(box.right, box.top, box.right, box.bottom, gray);
    // A double line fills two pixel rows, the upper one being the last row of `CellRect`.
    const int lineTop = look.line == RowLine::Double ? box.bottom - 1 : box.bottom;
    pen.FillRect({box.left, lineTop, box.right, box.bottom},
                 look.line == RowLine::Gray ? Colour::DarkGray : Colour::Black);
    // Drawn after the row line, so a black separator runs through it, while a gray one is
    // interrupted by it.
    if (separator == Separator::Black) pen.DrawLine(box.right, box.top, box.right, box.bottom, black);
}

void CellPainter::DrawHeading(int row, const std::string& text) const {
    PENWORK& pen = grid_.Pen();
    const Rect band = grid_.RowRect(row);
    const int width = pen.PaddedTextWidth(text);
    const Rect label = Rect::At((band.Width() - width) / 2, band.top, width, band.Height());
    pen.FillRect(band, Colour::LightGray);
    pen.DrawRect(label);
    pen.DrawTextIn(label, text, Alignment::Centre);
}

void CellPainter::DrawMark(const Rect& box, Mark mark) const {
    PENWORK& pen = grid_.Pen();
    const Rect inner = box.Shrunk(1);
    switch (mark) {
        case Mark::None: return;
        case Mark::NotApplicable: return pen.FillRect(inner, Colour::LightGray);
        case Mark::Lock: return pen.DrawBitmap(box.left + 1, box.top + 2, LockGlyph());
        case Mark::GrayLock: return pen.DrawBitmap(box.left + 1, box.top + 2, LockGlyphColored());
        case Mark::Tick: return pen.DrawBitmap(box.left + 2, box.top + 2, PeopleMarkGlyph());
        case Mark::HalfDay: {
            // Keeps the white of the triangle from reaching `DrawText`, which uses the foreground
            // set in `DrawCell`.
            const auto palette = pen.SavePalette();
            const Point corners[] = {
                {inner.left, inner.bottom}, {inner.right, inner.bottom}, {inner.right, inner.top}};
            pen.SetForeground(Colour::White);
            pen.SetBackground(Colour::White);
            return pen.DrawPolygon(corners, Fill::Yes);
        }
    }
}

void CellPainter::DrawText(GridCell cell, const CellLook& look) const {
    if (look.text.empty()) return;
    PENWORK& pen = grid_.Pen();
    const auto font = pen.UseFont(look.bold ? kBoldFont : pen.GetFont());
    const Rect box = grid_.TextRect(cell);

    const std::string text =
        look.alignment == Alignment::Left ? pen.FitText(box.Width(), look.text) : look.text;
    const int width = pen.TextWidth(text);
    int x = box.left + kit::LeftPart(box.Width() - width, look.alignment);

    // A name may be cut to fit. A number or a time never is: it gives way to a padlock and uses the insets.
    const Rect whole = grid_.CellRect(cell);
    if (look.mark == Mark::Lock || look.mark == Mark::GrayLock)
        x = std::max(x, whole.left + LockGlyph().width + 1);
    // The left edge has the last word. In a cell from 0 to 39, a text 44 wide is first pulled to
    // -4 and then put at 0, so its end is clipped.
    x = std::max(std::min(x, whole.right + 1 - width), whole.left);
    pen.DrawText(x, box.top + box.Height() / 2 - (pen.TextHeight() + 1) / 2, text);
}

void CellPainter::DrawCursor(GridCell cell, const CellLook& look) const {
    PENWORK& pen = grid_.Pen();
    Rect frame = grid_.HasRowCursor() ? grid_.RowRect(cell.row) : grid_.CellRect(cell);
    // Keeps the frame off the upper row of the double line, which is already drawn.
    if (look.line == RowLine::Double) --frame.bottom;
    pen.SetForeground(look.background == Colour::Yellow ? Colour::LightBlue : Colour::Black);
    pen.DrawRect(frame);
}

}  // namespace hv
