#pragma once

#include "scheduling/add_shift/add_shift_cells.h"
#include "ui/grid/code_column_table.h"

namespace hv {

/// The grid of the Add Shift window, with its titles.
class TAddShiftTable : public TCodeColumnTable {
public:
    TAddShiftTable(TPersHrsSchedCmd& hoursCmd, TAddShiftCmd& addCmd);

    TAddShiftCells& Cells() const { return cells_; }

protected:
    void DrawHeader() override;

private:
    TAddShiftCells& cells_;
};

}  // namespace hv
