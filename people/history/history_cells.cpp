/*
 * Turns the command's records into runs for the grid, and carries the selection between the two. A
 * record change rebuilds the runs. A selection made in the grid goes to the command as day ranges,
 * and one made elsewhere comes back through Notify. The runs hold code ids and day numbers; names
 * and dates are made from them when a cell is asked for.
 */
#include "people/history/history_cells.h"

#include <map>

#include "commands/history_edit_cmd.h"
#include "core/db/store.h"
#include "core/services/text_utils.h"

namespace hv {
namespace {

std::vector<tColumnData> RunColumns() {
    return {DateColumn(),
            DateColumn(),
            {.maxLength = 31, .width = metrics::kNameWidth},
            {.maxLength = 6, .width = 34, .alignment = Alignment::Right, .separator = Separator::None}};
}

}  // namespace

std::string DayCountText(double days) {
    return FormatReal(days, 5, 1);
}

THistoryCells::THistoryCells(THistoryEditCmd& command)
    : TTableData(RunColumns(), SelectionMode::Extend), command_(command) {
    UseRowCursor();
}

void THistoryCells::BindCommand() {
    BuildRuns();
    RowsReplaced(MaxScrollPos());
}

void THistoryCells::BuildRuns() {
    runs_.clear();
    std::map<CodeId, std::size_t> lastRunOfCode;
    for (const THistoryData& record : command_.Records()) {
        // A code's latest run stays open while other codes share its days: records on day 10 with
        // A, day 10 with B and day 11 with A give A 10 to 11 and B 10. This relies on the records
        // coming in day order.
        const auto [last, isFirstOfCode] = lastRunOfCode.try_emplace(record.code);
        if (isFirstOfCode || runs_[last->second].days.last + 1 != record.day) {
            last->second = runs_.size();
            runs_.push_back({{record.day, record.day}, record.code});
        }
        Run& run = runs_[last->second];
        run.days.last = record.day;
        run.total += record.Days();
        if (command_.Selected().FindEntry(record.personId, record.day, record.code)) run.selected = true;
    }
}

int THistoryCells::RowId(int row) const {
    // The code takes the low 16 bits and the day the part above them: day 3 with code 5 gives
    // 196613.
    return runs_[row].days.first * 0x10000 + runs_[row].code;
}

std::string THistoryCells::CellText(GridCell cell) const {
    const Run& run = runs_[cell.row];
    switch (cell.column) {
        case kFrom: return TDateTime(run.days.first, 0).Format(DTF_DATE);
        case kTo: return TDateTime(run.days.last, 0).Format(DTF_DATE);
        case kCode: return CodeNameOrUnknown(command_.CodeKind(), run.code);
        default: return DayCountText(run.total);
    }
}

void THistoryCells::ClearSelection() {
    for (Run& run : runs_) run.selected = false;
}

void THistoryCells::SetSelected(CellRange range, bool selected) {
    for (int row = range.first.row; row <= range.last.row; ++row) runs_[row].selected = selected;
}

void THistoryCells::SelectionDone() {
    // The silent changes are gathered into the one note below. That note is expected first, so
    // that Notify does not take it for a selection made elsewhere.
    command_.DeselectAll(SelectMode::Silent);
    for (const Run& run : runs_) {
        if (!run.selected) continue;
        command_.Select(static_cast<DayNumber>(run.days.first), static_cast<DayNumber>(run.days.last),
                        run.code, SelectMode::Silent);
    }
    ExpectOwnNote();
    BroadcastChange(NOTE_HISTORY_SELECTION);
}

void THistoryCells::FollowSelection() {
    TDayRangeList days;
    // Only days count here, not codes: a run of another code on a selected day is selected too.
    for (const THistoryData& record : command_.Selected()) days.AddRange(record.day, record.day);

    std::vector<int> newRows;
    for (int row = 0; row < DataRows(); ++row) {
        const bool wasSelected = std::exchange(runs_[row].selected, days.Overlaps(runs_[row].days));
        if (runs_[row].selected && !wasSelected) newRows.push_back(row);
    }
    RepaintCells();
    if (newRows.empty()) return;
    // Shows the last new row if it lies below the shown rows, otherwise the first.
    ScrollToShowRow(ShownRowOf(newRows.back()) >= ShownRows() ? newRows.back() : newRows.front());
}

void THistoryCells::Notify(const ChangeNote& note) {
    if (command_.IsRecordNote(note)) {
        BuildRuns();
        RowsChanged();
    } else if (note.Code() == NOTE_HISTORY_SELECTION) {
        if (!TakeOwnNote()) FollowSelection();
    } else if (note.Code() == NOTE_CODE_SAVED || note.Code() == NOTE_CODE_REMOVED) {
        RepaintCells();
    }
}

}  // namespace hv
