#pragma once

#include "core/services/selection_data.h"
#include "ui/grid/table_header.h"

namespace hv {

/// A row for each report. Choosing one stores it in a selection and queues `NOTE_SELECTION_CHANGED`.
class TReportCells : public TTableData {
public:
    /// The selection must outlive the cells.
    explicit TReportCells(tSelectionData& selection);

    /// Highlights the selection's report. If that is out of view, it becomes the last row in view.
    void ShowSelection();

    int DataRows() const override { return kReportCount; }
    std::string CellText(GridCell cell) const override;
    bool IsSelected(GridCell cell) const override { return cell.row == SelectedRow(); }
    void SelectRange(CellRange range) override;
    void SelectionDone() override;

private:
    int SelectedRow() const { return static_cast<int>(selection_.report); }

    tSelectionData& selection_;
};

/// The list of reports, under its heading.
class TReportTable : public TTableHeader {
public:
    explicit TReportTable(tSelectionData& selection);

    TReportCells& Cells() const { return cells_; }

protected:
    void DrawHeader() override;

private:
    TReportCells& cells_;
};

}  // namespace hv
