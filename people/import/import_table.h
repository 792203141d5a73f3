#pragma once

#include "people/import/import_grid.h"

namespace hv {

class TAssignment;
class TImpFile;

/// A row for each column of the file: its number, its text in the current record, and the field it fills.
class TImportFileTable : public TImportCells {
public:
    explicit TImportFileTable(const TAssignment& assignment);

    /// There are no rows until then. The file must live as long as the grid is shown.
    void ShowFile(const TImpFile& file);

    /// The chosen column of the file, from 1.
    int CurrentColumn() const { return ChosenRow() + 1; }
    /// After the last comes the first.
    void ChooseNextColumn() { Choose(CurrentColumn() % DataRows()); }

    int DataRows() const override;
    std::string CellText(GridCell cell) const override;

private:
    const TAssignment& assignment_;
    const TImpFile* file_ = nullptr;
};

/// The grid of the file's columns.
class TImportTable : public TImportGrid {
public:
    explicit TImportTable(const TAssignment& assignment) : cells_(AddCells<TImportFileTable>(assignment)) {
        Arrange();
    }

    TImportFileTable& Cells() const { return cells_; }

protected:
    void DrawHeader() override { DrawTitles({"Field", "Import Information", "Field Name Assigned"}); }

private:
    TImportFileTable& cells_;
};

}  // namespace hv
