#pragma once

#include "ui/grid/table_header.h"

namespace hv {

/// The cells of either grid of the Import window. One row is always chosen, and a double click sends
/// `EV_IMPORT_ASSIGN` to the window.
class TImportCells : public TTableData {
public:
    int ChosenRow() const { return chosenRow_; }
    /// Chooses a row, scrolls to it, and shows whatever else has changed.
    void Choose(int row);

    bool IsSelected(GridCell cell) const override { return cell.row == chosenRow_ && CanHaveCursor(cell); }
    void SelectRange(CellRange range) override { chosenRow_ = range.last.row; }
    void CellDoubleClicked(GridCell cell) override;

protected:
    explicit TImportCells(std::vector<tColumnData> columns);

private:
    int chosenRow_ = 0;
};

/// The frame of either grid: sunken, with a header of one line, and as high as the list of profile fields.
class TImportGrid : public TTableHeader {
protected:
    TImportGrid();

    /// For the constructor of a subclass, once it has its cells.
    void Arrange();
};

}  // namespace hv
