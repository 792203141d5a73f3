#pragma once

#include <cstdint>

#include "core/db/tables/record_table.h"

namespace hv {

class THoursList;
class TPersonWeek;
class TProgressDialog;
class TSchedFilter;
class TSchedFilterList;

/// Every key has all four of person, week start, schedule and schedule type.
enum class HoursKey : std::uint8_t {
    PersonWeek = 1,  ///< person, week, schedule, type
    PersonSchedule,  ///< person, schedule, type, week
    PersonType,      ///< person, type, schedule, week
    WeekPerson,      ///< week, person, schedule, type
};

/// HOURS: the sums of the shifts for each person, week, schedule and schedule type and, under `kNoPerson`,
/// for all people together. A record goes when its last shift does. Unless said otherwise the table must be
/// open.
class TDHours : public TRecordTable<tHoursData, HoursKey> {
public:
    TDHours() : TRecordTable(DB_HOURS) {}

    /// Empty the list, then add one entry for each week that has hours. The entries bear the person, schedule
    /// and type that were asked for, where `kNoCode` is any. They return the number of entries.
    int LoadForFilter(THoursList& list, const TSchedFilter& filter) const;
    int LoadForPerson(THoursList& list, PersonId person, CodeId schedule = kNoCode,
                      CodeId type = kNoCode) const;

    /// Fills the records and totals of the week's person and week start. Returns the number of records.
    int LoadPersonWeek(TPersonWeek& week) const;

    /// Appends one entry for each week and person, all schedules and types together. Returns their number.
    int SumByPersonWeek(int firstWeek, int lastWeek, THoursList& list) const;

    /// The sum of what the filter selects in one week.
    tHoursData WeekTotalForFilter(const TSchedFilter& filter, DayNumber weekStart) const;

    /// Adds a record of differences to the stored record of its person, week, schedule and type.
    void AddToTotals(const tHoursData& change);

    /// Writes what has changed in a week since `LoadPersonWeek`, for its person and for all people.
    void StoreWeek(const TPersonWeek& week);

    /// The same. Each change that a filter selects is also added to `summary`, under the filter's handle as
    /// the person.
    void StoreWeek(const TPersonWeek& week, THoursList& summary, const TSchedFilterList& filters);

    /// Computes the table anew from the shifts, or only its overtime and its all-people records. Each is one
    /// batch, opens the table if need be, and advances the progress box by one for every shift.
    void RebuildFromShifts(TProgressDialog* progress = nullptr);
    void RecalcAllPeopleTotals(TProgressDialog* progress = nullptr);

private:
    TTableWalk<tHoursData> Selected(PersonId person, CodeId schedule, CodeId type) const;
    void StorePersonRecord(const tHoursData& hours);
};

}  // namespace hv
