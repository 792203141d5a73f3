#pragma once

#include <cstdint>
#include <vector>

#include "commands/sched_cmd.h"
#include "ui/grid/edit_data.h"

namespace hv {

class TCodeColumnTable;
class THoursList;

/// The rows of the Scheduler's grid: the command's shifts under a heading for each day. Start, end and breaks
/// are typed in place. The selection is the command's, and so is shared with the time bars.
class TSchedCells : public TEditData {
public:
    enum Column : std::uint8_t {
        kName,
        kCode,
        kDate,
        kStart,
        kEnd,
        kFirstBreak,
        kSecondBreak,
        kThirdBreak,
        kShiftHours,
        kWeekHours,
    };

    TSchedCells(const TCodeColumnTable& table, TSchedCmd& command, const THoursList& personWeeks);

    /// The shifts were loaded anew. The top row stays if it is still there.
    void ShiftsReloaded();

    /// Scrolls to the heading of that day, or of the next one that has shifts; not while the user types.
    void ScrollToDay(DayNumber day);

    int DataRows() const override { return static_cast<int>(rows_.size()); }
    int RowId(int row) const override;
    std::string RowHeading(int row) const override;

    std::string CellText(GridCell cell) const override;
    Alignment CellAlignment(GridCell cell) const override;
    Mark CellMark(GridCell cell) const override;
    Colour CellForeColor(GridCell cell) const override;
    Colour CellBackColor(GridCell cell) const override;
    Colour SelectedForeColor(GridCell cell) const override;
    Colour SelectedBackColor(GridCell cell) const override;

    bool CanHaveCursor(GridCell cell) const override { return !rows_[cell.row].isHeading; }
    bool IsSelected(GridCell cell) const override;
    void BeginSelection(GridCell cell) override;
    void ClearSelection() override;
    void SelectRange(CellRange range) override;
    void UnselectRange(CellRange range) override;
    void UnselectCell(GridCell cell) override;
    void SelectionDone() override;

    bool CanEditCell(GridCell cell) const override;
    void Notify(const ChangeNote& note) override;

protected:
    void BeginCellEdit(GridCell cell) override;
    bool StoreEditText(GridCell cell, const std::string& text) override;
    bool IsEditPending() const override { return command_.IsEditChanged(); }
    bool FinishPendingEdit() override;

private:
    /// A heading has the first shift of its day.
    struct tSchedRowData {
        tShiftData shift;
        bool isHeading = false;
    };

    void BuildRows();
    const TShiftElement* DraggedCopy(int row) const;
    const tShiftData& ShownShift(int row) const;
    bool IsDragged(GridCell cell) const;
    bool IsBreakOutOfView(GridCell cell) const;
    int PaidMinutes(int row) const;
    std::string WeekHoursText(int row) const;
    PartMask PartsToSelect(const tShiftData& shift, CellRange range) const;
    void ShowSelected(const TShiftList& shifts);

    const TCodeColumnTable& table_;
    TSchedCmd& command_;
    const THoursList& personWeeks_;
    std::vector<tSchedRowData> rows_;
};

}  // namespace hv
