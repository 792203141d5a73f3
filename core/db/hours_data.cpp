/*
 * Keeps a week's day and week totals in step, since AddToDay books the same minutes and shifts in
 * both. Overtime is separate: AddTotals sums it, and only CalcFromShifts derives it here.
 */
#include "core/db/hours_data.h"

#include <algorithm>

#include "core/db/store.h"
#include "core/lists/pers_hrs_list.h"

namespace hv {

void tHoursData::ClearTotals() {
    dayMinutes = {};
    dayCounts = {};
    weekMinutes = overtime = shiftCount = 0;
}

void tHoursData::AddTotals(const tHoursData& source) {
    for (int day = 0; day < kDaysPerWeek; ++day) {
        dayMinutes[day] += source.dayMinutes[day];
        dayCounts[day] += source.dayCounts[day];
    }
    weekMinutes += source.weekMinutes;
    overtime += source.overtime;
    shiftCount += source.shiftCount;
}

// Leaves `overtime` as it was, so a caller that needs it current must set it afterwards.
void tHoursData::AddToDay(int day, int shifts, int minutes) {
    if (day < 0 || day >= kDaysPerWeek) InternalError();
    dayMinutes[day] += minutes;
    dayCounts[day] += shifts;
    weekMinutes += minutes;
    shiftCount += shifts;
}

bool tHoursData::Matches(PersonId person, CodeId ofSchedule, CodeId ofType) const {
    return (person == kNoPerson || person == personId) && CodeMatches(ofSchedule, schedule) &&
           CodeMatches(ofType, scheduleType);
}

// With limits of 480 a day and 2400 a week, six days of 480 give 0 by day and 480 by week, so 480.
// The day sum starts at 0, so the result is never negative.
int tHoursData::OvertimeAbove(const std::array<int, kDaysPerWeek>& dayLimits, int weekLimit) const {
    int aboveDays = 0;
    for (int day = 0; day < kDaysPerWeek; ++day) aboveDays += std::max(0, dayMinutes[day] - dayLimits[day]);
    return std::max(aboveDays, weekMinutes - weekLimit);
}

void tHoursData::CalcFromShifts(const TPersHrsList& rows) {
    ClearTotals();
    if (rows.IsEmpty()) return;
    for (const tPersHrsData& row : rows)
        AddToDay(row.OwningDay(), 1, row.PaidMinutes(BreakBasis::ByPlacement));

    // The first row's type sets the limits for all rows; the return above guarantees that there is
    // one.
    const tLimitsData& limits = Store().LimitsOf(rows.Front()->scheduleType);
    std::array<int, kDaysPerWeek> dayLimits{};
    dayLimits.fill(limits.DayOvertimeInForce());
    overtime = OvertimeAbove(dayLimits, limits.WeekOvertimeInForce());
}

}  // namespace hv
