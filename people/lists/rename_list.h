#pragma once

#include <string>

#include "core/lists/label_list.h"
#include "people/chooser/grid_dialog.h"
#include "ui/grid/edit_data.h"
#include "ui/grid/single_choice.h"

namespace hv {

/// The names of the user's lists, edited in place and kept in order. It stores nothing.
class TRenameListCells : public SingleChoice<TEditData> {
public:
    TRenameListCells();

    /// The names as edited so far; each entry's code is its list's id.
    const TLabelList& Names() const { return names_; }

    int DataRows() const override { return names_.Count(); }
    int RowId(int row) const override { return names_.At(row)->code; }
    std::string CellText(GridCell cell) const override;

protected:
    void BeginCellEdit(GridCell cell) override { edited_ = *names_.At(cell.row); }
    bool StoreEditText(GridCell cell, const std::string& text) override;
    bool IsEditPending() const override { return *names_.FindCode(edited_.code) != edited_; }
    bool FinishPendingEdit() override;

private:
    bool IsTaken(std::string_view name) const;

    TLabelList names_;
    tLabelData edited_;
};

/// The dialog that renames the user's lists, all at once when Rename is pressed.
class TRenameList : public TGridDialog {
public:
    TRenameList();

protected:
    void Ok() override;
    bool MayLeave(const kit::LeaveQuery& query) override;

private:
    TTableHeader& table_;
    TRenameListCells& cells_;
};

}  // namespace hv
