#pragma once

#include "core/services/selection_data.h"
#include "scheduling/calendar/shift_cal_cells.h"
#include "scheduling/calendar/week_totals.h"

namespace hv {

class TDHistory;
class TSchedFilter;

/// The days of the report window's calendar: `calendar.AddCells<TRepCalCells>(...)` on a `TCalendar`. The
/// selected days are the dates of a report selection; choosing others stores them there and queues
/// `NOTE_SELECTION_CHANGED`. Days are shaded where anybody has data of the report's kind, and bold where the
/// filter's people have. The cells follow edits of shifts, attendance and time away by themselves.
class TRepCalCells : public TShiftCalCells {
public:
    /// The selection and its filter must outlive the cells.
    TRepCalCells(tSelectionData& selection, const TSchedFilter& filter, DayNumber centre, int shownRows);

    /// Selects the selection's days, and grays the calendar for a report that has no dates. Call it once the
    /// cells are in their calendar; later, a `NOTE_SELECTION_CHANGED` of others does the same.
    void ShowSelection();

    /// Marks all days anew. Call it at first, and when the kind of report or what the filter selects changed.
    void MarkDays();

    void Notify(const ChangeNote& note) override;
    void SelectionDone() override;

private:
    ReportKind Kind() const { return KindOfReport(selection_.report); }
    void FollowHistory(const ChangeNote& note);
    void MarkHistory(tDayRange days);
    void MarkAnybodysDays(const TDHistory& table, tDayRange days, DayMark mark);
    void MarkPersonsDays(const TDHistory& table, PersonId person, tDayRange days);

    tSelectionData& selection_;
    const TSchedFilter& filter_;
    WeekTotals totals_;
};

}  // namespace hv
