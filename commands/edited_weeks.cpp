/*
 * Reads a person's week from the hours table the first time a shift needs it, then applies further
 * changes to that same copy.
 */
#include "commands/edited_weeks.h"

namespace hv {

void EditedWeeks::ReplaceShift(const tShiftData& before, const tShiftData& after) {
    TPersonWeek& week = WeekOf(after);
    // The same object means the same person and week; otherwise the shift leaves one week and
    // joins another.
    if (&week == &WeekOf(before)) return week.ReplaceShift(before, after);
    RemoveShift(before);
    week.AddShift(after);
}

TPersonWeek& EditedWeeks::WeekOf(const tShiftData& shift) {
    const DayNumber weekStart = shift.OwningDate().WeekStart();
    if (TPersonWeek* week = weeks_.FindWeek(shift.personId, weekStart)) return *week;
    TPersonWeek& week = weeks_.AddWeek(shift.personId, weekStart);
    table_.LoadPersonWeek(week);
    return week;
}

}  // namespace hv
