#pragma once

#include "scheduling/schedule_list/sched_list_cells.h"
#include "ui/grid/code_column_table.h"

namespace hv {

/// The grid of a schedule list, with its titles.
class TSchedListTable : public TCodeColumnTable {
public:
    explicit TSchedListTable(TSchedListCmd& command);

    TSchedListCells& Cells() const { return cells_; }

protected:
    void DrawHeader() override;

private:
    TSchedListCells& cells_;
};

}  // namespace hv
