#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/db/pers_hrs_data.h"
#include "ui/grid/edit_data.h"

namespace hv {

class TPersHrsCmd;

/// A flag for each day of the week, from its first day on.
using WeekdayFlags = std::array<bool, kDaysPerWeek>;

/// The rows of a person's typical week, which are selected and edited through the hours command.
class TPersHrsCells : public TEditData {
public:
    enum Column : std::uint8_t {
        kDay,
        kAvailStart,
        kAvailEnd,
        kStart,
        kEnd,
        kFirstBreak,
        kLastBreak = kFirstBreak + 2,
        kHours
    };

    /// The command must outlive the grid, and get each change note before it.
    explicit TPersHrsCells(TPersHrsCmd& command);

    /// Shows the command's rows after it has loaded them.
    void Bind();
    WeekdayFlags SelectedWeekdays() const;

    void Notify(const ChangeNote& note) override;

    int DataRows() const override { return static_cast<int>(rows_.size()); }
    int RowId(int row) const override { return rows_[row].record.id; }
    std::string CellText(GridCell cell) const override;
    Alignment CellAlignment(GridCell cell) const override;
    Mark CellMark(GridCell cell) const override { return Applies(cell) ? Mark::None : Mark::NotApplicable; }
    bool CanEditCell(GridCell cell) const override { return TEditData::CanEditCell(cell) && Applies(cell); }

    bool IsSelected(GridCell cell) const override;
    void BeginSelection(GridCell cell) override;
    void ClearSelection() override;
    void SelectRange(CellRange range) override;
    void UnselectRange(CellRange range) override;
    void SelectionDone() override;

protected:
    void BeginCellEdit(GridCell cell) override;
    bool StoreEditText(GridCell cell, const std::string& text) override;
    bool IsEditPending() const override;
    bool FinishPendingEdit() override;
    void Idle() override;

private:
    struct Row {
        tPersHrsData record;
        int repeat;  ///< 1 for the first row of a weekday.
    };

    void BuildRows();
    /// The row as stored, or as typed so far.
    const tPersHrsData& RowRecord(int row) const;
    /// False for the shift of a day that is not available, and for a break that the row cannot have.
    bool Applies(GridCell cell) const;

    TPersHrsCmd& command_;
    std::vector<Row> rows_;
};

}  // namespace hv
