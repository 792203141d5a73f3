#pragma once

#include "people/import/assignment.h"
#include "people/import/import_grid.h"

namespace hv {

/// A row for each profile field. It is empty, and cannot be chosen, while the field has a column.
class TImportTabCells : public TImportCells {
public:
    explicit TImportTabCells(const TAssignment& assignment);

    ProfileField ChosenField() const { return static_cast<ProfileField>(ChosenRow()); }
    /// Shows a changed assignment. If it took the chosen field, the next free one is chosen.
    void FollowAssignment();

    int DataRows() const override { return kImportFieldCount; }
    std::string CellText(GridCell cell) const override;
    bool CanHaveCursor(GridCell cell) const override;

private:
    const TAssignment& assignment_;
};

/// The grid of the profile fields that are still to be had.
class TFieldNamesTable : public TImportGrid {
public:
    explicit TFieldNamesTable(const TAssignment& assignment) : cells_(AddCells<TImportTabCells>(assignment)) {
        Arrange();
    }

    TImportTabCells& Cells() const { return cells_; }

protected:
    void DrawHeader() override { DrawTitles({"Profile Tab Fields"}); }

private:
    TImportTabCells& cells_;
};

}  // namespace hv
