#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/lists/name_list.h"
#include "core/lists/notes_list.h"
#include "ui/controls/show_menus.h"
#include "ui/grid/table_header.h"

namespace hv {

/// Rows of people: name, work group, job title, and schedule type or a line of their notes. A letter key
/// moves the cursor to the last names that begin with it.
class TPeopleListBaseCells : public TTableData {
public:
    using ThirdColumn = TShowColumnMenu::Choice;

    enum Column : std::uint8_t { kNameColumn, kGroupColumn, kTitleColumn, kThirdColumn };

    /// Shows these people from the top. The owner keeps both lists, and has them up to date when a note
    /// about a person or their notes reaches the grid.
    void SetLists(const TNameList& names, const TNotesList& noteLines);
    void SetThirdColumn(ThirdColumn choice);

    const tNameData& NameAt(int row) const { return rows_[row].name; }

    void Notify(const ChangeNote& note) override;

    int DataRows() const override { return static_cast<int>(rows_.size()); }
    int RowId(int row) const override { return NameAt(row).personId; }
    std::string CellText(GridCell cell) const override;

protected:
    /// `nameIndent` pixels stay free before the names.
    TPeopleListBaseCells(SelectionMode mode, int nameIndent);

    bool OnKeyDown(const tKitEvent& event) override;

private:
    struct Row {
        tNameData name;
        std::string noteLine;
    };

    void BuildRows();
    void JumpToInitial(int cursorRow, char letter);

    const TNameList* names_ = nullptr;
    const TNotesList* noteLines_ = nullptr;
    std::vector<Row> rows_;
    ThirdColumn thirdColumn_ = TShowColumnMenu::kScheduleType;
};

/// The frame of a grid of people, with the menu that chooses what the last column shows.
class TPeopleListBaseTable : public TTableHeader {
public:
    TPeopleListBaseCells& Cells() const { return static_cast<TPeopleListBaseCells&>(Grid()); }

    /// Shows the lines that a search through the notes found or, without a text, the schedule types.
    void FollowSearchText(std::string_view text);

    void ControlCommand(int value, kit::Object* control) override;

protected:
    TPeopleListBaseTable();

    /// For a subclass's constructor, after `AddCells`.
    void AddColumnMenu();

    void DrawHeader() override;

private:
    TShowColumnMenu* columnMenu_ = nullptr;
};

}  // namespace hv
