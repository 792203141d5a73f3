/*
 * Keeps the weekly sums of shifts by person, schedule and type, and a parallel set under
 * `kNoPerson` for everybody together. Readers walk a key, relabel each record with what was asked
 * for and let `THoursSums` merge the records that have become alike. Writers store a person's own
 * records whole but pass only differences on to the all-people records, both within one batch so
 * that the two sets stay in step. Two recomputations replace this bookkeeping, one starting from
 * the shifts and the other from the stored person records.
 */
#include "core/db/tables/hours_table.h"

#include <map>
#include <tuple>

#include "core/db/person_week.h"
#include "core/db/tables/batch.h"
#include "core/db/tables/shift_table.h"
#include "core/lists/sched_filter_list.h"
#include "core/lists/shift_list.h"
#include "core/services/progress.h"

namespace hv {
namespace {

/// The records written here were read a moment before, so only a fault of ours can have them refused.
void Require(TableResult result) {
    if (result != TBL_OK) InternalError();
}

tHoursData Relabelled(tHoursData hours, PersonId person, CodeId schedule, CodeId type) {
    hours.personId = person;
    hours.schedule = schedule;
    hours.scheduleType = type;
    return hours;
}

tHoursData ForAllPeople(const tHoursData& hours) {
    return Relabelled(hours, kNoPerson, hours.schedule, hours.scheduleType);
}

/// Adds up records that have the same week, person, schedule and type.
class THoursSums {
public:
    void Add(const tHoursData& hours) {
        // A new key gets the index that the `push_back` below is about to fill, so the first is 0
        // and the second 1. A known key keeps its index, and the record is added to the sum there.
        const auto [entry, isNew] = places_.try_emplace(
            {hours.weekStart, hours.personId, hours.schedule, hours.scheduleType}, sums_.size());
        if (isNew)
            sums_.push_back(hours);
        else
            sums_[entry->second].AddTotals(hours);
    }

    /// In the order in which they were first met.
    const std::vector<tHoursData>& Sums() const { return sums_; }

    int AppendTo(THoursList& list) const {
        for (const tHoursData& sum : sums_) list.Add(sum);
        return static_cast<int>(sums_.size());
    }

private:
    std::map<std::tuple<DayNumber, PersonId, CodeId, CodeId>, std::size_t> places_;
    std::vector<tHoursData> sums_;
};

/// The people whose records make up a filter's hours. For everybody these are the all-people records.
std::vector<PersonId> PeopleOf(const TSchedFilter& filter) {
    // A filter without a people set is looked up under its own person id. A people set has no
    // stored sums, so its members' records have to be added up.
    if (!filter.UsesPeopleSet()) return {filter.person};
    std::vector<PersonId> people;
    for (const tNameData& name : filter.People()) people.push_back(name.personId);
    return people;
}

}  // namespace

// ---- Reading ----

TTableWalk<tHoursData> TDHours::Selected(PersonId person, CodeId schedule, CodeId type) const {
    // A walk can fix only the leading fields of a key. A type without a schedule therefore needs
    // the key that has the type second.
    if (schedule != kNoCode && type != kNoCode)
        return With(HoursKey::PersonSchedule, {person, schedule, type});
    if (schedule != kNoCode) return With(HoursKey::PersonSchedule, {person, schedule});
    if (type != kNoCode) return With(HoursKey::PersonType, {person, type});
    return With(HoursKey::PersonSchedule, {person});
}

int TDHours::LoadForFilter(THoursList& list, const TSchedFilter& filter) const {
    THoursSums weeks;
    // Relabelling before adding is what merges the records: 3 shifts under one schedule and 2
    // under another in the same week become one entry of 5 when any schedule is asked for. Entries
    // follow the order in which weeks are first met, which need not be by date, as the week comes
    // last in these keys.
    for (const PersonId person : PeopleOf(filter))
        for (const tHoursData& hours : Selected(person, filter.schedule, filter.scheduleType))
            weeks.Add(Relabelled(hours, filter.person, filter.schedule, filter.scheduleType));
    list.Clear();
    return weeks.AppendTo(list);
}

int TDHours::LoadForPerson(THoursList& list, PersonId person, CodeId schedule, CodeId type) const {
    THoursSums weeks;
    for (const tHoursData& hours : Selected(person, schedule, type))
        weeks.Add(Relabelled(hours, person, schedule, type));
    list.Clear();
    return weeks.AppendTo(list);
}

int TDHours::LoadPersonWeek(TPersonWeek& week) const {
    week.records.Clear();
    for (const tHoursData& hours : With(HoursKey::PersonWeek, {week.personId, week.weekStart}))
        week.records.Add(hours);
    // The totals are summed from the records, so this has to follow the loop.
    week.SumHours();
    return week.records.Count();
}

int TDHours::SumByPersonWeek(int firstWeek, int lastWeek, THoursList& list) const {
    THoursSums weeks;
    for (const tHoursData& hours : From(HoursKey::WeekPerson, {firstWeek})) {
        // The key has the week first, so the first week past `lastWeek` ends the walk. Both end
        // weeks are included.
        if (hours.weekStart > lastWeek) break;
        if (hours.personId != kNoPerson) weeks.Add(Relabelled(hours, hours.personId, kNoCode, kNoCode));
    }
    return weeks.AppendTo(list);
}

tHoursData TDHours::WeekTotalForFilter(const TSchedFilter& filter, DayNumber weekStart) const {
    // The labels are set first, so a week without matching records still gives a properly labelled
    // record to which nothing was added.
    tHoursData total = Relabelled({}, filter.person, filter.schedule, filter.scheduleType);
    total.weekStart = weekStart;
    for (const PersonId person : PeopleOf(filter))
        for (const tHoursData& hours : With(HoursKey::PersonWeek, {person, weekStart}))
            if (hours.Matches(kNoPerson, filter.schedule, filter.scheduleType)) total.AddTotals(hours);
    return total;
}

// ---- Following the shifts ----

void TDHours::AddToTotals(const tHoursData& change) {
    // The change is a difference and may be negative. With 3 shifts stored, a change of -3 deletes
    // the record, and one of -1 rewrites it with 2.
    auto stored = Get({change.personId, change.weekStart, change.schedule, change.scheduleType});
    if (!stored) {
        if (change.shiftCount != 0) Require(Add(change));
        return;
    }
    stored->AddTotals(change);
    // Without shifts there can be no minutes. If some are left, the sums no longer agree with the
    // shifts, and deleting the record would hide that.
    if (stored->shiftCount == 0 && stored->weekMinutes != 0) InternalError();
    Require(stored->shiftCount == 0 ? Delete(*stored) : Rewrite(*stored));
}

void TDHours::StorePersonRecord(const tHoursData& hours) {
    if (hours.shiftCount == 0) return Require(ForceDelete(hours));
    // The record may be the first of its schedule and type in this week, so finding nothing to
    // overwrite leads to an add. Any other failure is left to `Require`.
    const TableResult result = ForceRewrite(hours);
    Require(result == TBL_NOT_FOUND ? Add(hours) : result);
}

void TDHours::StoreWeek(const TPersonWeek& week) {
    if (week.changes.IsEmpty()) return;
    TBatch batch;
    for (const tHoursData& change : week.changes) {
        // Only records whose schedule and type have changed are written. One that has lost its
        // last shift must still be in `week.records` with a count of 0, because that is what gets
        // it deleted.
        for (const tHoursData& hours : week.records)
            if (hours.schedule == change.schedule && hours.scheduleType == change.scheduleType)
                StorePersonRecord(hours);
        // The all-people record also holds other people's hours, so it gets the difference and not
        // the person's new sum.
        AddToTotals(ForAllPeople(change));
    }
    batch.Commit();
}

void TDHours::StoreWeek(const TPersonWeek& week, THoursList& summary, const TSchedFilterList& filters) {
    StoreWeek(week);
    for (const tHoursData& change : week.changes) {
        for (const TSchedFilter* filter : filters) {
            if (!filter->MatchesHours(change)) continue;
            // The summary has one entry for a week and filter, so changes under several schedules
            // that the same filter selects add up in it.
            if (tHoursData* entry = summary.FindHours(change.weekStart, filter->handle))
                entry->AddTotals(change);
            else
                summary.Add(Relabelled(change, filter->handle, filter->schedule, filter->scheduleType));
        }
    }
}

// ---- Computing anew ----

void TDHours::RebuildFromShifts(TProgressDialog* progress) {
    const TOpenTable open(*this);
    const TOpen<TDShift> shifts;
    TBatch batch;
    DeleteAll();

    // By their start, shifts that belong to their end day need not come week by week: take a person at a
    // time.
    std::map<DayNumber, TShiftList> weeksOfPerson;
    THoursSums allPeople;
    const auto storePerson = [&] {
        for (const auto& [weekStart, shiftsOfWeek] : weeksOfPerson) {
            TPersonWeek week;
            week.Build(shiftsOfWeek);
            for (const tHoursData& hours : week.records) {
                // Shifts without a person count only towards the all-people sums. Adding their
                // records here as well would give two records with the same key once those sums
                // are stored.
                if (hours.personId != kNoPerson) Require(Add(hours));
                allPeople.Add(ForAllPeople(hours));
            }
        }
        weeksOfPerson.clear();
    };

    PersonId person = kNoPerson;
    for (const tShiftData& shift : shifts.All(ShiftKey::PersonStart)) {
        // `person` takes the new id while the old one is compared, so the weeks gathered so far
        // are stored when the person changes. At the first shift the map is still empty and
        // nothing is stored.
        if (std::exchange(person, shift.personId) != shift.personId) storePerson();
        weeksOfPerson[shift.OwningDate().WeekStart()].Add(shift);
        if (progress) progress->Advance();
    }
    // No change of person follows the last one, so their weeks are stored here.
    storePerson();
    for (const tHoursData& sum : allPeople.Sums()) Require(Add(sum));
    batch.Commit();
}

void TDHours::RecalcAllPeopleTotals(TProgressDialog* progress) {
    const TOpenTable open(*this);
    TBatch batch;
    // The all-people records are set to zero first, because `AddToTotals` adds the new sums to
    // whatever is stored.
    for (tHoursData& hours : With(HoursKey::PersonWeek, {kNoPerson})) {
        hours.ClearTotals();
        Require(Rewrite(hours));
    }

    THoursSums allPeople;
    TPersonWeek week(kNoPerson, 0);
    for (const tHoursData& first : All(HoursKey::PersonWeek)) {
        // This relies on `kNoPerson` coming after the people in the key, so that the first
        // all-people record ends the walk.
        if (first.personId == kNoPerson) break;
        // The first record of a week has the whole week loaded and rewritten. If the week has
        // three records, the other two are passed over here.
        if (first.personId == week.personId && first.weekStart == week.weekStart) continue;
        week = TPersonWeek(first.personId, first.weekStart);
        LoadPersonWeek(week);
        // Overtime is worked out for the week as a whole and only then spread over its records, so
        // the order of these two calls matters.
        week.totals.overtime = week.CalcOvertime();
        week.SpreadOvertime();
        for (const tHoursData& hours : week.records) {
            Require(Rewrite(hours));
            allPeople.Add(ForAllPeople(hours));
        }
        for (int shift = 0; progress && shift < week.totals.shiftCount; ++shift) progress->Advance();
    }
    for (const tHoursData& sum : allPeople.Sums()) AddToTotals(sum);
    batch.Commit();
}

}  // namespace hv
