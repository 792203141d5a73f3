/*
 * Keeps the calendar's selection and the command's in step, in both directions. A selection made
 * here goes to the command and is announced; one made elsewhere arrives as a note and is copied
 * back.
 */
#include "people/history/hist_cal_cells.h"

#include "commands/history_edit_cmd.h"

namespace hv {
THistCalCells::THistCalCells(THistoryEditCmd& command, int shownRows)
    : TCalendarCells(SelectionMode::Extend, kNoDay, kYearsBefore, kYearsAfter,
                     {.attendance = true, .timeAway = true}, shownRows),
      command_(command) {}

void THistCalCells::MarkDays() {
    ClearMarks();
    for (const THistoryData& record : command_.Records()) {
        // Marks are set record by record, so a day with several records can collect all three.
        MarkDay(record.day, DayMark::Shaded);
        if (record.code == command_.CurrentCode()) MarkDay(record.day, DayMark::Strong);
        if (record.IsHalfDay()) MarkDay(record.day, DayMark::HalfDay);
    }
    RepaintCells();
}

void THistCalCells::SelectionDone() {
    // Both calls are silent, which leaves the one note below to announce the result. If no day is
    // selected, the command is left with nothing selected.
    command_.DeselectAll(SelectMode::Silent);
    if (const TDayRangeList& days = SelectedDays(); !days.IsEmpty()) {
        command_.Select(static_cast<DayNumber>(days.FirstDay()), static_cast<DayNumber>(days.LastDay()),
                        kNoCode, SelectMode::Silent);
    }
    ExpectOwnNote();
    BroadcastChange(NOTE_HISTORY_SELECTION);
}

void THistCalCells::Notify(const ChangeNote& note) {
    if (command_.IsRecordNote(note)) return MarkDays();
    // The own note is taken only when a selection note arrives, so a note of another kind does not
    // use up the expectation.
    if (note.Code() != NOTE_HISTORY_SELECTION || TakeOwnNote()) return;
    const tDayRange days =
        command_.SelectedDays().value_or(tDayRange{TDayRangeList::kEnd, TDayRangeList::kEnd});
    SelectDays(days.first, days.last);
}

}  // namespace hv
