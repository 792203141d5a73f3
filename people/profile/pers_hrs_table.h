#pragma once

#include "people/profile/pers_hrs_cells.h"
#include "ui/grid/table_header.h"

namespace hv {

/// The grid of a person's typical week, with the week's overtime and total hours in its footer.
class TPersHrsTable : public TTableHeader {
public:
    /// The command must outlive the grid, and get each change note before it.
    explicit TPersHrsTable(TPersHrsCmd& command);

    TPersHrsCells& Cells() const { return cells_; }

    /// Shows the command's rows after it has loaded them.
    void BindCommand();

    void Notify(const ChangeNote& note) override;

protected:
    void DrawHeader() override;
    void DrawFooter() override;

private:
    const TPersHrsCmd& command_;
    TPersHrsCells& cells_;
};

}  // namespace hv
