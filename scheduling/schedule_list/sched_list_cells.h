#pragma once

#include <cstdint>

#include "core/services/ids.h"
#include "ui/grid/table_data.h"

namespace hv {

class TCodeColumnTable;
class TSchedListCmd;
class TShiftList;
struct tShiftData;

/// One row for each shift of the command's window list. Whole rows are selected, in the command.
class TSchedListCells : public TTableData {
public:
    enum Column : std::uint8_t { kName, kDate, kStart, kEnd, kSchedule, kCode, kHours };

    /// The control command that a double click on a selected row sends to the window.
    static constexpr int kShowControl = 2352;

    TSchedListCells(const TCodeColumnTable& table, TSchedListCmd& command);

    /// After the list was loaded again: the shift that was at the top stays there, if it is still listed.
    void ShiftsReloaded(ShiftId topShift);
    ShiftId TopShift() const { return HasRow(ScrollPos()) ? RowId(ScrollPos()) : kNoShift; }

    void Notify(const ChangeNote& note) override;

    int DataRows() const override;
    int RowId(int row) const override;
    std::string CellText(GridCell cell) const override;
    Mark CellMark(GridCell cell) const override;

    bool IsSelected(GridCell cell) const override;
    void ClearSelection() override;
    void SelectRange(CellRange range) override;
    void UnselectRange(CellRange range) override;
    void CellDoubleClicked(GridCell cell) override;

private:
    const tShiftData& ShiftAt(int row) const;
    void ShowNewlySelected(const TShiftList& shifts);

    const TCodeColumnTable& table_;
    TSchedListCmd& command_;
};

}  // namespace hv
