#include "scheduling/calendar/week_totals.h"

#include "core/db/sched_filter.h"
#include "core/db/tables/hours_table.h"
#include "core/services/prompts.h"

namespace hv {
namespace {

/// The handle of the filter that selects everything.
constexpr std::int16_t kAllShiftsHandle = 0;

void AddChanges(THoursList& weeks, const THoursList& changes, std::int16_t handle, PersonId person) {
    for (tHoursData change : changes) {
        if (change.personId != handle) continue;
        change.personId = person;
        if (tHoursData* week = weeks.FindHours(change.weekStart, person)) {
            week->AddTotals(change);
        } else {
            weeks.Insert(change);
        }
    }
    weeks.RemoveIf([](const tHoursData& week) { return week.shiftCount <= 0; });
}

}  // namespace

void WeekTotals::Load(const TSchedFilter& filter) {
    BeginBusyCursor();
    const TOpen<TDHours> hours;
    hours.LoadForFilter(matching_, filter);
    hours.LoadForPerson(all_, kNoPerson);
}

void WeekTotals::Follow(const THoursList& changes, const TSchedFilter& filter) {
    AddChanges(matching_, changes, filter.handle, filter.person);
    AddChanges(all_, changes, kAllShiftsHandle, kNoPerson);
}

}  // namespace hv
