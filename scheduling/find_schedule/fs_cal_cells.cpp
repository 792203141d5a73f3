/*
 * Keeps the calendar's selection and the command's day ranges the same in both directions. A
 * selection made here goes to the command, and the note that answers it is skipped as the
 * calendar's own; ranges set elsewhere are copied in and scrolled into view.
 */
#include "scheduling/find_schedule/fs_cal_cells.h"

#include "scheduling/find_schedule/find_sched.h"

namespace hv {

TFSCalCells::TFSCalCells(TFindSchedCmd& command, DayNumber centre, int shownRows)
    : TShiftCalCells(SelectionMode::Multiple, centre, {.shifts = true}, shownRows), command_(command) {}

void TFSCalCells::Notify(const ChangeNote& note) {
    if (note.Code() == NOTE_DAY_RANGES_CHANGED && !TakeOwnNote()) FollowCommand();
}

void TFSCalCells::FollowCommand() {
    std::vector<int> newRows;
    for (const tDayRange& range : command_.DayRanges())
        for (const int day : {range.first, range.last})
            if (!SelectedDays().Contains(day)) newRows.push_back(Span().RowOfDay(day));

    // The rows were gathered before this line, because afterwards no day would count as new.
    SetSelectedDays(command_.DayRanges());
    if (!newRows.empty()) ScrollToShowRows(newRows.front(), newRows.back());
}

void TFSCalCells::SelectionDone() {
    // Has to come before SetDayRanges, so that the answering note is already expected.
    ExpectOwnNote();
    command_.SetDayRanges(SelectedDays());
}

void TFSCalCells::CellDoubleClicked(GridCell cell) {
    if (IsSelected(cell)) SendToOwner(TFindSched::kFindControl);
}

}  // namespace hv
