#pragma once

#include <cstdint>

#include "core/db/tables/record_table.h"

namespace hv {

class TPersHrsList;
class TProgressDialog;
class TSchedFilter;

enum class PersHrsKey : std::uint8_t { Person = 1, Id, Start, GroupStart, End, GroupEnd };

/// PERSHRS: the typical week of each person, at least one row for each weekday. The operations below open the
/// table if need be.
class TDPersHrs : public TRecordTable<tPersHrsData, PersHrsKey> {
public:
    TDPersHrs() : TRecordTable(DB_PERSHRS) {}

    /// Inserts the person's rows into the list.
    void LoadPerson(PersonId person, TPersHrsList& list);

    /// Empties the list, then inserts the filter's rows of these weekdays (0 is Sunday).
    void LoadForFilter(const TSchedFilter& filter, int firstWeekday, int lastWeekday, TPersHrsList& list);

    /// Brings the rows of all people of the store in line with the day that a shift belongs to, and gives
    /// each weekday a row. One batch; it starts the progress box over.
    void RebuildAll(TProgressDialog* progress = nullptr);

private:
    void RebuildPerson(const tNameData& name);
};

/// A weekday on which a person has no typical shift and is available all day.
tPersHrsData DefaultDayOff(const tNameData& name, int weekday);

}  // namespace hv
