#pragma once

#include "core/lists/people_list.h"
#include "people/lists/people_list_base_table.h"

namespace hv {

class TPeopleListCmd;

/// People with a check mark before the members of a command's list. A click, a drag or Space turns the marks
/// of the rows that it passes, and `NOTE_PEOPLE_TICKED` tells at once how many more there are.
class TPeopleListCmdCells : public TPeopleListBaseCells {
public:
    /// A double click sends the dialog `okCommand`. The edit command stays the caller's.
    TPeopleListCmdCells(TPeopleListCmd& command, int okCommand);

    Mark CellMark(GridCell cell) const override;
    bool IsSelected(GridCell cell) const override { return swept_.Contains(NameAt(cell.row).personId); }
    void ClearSelection() override { swept_.Clear(); }
    void SelectRange(CellRange range) override;
    void UnselectRange(CellRange range) override;
    void SelectionDone() override;
    void CellDoubleClicked(GridCell /*cell*/) override { SendToOwner(okCommand_); }

private:
    TPeopleListCmd& command_;
    int okCommand_;
    TPeopleList swept_;  ///< By the gesture that is under way.
};

/// The grid of the dialogs in which people are checked.
class TPeopleListCmdTable : public TPeopleListBaseTable {
public:
    TPeopleListCmdTable(TPeopleListCmd& command, int okCommand);
};

}  // namespace hv
