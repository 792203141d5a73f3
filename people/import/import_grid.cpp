/*
 * Keeps one chosen row for a grid of the Import window and passes a double click on to that window
 * as an event.
 */
#include "people/import/import_grid.h"

#include "core/services/config.h"
#include "ui/text_fit.h"

namespace hv {

TImportCells::TImportCells(std::vector<tColumnData> columns)
    : TTableData(std::move(columns), SelectionMode::Single) {
    UseRowCursor();
}

void TImportCells::Choose(int row) {
    chosenRow_ = row;
    // The choice is recorded even where the cell cannot take the cursor.
    if (CanHaveCursor({row, 0})) SetCursor({row, 0});
    ScrollToShowRow(row);
    RepaintCells();
}

void TImportCells::CellDoubleClicked(GridCell /*cell*/) {
    OwningWindow().Event({.type = EV_IMPORT_ASSIGN});
}

TImportGrid::TImportGrid() : TTableHeader({.header = TextHeight(kNormalFont) + metrics::kTextMargin}) {}

void TImportGrid::Arrange() {
    SetFrame(Relief::Sunken, FRAME_ALL);
    SetShownRows(kImportFieldCount);
}

}  // namespace hv
