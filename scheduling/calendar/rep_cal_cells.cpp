/*
 * Keeps the calendar's selected days and a report's dates in step, and marks the days that have
 * data. Shift reports take their marks from week totals held in memory, while attendance and time
 * away are read from their tables. Change notes update the marks if they concern the current kind
 * of report; otherwise they are ignored, and MarkDays reads afresh when the kind changes.
 */
#include "scheduling/calendar/rep_cal_cells.h"

#include "core/db/note_data.h"
#include "core/db/sched_filter.h"
#include "core/db/tables/history_table.h"

namespace hv {
namespace {

constexpr SpanCoverage kEverything{.shifts = true, .attendance = true, .timeAway = true, .reportRange = true};

TDateTime MidnightOrEmpty(int day) {
    return day == TDayRangeList::kEnd ? TDateTime::Empty() : TDateTime(day, 0);
}

}  // namespace

TRepCalCells::TRepCalCells(tSelectionData& selection, const TSchedFilter& filter, DayNumber centre,
                           int shownRows)
    : TShiftCalCells(SelectionMode::Extend, centre, kEverything, shownRows),
      selection_(selection),
      filter_(filter) {}

void TRepCalCells::ShowSelection() {
    Parent()->SetEnabled(Kind() != ReportKind::People);
    const int first = selection_.from.IsEmpty() ? TDayRangeList::kEnd : selection_.from.Day();
    // Without an end date the selection is the single first day; without a start it passes kEnd,
    // the value that stands for no day.
    SelectDays(first, selection_.to.IsEmpty() ? first : selection_.to.Day());
}

void TRepCalCells::SelectionDone() {
    selection_.from = MidnightOrEmpty(SelectedDays().FirstDay());
    selection_.to = MidnightOrEmpty(SelectedDays().LastDay());
    // Must precede the broadcast, so that Notify recognises the note as its own and does not
    // select the days again.
    ExpectOwnNote();
    BroadcastChange(NOTE_SELECTION_CHANGED, selection_, NoteMode::Queued);
}

void TRepCalCells::MarkDays() {
    if (Kind() == ReportKind::People) {
        ClearMarks();
        RepaintCells();
    } else if (Kind() == ReportKind::Schedule) {
        totals_.Load(filter_);
        // The totals count everybody's shifts as well as the filter's, which gives both kinds of
        // mark.
        MarkShiftDays(totals_);
    } else {
        MarkHistory({FirstDay(), LastDay()});
    }
}

void TRepCalCells::Notify(const ChangeNote& note) {
    switch (note.Code()) {
        case NOTE_HOURS_TOTALS_CHANGED:
            if (Kind() != ReportKind::Schedule) return;
            totals_.Follow(note.As<THoursList>(), filter_);
            return MarkShiftDays(totals_);
        case NOTE_ATTENDANCE_DELETED:
        case NOTE_ATTENDANCE_REPLACED:
            if (Kind() == ReportKind::Attendance) FollowHistory(note);
            return;
        case NOTE_TIMEAWAY_DELETED:
        case NOTE_TIMEAWAY_REPLACED:
            if (Kind() == ReportKind::TimeAway) FollowHistory(note);
            return;
        case NOTE_SELECTION_CHANGED:
            if (!TakeOwnNote()) ShowSelection();
            return;
        default: return;
    }
}

void TRepCalCells::FollowHistory(const ChangeNote& note) {
    const TDayRangeList days = DaysOfHistoryNote(note);
    // The whole stretch is marked anew, with the days between: changes on days 10 and 14 read 10
    // to 14 again.
    if (!days.IsEmpty()) MarkHistory({days.FirstDay(), days.LastDay()});
}

void TRepCalCells::MarkHistory(tDayRange days) {
    // Clearing first lets a day lose its mark when its last record is gone; days outside the range
    // keep theirs.
    ClearMarks(days.first, days.last);
    const TOpen<TDHistory> table(Kind() == ReportKind::Attendance ? DB_ATTEND : DB_VACATION);
    // Everybody's days are shaded before the filter's are made strong, the same order as in
    // MarkShiftDays.
    MarkAnybodysDays(table, days, DayMark::Shaded);
    if (filter_.UsesPeopleSet()) {
        for (const tNameData& name : filter_.People()) MarkPersonsDays(table, name.personId, days);
    } else if (filter_.IsEverybody()) {
        MarkAnybodysDays(table, days, DayMark::Strong);
    } else {
        MarkPersonsDays(table, filter_.person, days);
    }
    RepaintCells();
}

// One record is read for each day, however many the day has.
void TRepCalCells::MarkAnybodysDays(const TDHistory& table, tDayRange days, DayMark mark) {
    for (int day = days.first; day <= days.last;) {
        // Searches on from the day after the last hit: with records on days 103 and 110, a range
        // from 100 looks from 100, 104 and 111.
        const auto record = table.From(HistoryKey::DayPerson, {day}).Front();
        if (!record || record->day > days.last) return;
        MarkDay(record->day, mark);
        day = record->day + 1;
    }
}

void TRepCalCells::MarkPersonsDays(const TDHistory& table, PersonId person, tDayRange days) {
    // In person and day order the wanted records are adjacent, so the first one of another person
    // or past the range ends the walk.
    for (const THistoryData& record : table.From(HistoryKey::PersonDay, {person, days.first})) {
        if (record.personId != person || record.day > days.last) return;
        MarkDay(record.day, DayMark::Strong);
    }
}

}  // namespace hv
