#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/db/database.h"
#include "core/db/records.h"
#include "core/db/tables/table.h"
#include "tests/support/core_fixture.h"

// The builders write straight to the open database, ask no questions and send no notes. They keep the store
// and the weekly hours in step.
namespace hv::test {

/// Monday, 2 March 1998: the first day of a week, by the default setting.
inline constexpr DayNumber kMonday = 10287;

constexpr TDateTime At(int day, int hour, int minute = 0) {
    return TDateTime::FromDayTime(day, hour, minute);
}

/// A new database has code 0 of every kind but review codes.
struct PersonCodes {
    CodeId group = 0;
    CodeId title = 0;
    CodeId scheduleType = 0;
};

/// Adds the name, empty details and a typical week of seven days off, available all day.
PersonId AddPerson(std::string_view firstName, std::string_view lastName, PersonCodes codes = {});

/// Changes the row of one weekday, 0 for Sunday, of a typical week. Returns it as stored.
tPersHrsData EditTypicalDay(PersonId person, int weekday, const std::function<void(tPersHrsData&)>& edit);

/// Adds a code with the lowest free id. A schedule type gets the default limits.
CodeId AddCode(LabelKind kind, std::string_view name);

/// Replaces the limits of their schedule type, and computes the weekly hours anew.
void SetLimits(const tLimitsData& limits);

/// A shift that is not stored, of the person's schedule type and without breaks.
tShiftData MakeShift(PersonId person, TDateTime start, TDateTime end, CodeId schedule = 0);

/// These return the shift as it is stored.
tShiftData AddShift(const tShiftData& shift);
tShiftData AddShift(PersonId person, TDateTime start, TDateTime end, CodeId schedule = 0);

/// `table` is `DB_ATTEND`, `DB_REVIEW` or `DB_VACATION`.
THistoryData AddHistory(TableKind table, PersonId person, int day, CodeId code = 0, bool halfDay = false);

void AddNotes(PersonId person, std::string_view text);
ListId AddPeopleList(std::string_view name, const std::vector<PersonId>& members,
                     std::uint16_t flags = tListInfoData::kUserList);

/// Fills a new database, quickly: people in 10 groups and 10 titles, and their shifts in 4 schedules.
/// Everybody works five days a week from `kMonday` on, so 2,000 people have 10,000 shifts a week.
void GenerateDatabase(int people, int shifts);

/// Every record of a table, in the order of its default key: `AllRecords<TDName>()`.
template <class Table, class... Arguments>
auto AllRecords(Arguments... arguments) {
    const TOpen<Table> table(arguments...);
    std::vector<decltype(Table::record)> records;
    for (const auto& record : table.All()) records.push_back(record);
    return records;
}

/// The stored shifts, by start and then by id.
std::vector<tShiftData> StoredShifts();

/// Whether the weekly hours are what the stored shifts add up to.
testing::AssertionResult HoursAgreeWithShifts();

/// The core services with a new, open database and its store. The store follows the notes that are delivered.
class DatabaseEnvironment : public CoreEnvironment {
public:
    DatabaseEnvironment();
    ~DatabaseEnvironment();

    /// Closes the database and starts it again, as the next run of the program would.
    static void Restart() { RestartWith({}); }
    /// The same, where a restore at the start asks for a file.
    static void RestartWith(const BackupChooser& chooseBackup);
};

class DatabaseFixture : public testing::Test, public DatabaseEnvironment {};

}  // namespace hv::test
