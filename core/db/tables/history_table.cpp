/*
 * Loads history entries for a range of days and adapts records to older databases and backups.
 * Both loaders start a sorted key at the first day wanted and stop at the first entry beyond the
 * range, so they read no further than they need.
 */
#include "core/db/tables/history_table.h"

#include "core/lists/day_range_list.h"
#include "core/lists/history_list.h"
#include "core/services/config.h"

namespace hv {
namespace {

tDayRange DaysMeant(int firstDay, int lastDay) {
    const bool everyDay = firstDay == 0 && lastDay == 0;
    if (everyDay) return {INT16_MIN, INT16_MAX};
    // For example, (40, 0) gives 40 to 40 and (40, 45) gives 40 to 45.
    return {firstDay, lastDay == 0 ? firstDay : lastDay};
}

}  // namespace

void TDHistory::LoadDays(THistoryList& list, int firstDay, int lastDay) const {
    const tDayRange days = DaysMeant(firstDay, lastDay);
    list.Clear();
    for (const THistoryData& entry : From(HistoryKey::DayPerson, {days.first})) {
        if (entry.day > days.last) break;
        list.Insert(entry);
    }
}

void TDHistory::LoadPersonDays(THistoryList& list, PersonId person, int firstDay, int lastDay) const {
    const tDayRange days = DaysMeant(firstDay, lastDay);
    list.Clear();
    for (const THistoryData& entry : From(HistoryKey::PersonDay, {person, days.first})) {
        // The key sorts by person before day, so another person's entry means that this one has no
        // more.
        if (entry.personId != person || entry.day > days.last) break;
        list.Insert(entry);
    }
}

bool TDHistory::PackRecord(tByteWriter& block) const {
    THistoryData entry = record;
    // A database that is being converted may be from before the field had a meaning.
    const int version = Config().settings.databaseVersion;
    // Only the packed copy loses the field; the record in the table object keeps it.
    if (version >= 0 && version < kVersionWithHalfDays) entry.extra = 0;
    return Pack(entry, block);
}

bool TDVacation::RestoreRecord(tByteReader& block, const tBackupFormat& format) {
    if (format.version >= kVersionWithSingleDaysAway) return TDHistory::RestoreRecord(block, format);

    // Stays may overlap, so a day that is there already is no loss.
    const tTimeAwayRange stay = UnpackTimeAwayRange(block);
    record = {};
    record.personId = stay.personId;
    record.code = stay.code;
    // A stay from day 10 to day 12 becomes three entries that differ only in their day.
    for (int day = stay.firstDay; day <= stay.lastDay; ++day) {
        record.day = static_cast<DayNumber>(day);
        Add();
    }
    // False for a stay that ends before it begins, which added nothing.
    return stay.firstDay <= stay.lastDay;
}

}  // namespace hv
