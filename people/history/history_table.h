#pragma once

#include "people/history/history_cells.h"
#include "ui/grid/table_header.h"

namespace hv {

class TAnnualTotal;
class TComboBox;

/// The grid of a history card, with the total of a chosen year in its footer.
class THistoryTable : public TTableHeader {
public:
    /// It offers the years of `days`, and starts on the present one. The command must outlive the grid, and
    /// get each change note before it.
    THistoryTable(THistoryEditCmd& command, int height, tDayRange days);

    /// Shows the command's records after it has loaded them.
    void BindCommand();
    /// Follows a change of the command's current code.
    void ShowTotal();

    void ControlCommand(int value, kit::Object* control) override;

protected:
    void DrawHeader() override;
    void DrawFooter() override;

private:
    void AddFooterControls(tDayRange days);

    const THistoryEditCmd& command_;
    THistoryCells& cells_;
    TComboBox* year_ = nullptr;
    TAnnualTotal* total_ = nullptr;
};

}  // namespace hv
