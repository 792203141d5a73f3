// How the Scheduler follows changes of the stored data. Its panes hear each note after it.

#include <algorithm>

#include "core/db/note_data.h"
#include "core/db/store.h"
#include "scheduling/scheduler/glass_totals.h"
#include "scheduling/scheduler/graph_control.h"
#include "scheduling/scheduler/sched_super.h"
#include "scheduling/scheduler/sched_table.h"

namespace hv {

// Notes that carry changed shifts or weeks are worked into the lists held here. Changes of the
// filter, the scale or the limits mostly lead to a new load.
void TSchedSuper::Notify(const ChangeNote& note) {
    switch (note.Code()) {
        case NOTE_SHIFTS_CHANGED: return OnShiftsChanged(note.As<TShiftList>());
        case NOTE_PERSON_WEEKS_CHANGED: return OnPersonWeeksChanged(note.As<THoursList>());
        case NOTE_HOURS_TOTALS_CHANGED:
            // Read again, not added up: a load between the edit and its note has the change already.
            if (note.As<THoursList>().FindHours(command_.MidTime().WeekStart(), command_.Filter().handle))
                LoadWeekTotals();
            return;
        case NOTE_CODE_REMOVED:
        case NOTE_PERSON_REMOVED:
        case NOTE_PERSON_SAVED:
        case NOTE_LIST_REMOVED:
        case NOTE_LIST_SAVED:
        case NOTE_RELOAD_ALL: return OnFilteredDataChanged(note);
        // Each grid has its own notes, and only those of the grid in use move the view.
        // `SetZoomLevel` relies on this for its own load.
        case NOTE_GRID1_SCALE:
        case NOTE_GRID1_STEP:
            if (!command_.IsBreaksView()) GoToTime(State().centreTime);
            return;
        case NOTE_GRID2_SCALE:
        case NOTE_GRID2_STEP:
            if (command_.IsBreaksView()) GoToTime(State().centreTime);
            return;
        case NOTE_LIMITS_REMOVED:
        case NOTE_LIMITS_CHANGED:
            if (const auto& limits = note.As<tLimitsNote>();
                limits.ChangedStoredData() || limits.breakBits != 0)
                Refresh();
            return;
        case NOTE_AUTOBREAK_CHANGED:
            // The views with breaks cannot be chosen while automatic breaks are off, so the window
            // leaves them before it loads again.
            if (!Config().settings.autoBreaksOn) SetViewMode(SchedViewMode::Schedules);
            return Refresh();
        // Passes a copy, which stays the same whatever happens to the finder while the view is
        // loaded.
        case NOTE_SCHED_GOTO_DATE: return ShowShift(tShiftData(Store().shiftFinder.LastShift()));
        default: return;
    }
}

bool TSchedSuper::Shows(const tShiftData& shift) const {
    return command_.Filter().MatchesShift(shift) && shift.Overlaps(command_.SpanStart(), command_.SpanEnd());
}

PartMask TSchedSuper::SelectableParts() const {
    return command_.IsBreaksView() ? kAllBreaks : kAllParts;
}

/// Shifts that come into view become the selection.
void TSchedSuper::OnShiftsChanged(const TShiftList& changed) {
    bool anyNew = false;
    for (const TShiftElement& shift : changed) {
        // Read before the shift is deselected, so that the same parts can be selected again below.
        const PartMask selected = command_.Selection().TestShiftParts(shift.id, kAllParts);
        command_.Deselect(shift.id, kAllParts, SelectMode::Silent);
        // A shift that was not in the list is new to the view. One moved in from another day is
        // selected as a whole, while one already shown with only its first break selected keeps
        // just that.
        const bool isNew = !shifts_.Remove(shift.id);
        // Already taken out above, so a shift that was deleted or has left the view needs nothing
        // more.
        if (shift.action == ShiftAction::Delete || !Shows(shift)) continue;
        command_.Select(shifts_.Insert(shift), isNew ? SelectableParts() : selected, SelectMode::Silent);
        anyNew = anyNew || isNew;
    }
    // New shifts take over the selection, but the others of the same change keep theirs.
    if (anyNew) DeselectAllBut(changed);
    totals_.Recount(shifts_);
}

void TSchedSuper::DeselectAllBut(const TShiftList& kept) {
    // A copy, since deselecting changes the selection itself. It also becomes the data of the
    // note.
    TShiftList others = command_.Selection();
    others.RemoveIf([&](const tShiftData& shift) { return kept.Contains(shift.id); });
    // Silent, because one queued note tells of all of them together.
    for (const tShiftData& shift : others) command_.Deselect(shift.id, kAllParts, SelectMode::Silent);
    if (!others.IsEmpty()) BroadcastChange(NOTE_SHIFTS_DESELECTED, std::move(others), NoteMode::Queued);
}

void TSchedSuper::OnPersonWeeksChanged(const THoursList& weeks) {
    for (const tHoursData& week : weeks) {
        // The weeks kept reach one day beyond the span at both ends, so a span that begins on the
        // first day of a week also has the week before.
        if (week.weekStart < FirstWeek() || week.weekStart > LastWeek()) continue;
        personWeeks_.Remove(week.weekStart, week.personId);
        // The old entry is gone by now, so a week left without shifts simply stays out.
        if (week.shiftCount != 0) personWeeks_.Add(week);
    }
}

void TSchedSuper::OnFilteredDataChanged(const ChangeNote& note) {
    // The menus must have their new entries before they can show the filter.
    controls_.Notify(note);
    // A changed filter is applied anew, and the steps below are then skipped.
    if (command_.Filter().OnBroadcast(note)) return ApplyFilter(command_.Filter().Parts());

    // The code is tested before the data is read, since `As` must name the type that this note
    // carries.
    const bool scheduleRemoved = note.Code() == NOTE_CODE_REMOVED && note.As<tCodeNote>().kind == LBL_SCHED;
    if (scheduleRemoved || note.Code() == NOTE_RELOAD_ALL) Refresh();
    if (note.Code() == NOTE_PERSON_SAVED) SortByName(note.As<tNameData>().personId);
}

/// Shifts of the same times stand in the order of their people's names, of which one may have changed.
void TSchedSuper::SortByName(PersonId renamed) {
    if (std::ranges::find(shifts_, renamed, &tShiftData::personId) == shifts_.end()) return;
    // Copied out first, because the list orders shifts as they are inserted. Clearing and filling
    // it again sorts them by the new name.
    const std::vector<tShiftData> shifts(shifts_.begin(), shifts_.end());
    shifts_.Clear();
    shifts_.InsertAll(shifts);
    table_.Cells().ShiftsReloaded();
}

}  // namespace hv
