#pragma once

#include <string>
#include <vector>

#include "core/services/ids.h"
#include "ui/grid/single_choice.h"
#include "ui/grid/table_header.h"

namespace hv {

class TPeopleListCmd;

/// The user's lists, with a check mark before those that one person is on. A click or Space puts the person
/// on a list or takes them off it, which is stored at once.
class TPersonListCells : public SingleChoice<> {
public:
    /// The command stays the caller's.
    TPersonListCells(PersonId person, TPeopleListCmd& command);

    /// Shows another person's lists, from the top. Somebody who is not stored cannot be put on a list.
    void SetPerson(PersonId person);

    void Notify(const ChangeNote& note) override;

    int DataRows() const override { return static_cast<int>(rows_.size()); }
    int RowId(int row) const override { return rows_[row].id; }
    std::string CellText(GridCell cell) const override { return rows_[cell.row].name; }
    Mark CellMark(GridCell cell) const override;
    void SelectionDone() override;

protected:
    /// Grays the whole grid while there are no lists.
    void OnRowsChanged(RowChange change) override;

private:
    struct Row {
        ListId id;
        std::string name;
        bool member;
    };

    void BuildRows();

    PersonId person_;
    TPeopleListCmd& command_;
    std::vector<Row> rows_;
};

/// The "Lists" grid of the Notes & Lists card. It sizes itself to its rows.
class TPersonListTable : public TTableHeader {
public:
    TPersonListTable(PersonId person, TPeopleListCmd& command, int shownRows);

    TPersonListCells& Cells() const { return cells_; }

protected:
    void DrawHeader() override;

private:
    TPersonListCells& cells_;
};

}  // namespace hv
