#include "tests/support/whole_database.h"

#include "commands/backup_cmd.h"
#include "core/db/database.h"
#include "core/db/store.h"
#include "core/db/tables/tables.h"
#include "core/services/config.h"

namespace hv::test {
namespace {

void FillCodes() {
    for (int number = 0; number < kLabelKindCount; ++number) {
        const auto kind = static_cast<LabelKind>(number);
        TOpen<TDLabel> codes(kind);
        codes.First();
        codes.record.name = "Renamed " + std::to_string(number);
        codes.record.value = 77;
        codes.Rewrite();
        AddCode(kind, "A name of thirty-one characters");
    }
    SetLimits(
        {{},
         1,
         {{{15, 60, 120, 240, 1}, {30, 180, 300, 360, 0}, {10, 361, 420, 480, 1}, {5, 481, 500, 600, 0}}},
         4,
         120,
         600,
         2700,
         420,
         2100,
         1,
         0,
         1,
         1,
         0});
}

void FillDetails(PersonId person) {
    TOpen<TDName> names;
    names.record = *names.Get({person});
    names.record.initial = "Q";
    names.record.value = -3;
    names.Rewrite();

    tPersInfoData info{.personId = person, .hireDate = At(9000, 0), .birthDate = At(-4000, 0)};
    info.street = "12 Quay Street";
    info.city = "S\xE8te";
    info.state = "OR";
    info.zip = "97401-1234";
    info.phone = "555 0100";
    info.companyId = "E-17";
    TOpen<TDPersInfo>().Rewrite(info);

    TOpen<TDPersHrs> week;
    tPersHrsData row = *week.With(PersHrsKey::Person, {person}).Front();
    row.start = At(0, 22);
    row.end = At(1, 6);
    row.breaks[0] = At(0, 23, 30);
    row.availStart = At(0, 20);
    row.availEnd = At(1, 8);
    row.status = PHS_AVAIL_TIMES;
    week.Rewrite(row);
}

}  // namespace

Snapshot TakeSnapshot() {
    Snapshot snapshot;
    for (const TableKind kind : kTableKinds) {
        const auto table = CreateTable(kind);
        table->Open();
        const std::size_t skipped =
            sizeof(tRecord) + (kind == DB_SHIFT || kind == DB_PERSHRS ? sizeof(ShiftId) : 0);
        std::vector<std::string>& records = snapshot[table->Definition().name];
        TTableCursor cursor(*table, table->Definition().identityKey, {}, TTableCursor::Extent::From);
        while (const auto image = cursor.Next())
            records.emplace_back(reinterpret_cast<const char*>(image->data()) + skipped,
                                 image->size() - skipped);
        EXPECT_EQ(std::ssize(records), table->RecordCount()) << table->Definition().name;
    }
    return snapshot;
}

testing::AssertionResult DatabaseIs(const Snapshot& expected) {
    for (const auto& [table, records] : TakeSnapshot())
        if (records != expected.at(table))
            return testing::AssertionFailure() << table << " differs: it has " << records.size()
                                               << " records, and had " << expected.at(table).size();
    return testing::AssertionSuccess();
}

void FillEveryTable() {
    TBatch batch;
    FillCodes();
    const PersonId ann = AddPerson("Ann", "Archer", {.group = 1, .scheduleType = 1});
    tNameData gone;
    gone.lastName = "Gone";
    TOpen<TDName> names;
    names.Add(gone);
    gone = names.record;
    const PersonId bob = AddPerson("", "A last name of 29 characters.", {.title = 1});
    names.Delete(gone);
    FillDetails(ann);

    for (int day = kMonday; day < kMonday + 10; ++day) {
        tShiftData shift = MakeShift(ann, At(day, 20), At(day + 1, 6), 1);
        shift.breaks = {At(day, 21), At(day, 23, 30), At(day + 1, 2), At(day + 1, 4, 5)};
        shift.shiftLock = 0x0F;
        AddShift(shift);
        AddShift(bob, At(day, 9), At(day, 17));
    }
    AddHistory(DB_ATTEND, ann, kMonday, 1, true);
    AddHistory(DB_REVIEW, bob, kMonday + 1, 4);
    AddHistory(DB_VACATION, bob, kMonday + 20, 1, true);
    AddNotes(ann, std::string(70'000, 'n'));
    AddNotes(bob, "Two\r\nlines");

    TOpen<TDPeopleListInfo> lists;
    lists.record = *lists.Get({AddPeopleList("Crew", {bob, ann})});
    lists.record.group = 1;
    lists.record.title = 0;
    lists.record.searchText = "Ar";
    lists.Rewrite();
    batch.Commit();
    Store().Load();
}

bool BackUp(const std::filesystem::path& path) {
    TBackupCmd command;
    command.SetFileName(path);
    return command.Backup(DispatchMode::Now) == EditResult::Done;
}

bool RestoreFrom(const std::filesystem::path& path, ScriptedPrompter& prompter) {
    const ScopedValue yes(prompter.otherwise, [](const MessageBox&) { return MBR_PROCEED; });
    TBackupCmd command;
    command.SetFileName(path);
    return command.Restore(DispatchMode::Now) == EditResult::Done;
}

void LeaveDatabase(int version, int state) {
    CloseDatabase();
    Config().settings.databaseVersion = version;
    Config().settings.databaseState = static_cast<DatabaseState>(state);
    SaveSettingsFile(Config());
}

void MarkAsCommitted(const std::filesystem::path& folder, std::vector<std::string> names) {
    if (names.empty())
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
            if (const std::string name = entry.path().filename();
                !name.ends_with("-journal") &&
                (IsTableFile(name) || name == "SETTINGS.DAT" || name == "PREF.DAT" || name == "COUNTED.DAT"))
                names.push_back(name);
    std::string mark = "Halvora Deluxe staged database\n";
    for (const std::string& name : names) mark += name + "\n";
    WriteFile(folder / "STAGED.MRK", mark);
}

void OverwriteBytes(const std::filesystem::path& file, std::size_t position, std::size_t count) {
    WriteFile(file, ReadFile(file).replace(position, count, count, '\xAA'));
}

}  // namespace hv::test
