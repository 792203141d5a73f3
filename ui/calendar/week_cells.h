#pragma once

#include "core/db/hours_data.h"
#include "core/lists/day_range_list.h"
#include "ui/grid/table_data.h"

namespace hv {

class TFindSchedCmd;
class THoursList;

/// One row for each week that holds found shifts. The selected weeks are the find command's chosen days.
class TWeekCells : public TTableData {
public:
    /// The control command that a double click sends to the window: its Find button's.
    static constexpr int kFindControl = 4056;

    TWeekCells();

    /// The command and the list must outlive the grid. The list is read again on `NOTE_HOURS_TOTALS_CHANGED`.
    void SetTarget(TFindSchedCmd& command) { target_ = &command; }
    void SetWeeks(const THoursList& weeks);

    void Notify(const ChangeNote& note) override;

    int DataRows() const override { return static_cast<int>(rows_.size()); }
    int RowId(int row) const override { return rows_[row].weekStart; }
    std::string CellText(GridCell cell) const override;
    bool IsSelected(GridCell cell) const override { return selected_.Contains(RowId(cell.row)); }
    void ClearSelection() override { selected_.Clear(); }
    void SelectRange(CellRange range) override;
    void UnselectRange(CellRange range) override;
    void SelectionDone() override;
    void CellDoubleClicked(GridCell /*cell*/) override { SendToOwner(kFindControl); }

private:
    tDayRange DaysOfRow(int row) const { return {RowId(row), RowId(row) + kDaysPerWeek - 1}; }
    void BuildRows();
    /// Selects the weeks that hold a chosen day, and answers the rows that were not selected before.
    std::vector<int> FollowTarget();

    const THoursList* source_ = nullptr;
    TFindSchedCmd* target_ = nullptr;
    std::vector<tHoursData> rows_;
    TDayRangeList selected_;
};

}  // namespace hv
