#pragma once

#include "ui/grid/table_data.h"

namespace hv {

/// Cells of which one row is chosen, remembered by its `RowId`: the selection hooks of a simple list.
/// `Base` is `TTableData` or `TEditData`.
template <typename Base = TTableData>
class SingleChoice : public Base {
public:
    explicit SingleChoice(std::vector<tColumnData> columns, CellInsets insets = {})
        : Base(std::move(columns), SelectionMode::Single, insets) {}

    /// The id that was chosen last, even if its row has gone since.
    std::optional<int> ChosenId() const { return chosenId_; }
    std::optional<int> ChosenRow() const { return chosenId_ ? this->RowOfId(*chosenId_) : std::nullopt; }
    /// Chooses a row from code, or none. It neither scrolls nor calls `SelectionDone`.
    void SetChosenId(std::optional<int> id) {
        chosenId_ = id;
        this->RepaintCells();
    }

    bool IsSelected(GridCell cell) const override { return chosenId_ == this->RowId(cell.row); }
    void SelectRange(CellRange range) override { chosenId_ = this->RowId(range.last.row); }
    void UnselectRange(CellRange /*range*/) override { chosenId_.reset(); }
    void ClearSelection() override { chosenId_.reset(); }

private:
    std::optional<int> chosenId_;
};

}  // namespace hv
