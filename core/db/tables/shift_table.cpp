/*
 * Finds the shifts of a span of time and hands them to a list, or answers whether and for how many
 * people there are some. The queries all come down to `Walk`, which picks a key, goes along it
 * from the start of the span, and passes each shift that fits to a callback. The loading queries
 * gather these in a vector before they touch the list, while the yes-or-no query stops at its
 * first hit. Day ranges are turned into half-open spans from midnight to midnight.
 */
#include "core/db/tables/shift_table.h"

#include "core/db/sched_filter.h"
#include "core/db/store.h"
#include "core/lists/day_range_list.h"
#include "core/lists/shift_list.h"
#include "core/services/config.h"

namespace hv {
namespace {

// The clamp matters where a range runs to `kNoDay`: its last day plus one would lie beyond that
// limit.
TDateTime Midnight(int day) {
    return {std::min<int>(day, kNoDay), 0};
}

}  // namespace

template <class Visit>
void TDShift::Walk(TDateTime from, TDateTime to, SpanMode mode, const Selection& selection,
                   Visit visit) const {
    const bool onePerson = selection.person != kNoPerson;
    const bool oneSchedule = selection.schedule != kNoCode;
    const bool ownedByEnd = mode == SpanMode::OwningDay && Config().prefs.countByEndDay;

    // No key has a person's shifts by their end, and none helps with overlaps: go by start, from a day
    // before.
    const bool byEnd = ownedByEnd && !onePerson;
    // With owning by end, a shift of one person from day 9, 22:00, to day 10, 06:00, belongs to
    // day 10 but stands under day 9 in the start key. One day back is enough, as no shift lasts
    // longer.
    const bool dayBefore = mode == SpanMode::Overlap || (ownedByEnd && onePerson);
    const int day = from.Day() - (dayBefore ? 1 : 0);
    const auto walk = [&] {
        if (onePerson) return From(ShiftKey::PersonStart, {selection.person, day, from.Minute()});
        if (oneSchedule)
            return From(byEnd ? ShiftKey::ScheduleEnd : ShiftKey::ScheduleStart,
                        {selection.schedule, day, from.Minute()});
        return From(byEnd ? ShiftKey::End : ShiftKey::Start, {day, from.Minute()});
    };

    for (const tShiftData& shift : walk()) {
        const bool ofSchedule = !oneSchedule || shift.schedule == selection.schedule;
        // The person key does not hold the schedule, so for one person another schedule is skipped
        // further down; in a schedule key it ends the walk.
        const bool inStretch = onePerson ? shift.personId == selection.person : ofSchedule;
        if (!inStretch || (byEnd ? shift.end : shift.start) >= to) return;

        const TDateTime owning = ownedByEnd ? shift.end : shift.start;
        // Starts at or past `to` have ended the walk already. For an overlap, a shift that ends
        // exactly at `from` is left out, while one that starts there counts even if it has no
        // length.
        const bool inSpan = mode == SpanMode::Overlap ? shift.start >= from || shift.end > from
                                                      : owning >= from && owning < to;
        if (!inSpan || !ofSchedule) continue;
        if (selection.type != kNoCode && shift.scheduleType != selection.type) continue;
        if (selection.people && !selection.people->HasPerson(shift.personId)) continue;
        if (!visit(shift)) return;
    }
}

void TDShift::Collect(std::vector<tShiftData>& shifts, TDateTime from, TDateTime to, SpanMode mode,
                      const Selection& selection) const {
    Walk(from, to, mode, selection, [&shifts](const tShiftData& shift) {
        shifts.push_back(shift);
        return true;
    });
}

int TDShift::Load(TShiftList& list, TDateTime from, TDateTime to, SpanMode mode,
                  const Selection& selection) const {
    std::vector<tShiftData> shifts;
    Collect(shifts, from, to, mode, selection);
    list.InsertAll(shifts);
    // Counts what this call found, since the list may hold shifts from before.
    return static_cast<int>(shifts.size());
}

// The result points to the filter's people, so the filter must outlive it. The person stays
// `kNoPerson` for a set, which makes `Walk` test each shift against it.
TDShift::Selection TDShift::SelectionOf(const TSchedFilter& filter) {
    if (filter.UsesPeopleSet()) return {kNoPerson, filter.schedule, filter.scheduleType, &filter.People()};
    return {filter.person, filter.schedule, filter.scheduleType};
}

int TDShift::LoadForFilter(TShiftList& list, TDateTime from, TDateTime to, const TSchedFilter& filter,
                           SpanMode mode) const {
    list.Clear();
    return Load(list, from, to, mode, SelectionOf(filter));
}

int TDShift::LoadForDayRanges(TShiftList& list, const TDayRangeList& ranges,
                              const TSchedFilter& filter) const {
    std::vector<tShiftData> shifts;
    // A range of days 5 to 7 becomes the span from midnight of day 5 up to, but without, midnight
    // of day 8.
    for (const tDayRange& range : ranges)
        Collect(shifts, Midnight(range.first), Midnight(range.last + 1), SpanMode::OwningDay,
                SelectionOf(filter));
    // Emptied only now, so that an exception while reading leaves the list as it was.
    list.Clear();
    list.InsertAll(shifts);
    return list.Count();
}

// A selection without a person means everybody, so `kNoPerson` has to be answered here with 0.
int TDShift::LoadByPersonDays(TShiftList& list, TDateTime from, TDateTime to, PersonId person,
                              CodeId schedule, CodeId type) const {
    return person == kNoPerson ? 0 : Load(list, from, to, SpanMode::OwningDay, {person, schedule, type});
}

int TDShift::LoadByPersonOverlap(TShiftList& list, TDateTime from, TDateTime to, PersonId person,
                                 CodeId schedule, CodeId type) const {
    return person == kNoPerson ? 0 : Load(list, from, to, SpanMode::Overlap, {person, schedule, type});
}

bool TDShift::PersonHasShift(const TDayRangeList& ranges, PersonId person, CodeId schedule,
                             CodeId type) const {
    if (person == kNoPerson) return false;
    bool found = false;
    for (const tDayRange& range : ranges) {
        Walk(Midnight(range.first), Midnight(range.last + 1), SpanMode::OwningDay, {person, schedule, type},
             [&found](const tShiftData&) {
                 // Answering false ends the walk at the first hit.
                 found = true;
                 return false;
             });
        if (found) break;
    }
    return found;
}

// Makes a separate search for each entry, so a person listed twice counts twice.
int TDShift::CountPeopleWithShifts(const TDayRangeList& ranges, CodeId schedule, CodeId type,
                                   const TNameList& people) const {
    int count = 0;
    for (const tNameData& name : people)
        count += PersonHasShift(ranges, name.personId, schedule, type) ? 1 : 0;
    return count;
}

int TDShift::CountForFilter(const TDayRangeList& ranges, const TSchedFilter& filter) const {
    if (filter.IsSinglePerson())
        return PersonHasShift(ranges, filter.person, filter.schedule, filter.scheduleType) ? 1 : 0;
    // Without a set the stored names are counted, so a shift of a person who is not among them
    // adds nothing.
    const TNameList& people = filter.UsesPeopleSet() ? filter.People() : Store().names;
    return CountPeopleWithShifts(ranges, filter.schedule, filter.scheduleType, people);
}

}  // namespace hv
