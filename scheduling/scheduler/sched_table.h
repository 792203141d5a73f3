#pragma once

#include "scheduling/scheduler/sched_cells.h"
#include "ui/grid/code_column_table.h"

namespace hv {

/// The Scheduler's grid with its header.
class TSchedTable : public TCodeColumnTable {
public:
    TSchedTable(TSchedCmd& command, const THoursList& personWeeks);

    TSchedCells& Cells() const { return cells_; }

    /// Takes the most whole rows that fit in a height. With no room even for the header, that shrinks to a
    /// line.
    void FitHeight(int height);

protected:
    void DrawHeader() override;

private:
    TSchedCells& cells_;
};

}  // namespace hv
