#pragma once

#include <string>
#include <vector>

#include "people/chooser/grid_dialog.h"
#include "ui/grid/single_choice.h"

namespace hv {

/// The one column of names in a `TGridDialog`. The accepting button is enabled while a name is chosen, and a
/// double click presses it.
class TNamedRows : public SingleChoice<> {
public:
    /// Chooses a row from code and scrolls to it. An id without a row chooses none.
    void Choose(int id);

    int DataRows() const override { return static_cast<int>(rows_.size()); }
    int RowId(int row) const override { return rows_[row].id; }
    std::string CellText(GridCell cell) const override { return rows_[cell.row].name; }
    void SelectionDone() override { dialog_.EnableOk(ChosenId().has_value()); }
    void CellDoubleClicked(GridCell /*cell*/) override { dialog_.PressOk(); }

protected:
    struct Row {
        int id;
        std::string name;
    };

    TNamedRows(TGridDialog& dialog, const tColumnData& column) : SingleChoice({column}), dialog_(dialog) {}

    void SetRows(std::vector<Row> rows);

private:
    TGridDialog& dialog_;
    std::vector<Row> rows_;
};

}  // namespace hv
