#pragma once

#include <cstdint>
#include <span>

#include "scheduling/add_shift/add_shift_rows.h"
#include "ui/grid/edit_data.h"

namespace hv {

class TAddShiftCmd;
class TCodeColumnTable;
class TPersHrsSchedCmd;

/// The cells of the Add Shift grid. Those on the left select any number of typical shifts in one command;
/// those on the right select one scheduled shift in the other, and take its typed times. A selection on one
/// side ends that on the other, and only what shows can be selected.
class TAddShiftCells : public TEditData {
public:
    enum Column : std::uint8_t {
        kName,
        kCode,
        kAvailStart,
        kAvailEnd,
        kTypicalStart,
        kTypicalEnd,
        kTypicalHours,
        kDate,
        kStart,
        kEnd,
        kHours,
    };

    TAddShiftCells(const TCodeColumnTable& table, TPersHrsSchedCmd& hoursCmd, TAddShiftCmd& addCmd);

    /// Makes the rows anew from the commands' records and the preferences, and scrolls to the selection or
    /// the top. The typical shifts of `alsoSelected`, which are in ascending order, join the selection.
    void Rebuild(std::span<const PersonId> alsoSelected = {});

    void SelectAllTypical();

    /// The row of the selected shift, or null.
    const tAddShiftRow* SelectedShiftRow() const;

    void Notify(const ChangeNote& note) override;

    int DataRows() const override { return static_cast<int>(rows_.size()); }
    int RowId(int row) const override;

    std::string CellText(GridCell cell) const override;
    Alignment CellAlignment(GridCell cell) const override;
    Mark CellMark(GridCell cell) const override;
    Colour CellForeColor(GridCell cell) const override;
    Colour CellBackColor(GridCell cell) const override;
    Colour SelectedForeColor(GridCell cell) const override { return CellForeColor(cell); }

    bool CanHaveCursor(GridCell cell) const override;
    bool IsSelected(GridCell cell) const override;
    void BeginSelection(GridCell cell) override;
    void ClearSelection() override;
    void SelectRange(CellRange range) override;
    void UnselectRange(CellRange range) override;
    void SelectionDone() override;
    void CellDoubleClicked(GridCell cell) override;

    bool CanEditCell(GridCell cell) const override;

protected:
    void BeginCellEdit(GridCell cell) override;
    bool StoreEditText(GridCell cell, const std::string& text) override;
    bool IsEditPending() const override;
    bool FinishPendingEdit() override;

private:
    DayNumber ShownDay() const;
    void BuildRows();
    void DropHiddenSelection();
    void TakeSideOf(GridCell cell);

    /// The row's shift, as it is being typed; null if it has none.
    const tShiftData* ShownShift(int row) const;
    std::string CodeText(const tAddShiftRow& row) const;

    const TCodeColumnTable& table_;
    TPersHrsSchedCmd& hoursCmd_;
    TAddShiftCmd& addCmd_;
    std::vector<tAddShiftRow> rows_;
    bool selectsShift_ = false;
};

}  // namespace hv
