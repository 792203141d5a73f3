#include "scheduling/calendar/week_totals.h"

#include <set>

#include "core/db/sched_filter.h"
#include "core/db/tables/hours_table.h"
#include "core/services/prompts.h"

namespace hv {
namespace {

void ReloadWeek(THoursList& weeks, const TDHours& hours, const TSchedFilter& filter, DayNumber weekStart) {
    weeks.RemoveIf([weekStart](const tHoursData& week) { return week.weekStart == weekStart; });
    const tHoursData week = hours.WeekTotalForFilter(filter, weekStart);
    if (week.shiftCount > 0) weeks.Insert(week);
}

}  // namespace

void WeekTotals::Load(const TSchedFilter& filter) {
    BeginBusyCursor();
    const TOpen<TDHours> hours;
    hours.LoadForFilter(matching_, filter);
    hours.LoadForPerson(all_, kNoPerson);
}

// The weeks are read again, not added up: a load between the edit and its note has the change already.
void WeekTotals::Follow(const THoursList& changes, const TSchedFilter& filter) {
    std::set<DayNumber> changedWeeks;
    for (const tHoursData& change : changes) changedWeeks.insert(change.weekStart);

    const TOpen<TDHours> hours;
    for (const DayNumber weekStart : changedWeeks) {
        ReloadWeek(matching_, hours, filter, weekStart);
        ReloadWeek(all_, hours, TSchedFilter(), weekStart);
    }
}

}  // namespace hv
