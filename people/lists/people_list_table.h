/*
 * Holds the selection as a person's id, not as a row, so that it stays with the person when the
 * rows are rebuilt in another order.
 */
#pragma once

#include <functional>
#include <utility>

#include "people/lists/people_list_base_table.h"

namespace hv {

/// People of whom one can be selected.
class TPeopleListCells : public TPeopleListBaseCells {
public:
    /// Gets the person who was double-clicked.
    using ShowPerson = std::function<void(const tNameData&)>;

    explicit TPeopleListCells(ShowPerson showPerson)
        : TPeopleListBaseCells(SelectionMode::Single, 0), showPerson_(std::move(showPerson)) {}

    bool IsSelected(GridCell cell) const override { return RowId(cell.row) == selected_; }
    void ClearSelection() override { selected_ = kNoPerson; }
    // With one selection at most, a drag over several rows keeps the last.
    void SelectRange(CellRange range) override { selected_ = NameAt(range.last.row).personId; }
    // Whatever the range, there is only one selection to drop.
    void UnselectRange(CellRange /*range*/) override { ClearSelection(); }
    void CellDoubleClicked(GridCell cell) override { showPerson_(NameAt(cell.row)); }

protected:
    // A person who is no longer among the rows must not stay selected.
    void OnRowsChanged(RowChange /*change*/) override {
        if (!RowOfId(selected_)) ClearSelection();
    }

private:
    ShowPerson showPerson_;
    PersonId selected_ = kNoPerson;
};

/// The grid of a people-list window.
class TPeopleListTable : public TPeopleListBaseTable {
public:
    explicit TPeopleListTable(TPeopleListCells::ShowPerson showPerson) {
        AddCells<TPeopleListCells>(std::move(showPerson));
        AddColumnMenu();
    }
};

}  // namespace hv
