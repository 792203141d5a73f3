#pragma once

#include <cstdint>
#include <vector>

#include "core/lists/day_range_list.h"
#include "core/services/ids.h"
#include "ui/grid/table_data.h"

namespace hv {

class THistoryEditCmd;

/// A person's attendance or time away as runs: stretches of consecutive days with one code, in the order of
/// their first days. Selecting runs selects their records in the command.
class THistoryCells : public TTableData {
public:
    enum Column : std::uint8_t { kFrom, kTo, kCode, kDays };

    /// The command must outlive the grid, and get each change note before it.
    explicit THistoryCells(THistoryEditCmd& command);

    /// Shows the last runs of the command's records after it has loaded them.
    void BindCommand();

    void Notify(const ChangeNote& note) override;

    int DataRows() const override { return static_cast<int>(runs_.size()); }
    int RowId(int row) const override;
    std::string CellText(GridCell cell) const override;
    bool IsSelected(GridCell cell) const override { return runs_[cell.row].selected; }
    void ClearSelection() override;
    void SelectRange(CellRange range) override { SetSelected(range, true); }
    void UnselectRange(CellRange range) override { SetSelected(range, false); }
    void SelectionDone() override;

private:
    struct Run {
        tDayRange days;
        CodeId code;
        double total = 0;
        bool selected = false;
    };

    void BuildRuns();
    void SetSelected(CellRange range, bool selected);
    void FollowSelection();

    THistoryEditCmd& command_;
    std::vector<Run> runs_;
};

/// A number of whole and half days.
std::string DayCountText(double days);

}  // namespace hv
