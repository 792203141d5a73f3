/*
 * Fills a test's database through the table classes and reads it back for comparison. A builder
 * writes its records and then brings the store's lists up to date where they hold a copy, so later
 * code may use either. Builders that write several records do so in one batch, which takes effect
 * with its commit. The bulk generator skips the step-by-step upkeep and rebuilds the weekly hours
 * once at the end. The environment at the bottom opens the database on top of the core services
 * and closes it before their directory goes away.
 */
#include "tests/support/database_fixture.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/db/database.h"
#include "core/db/store.h"
#include "core/db/tables/tables.h"

namespace hv::test {
namespace {

/// Returns the record as it is stored.
template <class Table, class Record>
Record Put(Table&& table, const Record& record) {
    // A failure is reported with the table's name, but the builder goes on. The record is read
    // back from the table because adding may fill in fields such as the id.
    EXPECT_EQ(table.Add(record), TBL_OK) << table.Definition().name;
    return table.record;
}

/// Without change counters, and without the records that count no shift.
std::vector<tHoursData> StoredHours() {
    std::vector<tHoursData> all = AllRecords<TDHours>();
    std::erase_if(all,
                  [](const tHoursData& hours) { return hours.shiftCount == 0 && hours.weekMinutes == 0; });
    // Zeroed so that comparing two lists looks at the totals alone.
    for (tHoursData& hours : all) hours.changeCounter = 0;
    return all;
}

void GeneratePeople(int people) {
    constexpr int kCodes = 10;
    constexpr std::array kFirstNames{"Ada",  "Ben",  "Cleo", "Dev", "Eva", "Finn",
                                     "Gita", "Hugo", "Ivy",  "Jon", "Kim"};
    constexpr std::array kSyllables{"Al",  "Bren", "Cor", "Dal", "El",  "Fen", "Gar",
                                    "Hol", "Is",   "Jar", "Kel", "Lor", "Mar"};
    constexpr std::array kEndings{"by",  "dale", "ford", "ham",  "ley",   "man", "sen",
                                  "ton", "well", "wick", "wood", "worth", "er",  "ing"};
    // Code 0 exists already and AddCode takes the lowest free id, so this gives 1 to 9 and makes
    // ten in all.
    for (int code = 1; code < kCodes; ++code) {
        AddCode(LBL_GROUP, "Group " + std::to_string(code));
        AddCode(LBL_TITLE, "Title " + std::to_string(code));
    }
    // The name parts come from lists of 11, 13 and 14, which share no factor, so a combination
    // first repeats after 2,002 people. Groups change with each person and titles with every ten:
    // person 37 gets group 7 and title 3.
    for (int i = 0; i < people; ++i)
        AddPerson(
            kFirstNames[i % kFirstNames.size()],
            std::string(kSyllables[i % kSyllables.size()]) + kEndings[i % kEndings.size()],
            {.group = static_cast<CodeId>(i % kCodes), .title = static_cast<CodeId>(i / kCodes % kCodes)});
}

}  // namespace

PersonId AddPerson(std::string_view firstName, std::string_view lastName, PersonCodes codes) {
    tNameData name;
    name.firstName = firstName;
    name.lastName = lastName;
    name.group = codes.group;
    name.title = codes.title;
    name.scheduleType = codes.scheduleType;
    name.MakeNick();

    TBatch batch;
    // Takes over the stored record, whose new id the details and the seven days below need.
    name = Put(TOpen<TDName>(), name);
    tPersInfoData info;
    info.personId = name.personId;
    Put(TOpen<TDPersInfo>(), info);
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
        Put(TOpen<TDPersHrs>(), DefaultDayOff(name, weekday));
    batch.Commit();
    // The store gets the name after the commit, so it lists nobody whom the database lacks.
    return Store().names.Insert(name).personId;
}

tPersHrsData EditTypicalDay(PersonId person, int weekday, const std::function<void(tPersHrsData&)>& edit) {
    TOpen<TDPersHrs> table;
    for (tPersHrsData& row : table.With(PersHrsKey::Person, {person})) {
        if (row.OwningDay() != weekday) continue;
        edit(row);
        EXPECT_EQ(table.Rewrite(row), TBL_OK);
        // One row stands for a weekday, and the rewritten one is returned from the table, so the
        // search ends here.
        break;
    }
    return table.record;
}

CodeId AddCode(LabelKind kind, std::string_view name) {
    TOpen<TDLabel> table(kind);
    TLabelList codes;
    // The free code is looked for in the table itself, not in the store's list.
    table.LoadAll(codes);
    tLabelData label;
    label.code = codes.FirstFreeCode();
    label.name = name;
    Store().LabelList(kind).Insert(Put(table, label));
    if (kind == LBL_LIMCODE) {
        TOpen<TDLimits> limits;
        limits.AddDefault(label.code);
        // The store keeps the limits apart from the labels, so they need a reload of their own.
        limits.LoadAll(Store().limits);
    }
    return label.code;
}

void SetLimits(const tLimitsData& limits) {
    TOpen<TDLimits> table;
    EXPECT_EQ(table.ForceRewrite(limits), TBL_OK);
    // Comes before the rebuild, so that the table and the store both have the new limits when the
    // hours are computed.
    table.LoadAll(Store().limits);
    TDHours().RebuildFromShifts();
}

tShiftData MakeShift(PersonId person, TDateTime start, TDateTime end, CodeId schedule) {
    tShiftData shift;
    shift.personId = person;
    shift.schedule = schedule;
    // A negative schedule type of the person counts as 0.
    shift.scheduleType = std::max<CodeId>(Store().NameOf(person).scheduleType, 0);
    shift.start = start;
    shift.end = end;
    return shift;
}

tShiftData AddShift(const tShiftData& shift) {
    // Goes through TMShift, unlike GenerateDatabase, which writes to TDShift and has to rebuild
    // the hours itself.
    return Put(TOpen<TMShift>(), shift);
}

tShiftData AddShift(PersonId person, TDateTime start, TDateTime end, CodeId schedule) {
    return AddShift(MakeShift(person, start, end, schedule));
}

THistoryData AddHistory(TableKind table, PersonId person, int day, CodeId code, bool halfDay) {
    THistoryData entry;
    entry.personId = person;
    entry.day = static_cast<DayNumber>(day);
    entry.code = code;
    entry.extra = halfDay ? 1 : 0;
    return Put(TOpen<TDHistory>(table), entry);
}

void AddNotes(PersonId person, std::string_view text) {
    TNotesData notes;
    notes.personId = person;
    notes.text = text;
    Put(TOpen<TDNotes>(), notes);
}

ListId AddPeopleList(std::string_view name, const std::vector<PersonId>& members, std::uint16_t flags) {
    tListInfoData info;
    // The id comes from the store's lists, which is why they are loaded again below: the next call
    // must see this one as taken.
    info.listId = Store().peopleLists.NewListId();
    info.name = name;
    info.flags = flags;

    TBatch batch;
    Put(TOpen<TDPeopleListInfo>(), info);
    for (const PersonId person : members)
        Put(TOpen<TDPeopleList>(), tListMemberData{{}, info.listId, person});
    batch.Commit();
    TDPeopleListInfo().LoadAll(Store().peopleLists);
    return info.listId;
}

void GenerateDatabase(int people, int shifts) {
    constexpr int kSchedules = 4;
    constexpr int kWorkdays = 5;
    constexpr int kStartTimes = 29;  // Every quarter of an hour from 6:00 to 13:00.

    TBatch batch;
    GeneratePeople(people);
    for (int code = 1; code < kSchedules; ++code) AddCode(LBL_SCHED, "Schedule " + std::to_string(code));
    TOpen<TDShift> table;
    for (int i = 0; i < shifts; ++i) {
        // Everybody gets a first shift before anybody gets a second. With 100 people, shift 250 is
        // the third workday (2) of person 50. There must be at least one person.
        const int person = i % people;
        const int workday = i / people;
        // Five workdays fill a week, and the person's number moves them around it. Person 50 on
        // workday 2 gets (2 + 50) % 7 = 3, a Thursday.
        const int day =
            kMonday + workday / kWorkdays * kDaysPerWeek + (workday % kWorkdays + person) % kDaysPerWeek;
        // Person 50 on workday 2 gives 352 % 29 = 4 quarters, so 7:00. The latest start is 13:00,
        // and eight hours later is still the same day.
        const TDateTime start = At(day, 6, (person * 7 + workday) % kStartTimes * 15);
        // Person ids are taken to run from 1 in the order of adding, so the database must be new.
        table.Add(MakeShift(static_cast<PersonId>(person + 1), start, start.PlusMinutes(8 * kMinutesPerHour),
                            static_cast<CodeId>(person % kSchedules)));
    }
    TDHours().RebuildFromShifts();
    batch.Commit();
}

std::vector<tShiftData> StoredShifts() {
    const TOpen<TDShift> table;
    std::vector<tShiftData> shifts;
    for (const tShiftData& shift : table.All(ShiftKey::Start)) shifts.push_back(shift);
    return shifts;
}

testing::AssertionResult HoursAgreeWithShifts() {
    const std::vector<tHoursData> stored = StoredHours();
    // Left without a commit, so the rebuild below is undone on return and the check changes
    // nothing.
    const TBatch neverCommitted;
    TDHours().RebuildFromShifts();
    const std::vector<tHoursData> expected = StoredHours();
    if (stored == expected) return testing::AssertionSuccess();

    testing::AssertionResult failure = testing::AssertionFailure();
    const auto describe = [&](const char* what, auto place, auto end) {
        if (place == end) return;
        failure << what << " person " << place->personId << ", week " << place->weekStart << ", schedule "
                << place->schedule << ", type " << place->scheduleType << ": " << place->shiftCount
                << " shifts, " << place->weekMinutes << " minutes, " << place->overtime << " overtime\n";
    };
    // Stops at the first difference. When one list is the beginning of the other, one place is the
    // end and is not described.
    const auto [isStored, isExpected] = std::ranges::mismatch(stored, expected);
    describe("stored", isStored, stored.end());
    describe("expected", isExpected, expected.end());
    return failure;
}

DatabaseEnvironment::DatabaseEnvironment() {
    OpenDatabase();
    // Asks for the store at each note and keeps no reference, so it goes on working after
    // RestartWith has freed the store.
    notes.listeners.emplace_back([](const ChangeNote& note) { Store().OnBroadcast(note); });
}

DatabaseEnvironment::~DatabaseEnvironment() {
    // Runs before the base class removes the directory that holds the database.
    CloseDatabase();
    FreeStore();
}

void DatabaseEnvironment::RestartWith(const BackupChooser& chooseBackup) {
    CloseDatabase();
    FreeStore();
    LoadConfiguration();
    StartDatabase(chooseBackup);
}

}  // namespace hv::test
