/*
 * Loads the rows of typical weeks for a person or a filter, and brings them in line when shifts
 * change between belonging to their start day and their end day. The rebuilding takes one person
 * at a time: it realigns the rows, drops default rows that have become surplus and fills the
 * weekdays left empty. It counts on the preference being set already, as the owning day of a row
 * follows from it.
 */
#include "core/db/tables/pers_hrs_table.h"

#include <array>

#include "core/db/sched_filter.h"
#include "core/db/store.h"
#include "core/db/tables/batch.h"
#include "core/lists/pers_hrs_list.h"
#include "core/services/config.h"
#include "core/services/messages.h"
#include "core/services/progress.h"
#include "texts/database.h"

namespace hv {
namespace {

constexpr unsigned kDefaultStatus = PHS_AVAIL_ALL | PHS_TYPICAL_OFF;

/// Mends a row that was made while shifts belonged to their other day.
void Realign(tPersHrsData& row) {
    const bool byEnd = Config().prefs.countByEndDay;
    if (row.HasStatus(PHS_TYPICAL_OFF) && row.start.Day() != row.end.Day()) row.MoveToDay(row.OwningDay());

    const bool hasHours = !row.HasStatus(PHS_AVAIL_ALL | PHS_UNAVAILABLE);
    const TDateTime owningHour = byEnd ? row.availEnd : row.availStart;
    // The row lies within one day, but its hours of availability belong to another. A day off can
    // move there: when counting by end, one on day 1 that is available until some hour of day 2
    // goes to day 2. A row with a shift must stay on the shift's day, so it gives up its hours and
    // becomes available all day.
    if (hasHours && row.start.Day() == row.end.Day() && owningHour.Day() != row.OwningDay()) {
        if (row.HasStatus(PHS_TYPICAL_OFF))
            row.MoveToDay(row.OwningDay() + (byEnd ? 1 : -1));
        else
            row.status = (row.status & ~PHS_AVAIL_TIMES) | PHS_AVAIL_ALL;
    }

    // The week is a circle: a row moved back from Sunday, day 0, lands on Saturday, day 6, and one
    // moved on from Saturday lands on Sunday.
    if (row.OwningDay() < 0) row.MoveToDay(kDaysPerWeek - 1);
    if (row.OwningDay() >= kDaysPerWeek) row.MoveToDay(0);
}

}  // namespace

tPersHrsData DefaultDayOff(const tNameData& name, int weekday) {
    tPersHrsData row;
    row.personId = name.personId;
    row.schedule = name.group;
    row.scheduleType = name.scheduleType;
    row.start = {weekday, 0};
    // The last minute, 1439, keeps the end on the same weekday, so the row belongs to that day
    // whether days count by start or by end.
    row.end = {weekday, kMinutesPerDay - 1};
    row.status = kDefaultStatus;
    return row;
}

void TDPersHrs::LoadPerson(PersonId person, TPersHrsList& list) {
    const TOpenTable open(*this);
    for (tPersHrsData& row : With(PersHrsKey::Person, {person})) {
        // The loop's row is a copy, so the normalized status reaches the list but not the table.
        row.NormalizeStatus();
        list.Insert(row);
    }
}

void TDPersHrs::LoadForFilter(const TSchedFilter& filter, int firstWeekday, int lastWeekday,
                              TPersHrsList& list) {
    list.Clear();
    const TOpenTable open(*this);
    if (filter.IsSinglePerson()) {
        LoadPerson(filter.person, list);
        list.RemoveIf([&](const tPersHrsData& row) {
            return row.OwningDay() < firstWeekday || row.OwningDay() > lastWeekday ||
                   !filter.MatchesPersHrs(row);
        });
        return;
    }

    const bool byEnd = Config().prefs.countByEndDay;
    const auto rowsOf = [&](int weekday) {
        // The weekday must be among the leading fields of the key, so the key depends on which end
        // of a shift decides its day and on whether a group comes before it.
        if (filter.group == kNoCode) return With(byEnd ? PersHrsKey::End : PersHrsKey::Start, {weekday});
        return With(byEnd ? PersHrsKey::GroupEnd : PersHrsKey::GroupStart, {filter.group, weekday});
    };
    for (int weekday = firstWeekday; weekday <= lastWeekday; ++weekday) {
        for (tPersHrsData& row : rowsOf(weekday)) {
            if (!filter.MatchesPersHrs(row)) continue;
            row.NormalizeStatus();
            if (row.HasStatus(kTimesNotEntered)) InternalError();
            list.Insert(row);
        }
    }
}

void TDPersHrs::RebuildAll(TProgressDialog* progress) {
    const TOpenTable open(*this);
    TBatch batch;
    if (progress) progress->Start(Store().names.Count(), MessageText(Msg::UpdatingTypicalWeeks));
    for (const tNameData& name : Store().names) {
        RebuildPerson(name);
        if (progress) progress->Advance();
    }
    batch.Commit();
}

void TDPersHrs::RebuildPerson(const tNameData& name) {
    std::array<int, kDaysPerWeek> rows{};
    // The rows are counted by the day they belong to after realigning. The counts must be complete
    // before the next loop can tell which rows are surplus.
    for (const tPersHrsData& stored : With(PersHrsKey::Person, {name.personId})) {
        record = stored;
        Realign(record);
        if (record != stored) Rewrite();
        ++rows.at(record.OwningDay());
    }
    for (const tPersHrsData& row : With(PersHrsKey::Person, {name.personId})) {
        // A default row goes only while its day has another row. Of two default rows on one day,
        // the first is deleted and the second stays, since the count is then 1.
        if (row.status != kDefaultStatus || rows.at(row.OwningDay()) == 1) continue;
        --rows.at(row.OwningDay());
        Delete(row);
    }
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
        if (rows.at(weekday) == 0) Add(DefaultDayOff(name, weekday));
}

}  // namespace hv
