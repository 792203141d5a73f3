#pragma once

#include <vector>

#include "core/db/records.h"
#include "ui/grid/edit_data.h"
#include "ui/grid/table_header.h"

namespace hv {

class TLabelEditCmd;

/// The names of an edit command's code list, which are edited in place. The selected row is the command's
/// current code. The command must hear each change note before the cells do.
class TLabelCells : public TEditData {
public:
    explicit TLabelCells(TLabelEditCmd& command);

    /// Shows the list that the command has now.
    void ShowList();

    int DataRows() const override { return static_cast<int>(rows_.size()); }
    int RowId(int row) const override { return rows_[row].code; }
    std::string CellText(GridCell cell) const override;
    bool IsSelected(GridCell cell) const override;
    void SelectRange(CellRange range) override;
    void SelectionDone() override;
    void Notify(const ChangeNote& note) override;

protected:
    void BeginCellEdit(GridCell cell) override;
    bool StoreEditText(GridCell cell, const std::string& text) override;
    bool IsEditPending() const override;
    bool FinishPendingEdit() override;

private:
    void BuildRows();
    void ShowCurrentCode();
    /// Whether a code may have this name. If not, the user is told why.
    bool CheckName(std::string_view name, CodeId code) const;

    TLabelEditCmd& command_;
    std::vector<tLabelData> rows_;
};

/// Those cells under the name of their list.
class TLabelTable : public TTableHeader {
public:
    explicit TLabelTable(TLabelEditCmd& command);

    TLabelCells& Cells() const { return cells_; }

protected:
    void DrawHeader() override;

private:
    TLabelEditCmd& command_;
    TLabelCells& cells_;
};

}  // namespace hv
