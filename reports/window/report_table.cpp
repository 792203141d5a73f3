/*
 * Fills a one-column grid in which the row number is the `ReportId` itself. The highlight is read
 * back from the shared selection, so storing a report there moves it.
 */
#include "reports/window/report_table.h"

#include "core/services/messages.h"
#include "reports/report_registry.h"
#include "texts/report_window.h"

namespace hv {
namespace {

constexpr tColumnData kTitleColumn{.maxLength = 39, .width = 240, .separator = Separator::Black};
constexpr int kHeadingHeight = 18;
constexpr int kShownRows = 5;

}  // namespace

TReportCells::TReportCells(tSelectionData& selection)
    : TTableData({kTitleColumn}, SelectionMode::Single), selection_(selection) {
    UseRowCursor();
}

void TReportCells::ShowSelection() {
    // With five rows in view and report 7 selected, the position becomes 7 + 1 - 5 = 3, which puts
    // rows 3 to 7 in view.
    if (!IsRowShown(SelectedRow())) SetScrollPos(SelectedRow() + 1 - ShownRows());
    SetCursor({SelectedRow(), 0});
    RepaintCells();
}

std::string TReportCells::CellText(GridCell cell) const {
    return std::string(GetReportDescriptor(static_cast<ReportId>(cell.row)).title);
}

void TReportCells::SelectRange(CellRange range) {
    selection_.report = static_cast<ReportId>(range.last.row);
}

// `SelectRange` has already changed the shared selection by now, so the note only announces it.
void TReportCells::SelectionDone() {
    BroadcastChange(NOTE_SELECTION_CHANGED, selection_, NoteMode::Queued);
}

TReportTable::TReportTable(tSelectionData& selection)
    : TTableHeader({.header = kHeadingHeight}), cells_(AddCells<TReportCells>(selection)) {
    SetFrame(Relief::Sunken, FRAME_ALL);
    SetShownRows(kShownRows);
}

void TReportTable::DrawHeader() {
    DrawCaption(MessageText(Msg::ReportListHeading));
}

}  // namespace hv
