/*
 * Exercises the table classes on a real database, from single records to the opening of the whole
 * data folder. A TOpen table carries a record that serves as both search key and result: tests set
 * its key fields, call a search, and read or rewrite what it then holds. Refusals come back as a
 * TableResult, misuse is raised as an error code, and message boxes are collected by the fixture's
 * prompter.
 */
#include <gmock/gmock.h>

#include "core/db/sched_filter.h"
#include "core/db/store.h"
#include "core/db/tables/tables.h"
#include "core/lists/history_list.h"
#include "core/lists/pers_hrs_list.h"
#include "core/services/byte_stream.h"
#include "core/services/config.h"
#include "core/services/directories.h"
#include "core/services/startup_notices.h"
#include "tests/support/whole_database.h"
#include "texts/database.h"
#include "texts/services.h"
#include "texts/startup.h"

namespace hv::test {
namespace {

using testing::ElementsAre;
using Tables = DatabaseFixture;

TEST_F(Tables, AChangeToAStaleCopyIsAConflictUnlessForced) {
    const tShiftData first = AddShift(1, At(kMonday, 9), At(kMonday, 17));
    tShiftData twin = AddShift(2, At(kMonday, 9), At(kMonday, 17));
    TOpen<TDShift> shifts;  // On its default key, in which the two are equal.

    twin.start = At(kMonday, 8);
    EXPECT_EQ(shifts.Rewrite(twin), TBL_OK);
    EXPECT_EQ(shifts.record.changeCounter, 1);
    twin.start = At(kMonday, 7);
    // Only the stored row's counter went up to 1; twin still has the one it was added with, so
    // both plain calls are refused and the start stays at 8.
    EXPECT_EQ(shifts.Rewrite(twin), TBL_CONFLICT);
    EXPECT_EQ(shifts.Delete(twin), TBL_CONFLICT);
    EXPECT_EQ(shifts.Get({twin.id})->start, At(kMonday, 8));

    // Forcing counts on from the stored counter, 1 to 2, not from that of the stale copy.
    EXPECT_EQ(shifts.ForceRewrite(twin), TBL_OK);
    EXPECT_EQ(shifts.Get({twin.id})->changeCounter, 2);
    EXPECT_EQ(shifts.ForceDelete(twin), TBL_OK);
    // Deleting a shift that is already gone succeeds, while rewriting it does not.
    EXPECT_EQ(shifts.Delete(twin), TBL_OK);
    EXPECT_EQ(shifts.Rewrite(twin), TBL_NOT_FOUND);
    EXPECT_THAT(StoredShifts(), ElementsAre(first));

    Restart();
    // The deleted shift had the highest id, and even after a restart that id is not given out
    // again.
    EXPECT_GT(AddShift(twin).id, twin.id);
}

TEST_F(Tables, NamesAreWalkedWithoutRegardToCaseInBothDirections) {
    for (const char* last : {"de Vries", "Zhu", "Adams", "DEAN"}) AddPerson("Jo", last);
    TOpen<TDName> names;
    names.SetKey(NameKey::Name);
    names.record.lastName = "de";
    std::vector<std::string> met;
    // FindGE starts at the first name not before "de", with case ignored, and a space sorts before
    // a letter: de Vries, DEAN, Zhu. The walk back starts afresh at the end and so reaches Adams
    // too.
    for (TableResult read = names.FindGE(); read == TBL_OK; read = names.Next())
        met.push_back(names.record.lastName.Str());
    for (TableResult read = names.Last(); read == TBL_OK; read = names.Prev())
        met.push_back(names.record.lastName.Str());
    EXPECT_THAT(met, ElementsAre("de Vries", "DEAN", "Zhu", "Zhu", "DEAN", "de Vries", "Adams"));

    names.record.lastName = "ZHU";
    // Find matches the person id as well as the name. Zhu was the second person added, so ZHU is
    // found only with id 2, and the record then shows the stored spelling.
    EXPECT_EQ(names.Find(), TBL_NOT_FOUND);
    names.record.personId = 2;
    EXPECT_EQ(names.Find(), TBL_OK);
    EXPECT_EQ(names.record.lastName, "Zhu");
    EXPECT_EQ(RaisedBy([&] { names.Open(); }), ERR_INTERNAL);
}

TEST_F(Tables, PeopleGetTheNextIdUpToTheReservedOnes) {
    EXPECT_EQ(AddPerson("First", "Person"), 1);
    TOpen<TDName> names;
    // RestoreRecord keeps the id that the packed record carries, which brings the highest id in
    // use to one below the last without filling the ids between.
    tNameData name{.personId = kLastPersonId - 1};
    name.lastName = "Late";
    tByteWriter block;
    Pack(name, block);
    tByteReader packed(block.Bytes());
    ASSERT_TRUE(names.RestoreRecord(packed, {DB_CURRENT_VERSION}));

    EXPECT_EQ(AddPerson("Last", "Person"), kLastPersonId);
    // The highest id is taken, so nothing can be added, although the ids between the first person
    // and the restored one are free.
    EXPECT_EQ(names.Add(name), TBL_ERROR);
    EXPECT_THAT(prompter.TakeTitles(), ElementsAre(Msg::TableErrorTitle));
    EXPECT_EQ(names.RecordCount(), 3);
}

TEST_F(Tables, ANewDatabaseHasItsDefaultCodesAndLimits) {
    EXPECT_EQ(Store().CodeName(LBL_GROUP, 0), "Untitled");
    EXPECT_EQ(Store().CodeName(LBL_LIMCODE, 0), "Standard");
    EXPECT_EQ(AllRecords<TDLimits>().at(0).limitsCode, 0);
    const tLabelData review = AllRecords<TDLabel>(LBL_REVCODE).at(0);
    EXPECT_EQ(std::pair(review.code, review.value), (std::pair<CodeId, std::int16_t>(4, 4)));
    EXPECT_EQ(TOpen<TDLabel>(LBL_REVCODE).Add(review), TBL_CONFLICT);
}

TEST_F(Tables, NotesGrowAndShrink) {
    AddNotes(5, std::string(1500, 'x'));
    TOpen<TDNotes> table;
    table.record.personId = 5;
    ASSERT_TRUE(table.Exists());
    ASSERT_EQ(table.Find(), TBL_OK);
    EXPECT_EQ(table.record.text, std::string(1500, 'x'));
    // From 1500 characters to one: the rewrite must shorten the stored text and leave none of the
    // old tail.
    table.record.text = "y";
    EXPECT_EQ(table.Rewrite(), TBL_OK);
    EXPECT_EQ(table.Get({5})->text, "y");
    EXPECT_EQ(table.Delete(), TBL_OK);
    EXPECT_FALSE(table.Exists());
}

TEST_F(Tables, AnInnerBatchIsTakenBackAloneAndAnOuterOneWithAllInIt) {
    const Snapshot empty = TakeSnapshot();
    {
        // Neither batch is committed, so each takes back its changes where its scope ends. Both
        // need a name, as an unnamed one would end within its own statement.
        const TBatch outer;
        AddPerson("Ann", "Archer");
        {
            const TBatch inner;
            AddShift(1, At(kMonday, 9), At(kMonday, 17));
        }
        EXPECT_EQ(CountTableRecords(DB_NAME), 1);
        EXPECT_EQ(CountTableRecords(DB_SHIFT) + CountTableRecords(DB_HOURS), 0);
    }
    EXPECT_TRUE(DatabaseIs(empty));
}

TEST_F(Tables, SpaceIsReckonedFromTheRecordsAndKeys) {
    EXPECT_EQ(TDShift().SpaceNeeded(0), 2048U);
    // That is 6144 + 1024 * 11 = 17408, while a table without records still needs 2048.
    EXPECT_EQ(TDShift().SpaceNeeded(100), 3 * 2048 + 1024 * (1 + 2 + 2 + 2 + 2 + 2U));
    EXPECT_EQ(TDNotes().SpaceNeeded(768), 2048U);

    TDShift shifts;
    EXPECT_TRUE(shifts.CheckSpace(1));
    EXPECT_TRUE(shifts.IsOpen());
    // Success left the table open; failure closes it again. The wide type is needed because a
    // plain int cannot be shifted by 50.
    EXPECT_FALSE(shifts.CheckSpace(std::int64_t{1} << 50));
    EXPECT_FALSE(shifts.IsOpen());
    EXPECT_THAT(prompter.TakeTitles(), ElementsAre(Msg::DiskSpaceTitle));
}

TEST_F(Tables, HistoriesAreLoadedByDays) {
    for (const int day : {-5, 100, 101, 103}) AddHistory(DB_VACATION, 1, day);
    AddHistory(DB_VACATION, 2, 101);
    const TOpen<TDVacation> table;
    const auto days = [&](PersonId person, int first, int last) {
        THistoryList list;
        person == kNoPerson ? table.LoadDays(list, first, last)
                            : table.LoadPersonDays(list, person, first, last);
        std::vector<int> found;
        for (const THistoryData& entry : list) found.push_back(entry.day);
        return found;
    };
    // A last day of 0 after another first day means that first day alone, while 0 for both means
    // no bounds, so that even day -5 is loaded.
    EXPECT_THAT(days(1, 100, 0), ElementsAre(100));
    EXPECT_THAT(days(1, 101, 200), ElementsAre(101, 103));
    EXPECT_THAT(days(1, 0, 0), ElementsAre(-5, 100, 101, 103));
    EXPECT_THAT(days(kNoPerson, 101, 102), ElementsAre(101, 101));
}

TEST_F(Tables, TypicalWeeksFollowTheDayThatAShiftBelongsTo) {
    const PersonId ann = AddPerson("Ann", "Archer", {.group = AddCode(LBL_GROUP, "Nights")});
    AddPerson("Bob", "Baker");
    TOpen<TDPersHrs> table;
    for (tPersHrsData& row : table.With(PersHrsKey::Person, {ann})) {
        if (row.OwningDay() != 6) continue;
        row.start = At(6, 22);
        row.end = At(7, 6);
        row.status = PHS_AVAIL_ALL;
        table.Rewrite(row);
    }

    Config().prefs.countByEndDay = true;
    // The rows were stored under the old way of owning days, so a change of countByEndDay needs a
    // rebuild before they are read again.
    table.RebuildAll();

    // The night from Saturday on is now Sunday's, in place of its day off, and Saturday is off.
    TPersHrsList rows;
    table.LoadForFilter(TSchedFilter({.group = 1}), 0, 6, rows);
    ASSERT_EQ(rows.Count(), kDaysPerWeek);
    for (const tPersHrsData& row : rows) EXPECT_EQ(row.HasStatus(PHS_TYPICAL_OFF), row.OwningDay() != 0);
    table.LoadForFilter(TSchedFilter({.person = ann}), 0, 0, rows);
    ASSERT_EQ(rows.Count(), 1);
    // Stored from day 6 at 22:00 to day 7 at 06:00, the night now belongs to day 0 and is moved
    // back by a week: 6 - 7 = -1.
    EXPECT_EQ(std::pair(rows.Front()->start, rows.Front()->end), std::pair(At(-1, 22), At(0, 6)));
    table.LoadForFilter(TSchedFilter(), 5, 6, rows);
    EXPECT_EQ(rows.Count(), 4);
}

// SQLite would wait on a named pipe that it opens only to read, and write into a device: what is no plain
// file of the user's at a table's name is told as what it is, and never waited for.
TEST_F(Tables, AFileThatIsNotPlainIsToldAsWhatItIsAndNeverWaitedFor) {
    AddPerson("Ann", "Archer");
    const std::filesystem::path file = DataDirectory() / "NAME.DAT";
    const std::string saved = ReadFile(file);
    for (const NotPlain what : kNotPlain) {
        CloseDatabase();
        const std::string kind = PutInPlace(file, what);
        // symlink_status looks at a link itself and not at its target, so the later comparison
        // shows that opening has left in place what was planted.
        const auto planted = std::filesystem::symlink_status(file).type();
        ErrorCode raised = ERR_NONE;
        prompter.boxes.clear();
        WithoutWaitingOn(file, [&] { raised = RaisedBy(OpenDatabase); });
        EXPECT_EQ(ErrorClass(raised), ERR_CLASS_ISAM) << kind;
        ASSERT_EQ(prompter.boxes.size(), 1U) << kind;
        EXPECT_EQ(prompter.boxes[0].title, Msg::TablesInTheWayTitle) << kind;
        // No system call failed, so none is named.
        EXPECT_THAT(prompter.boxes[0].body, testing::Not(testing::HasSubstr("system error"))) << kind;
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), planted) << kind;

        // Removed first, so that the saved bytes go into a new plain file and not into what was
        // planted or what it leads to.
        std::filesystem::remove(file);
        WriteFile(file, saved);
        Restart();
    }
}

// The user may reach the data folder through a link, but a link at the name of a file of its own is named and
// never written through. What stands at the name of a folder of its own is named in the same box.
TEST_F(Tables, TheDataFolderMayBeReachedThroughALinkButNoFileOfItsOwn) {
    AddPerson("Ann", "Archer");
    CloseDatabase();
    const std::filesystem::path real = DataDirectory();
    const std::filesystem::path linked = temp / "linked";
    const std::filesystem::path letter = temp / "letter.txt";
    std::filesystem::create_symlink(real, linked);
    WriteFile(letter, "Dear Sir");
    std::filesystem::remove(real / "COUNTED.DAT");
    std::filesystem::create_symlink(letter, real / "COUNTED.DAT");
    WriteFile(real / "RESTORE.NEW", "not a folder");
    SetDataDirectory(linked);
    // Cleared here, so that the one notice found below comes from the two restarts, which together
    // must not tell it twice.
    ClearStartupNotices();
    for (const char* last : {"Baker", "Cole"}) {
        Restart();
        AddPerson("Bo", last);
    }
    EXPECT_EQ(AllRecords<TDName>().size(), 3U);
    ASSERT_EQ(PendingStartupNotices().size(), 1U);
    EXPECT_EQ(PendingStartupNotices()[0].title, Msg::StrangersTitle);
    // Paths are given through the link by which the folder was set, not by the real folder behind
    // it.
    EXPECT_THAT(
        PendingStartupNotices()[0].text,
        testing::AllOf(testing::HasSubstr((linked / "COUNTED.DAT").string() + "\n    (a link to " +
                                          letter.string() + ")"),
                       testing::HasSubstr((linked / "RESTORE.NEW").string() + "\n    (a plain file)")));
    EXPECT_TRUE(std::filesystem::is_symlink(real / "COUNTED.DAT"));
    EXPECT_EQ(ReadFile(letter), "Dear Sir");
    CloseDatabase();
    SetDataDirectory(real);
}

}  // namespace
}  // namespace hv::test
