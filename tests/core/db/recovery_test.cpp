#include "core/db/recovery.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <random>

#include "commands/edit_batch.h"
#include "core/db/consistency_check.h"
#include "core/db/database.h"
#include "core/db/store.h"
#include "core/db/tables/tables.h"
#include "core/services/config.h"
#include "core/services/directories.h"
#include "core/services/hv_file.h"
#include "core/services/messages.h"
#include "core/services/startup_notices.h"
#include "platform/os/directory_lock.h"
#include "platform/os/files.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/whole_database.h"
#include "texts/backup.h"
#include "texts/check.h"
#include "texts/database.h"
#include "texts/services.h"
#include "texts/startup.h"

namespace hv::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Recovery : public DatabaseFixture {
protected:
    Recovery() {
        FillEveryTable();
        before = TakeSnapshot();
    }

    static fs::path File(const char* name) { return DataDirectory() / name; }

    /// Puts it at the path, in the place of what stood there, and answers how a box names it; empty when it
    /// cannot be made here, as only the superuser can make a file of another user's.
    static std::string Plant(const fs::path& path, NotPlain what) {
        fs::remove_all(path);
        const std::string kind = PutInPlace(path, what);
        return what == NotPlain::LinkToDevice ? "a link to /dev/zero" : kind;
    }

    static tSettings SavedSettings() {
        TConfig config;
        LoadSettingsFile(config);
        return config.settings;
    }

    static void ExpectSettled() {
        EXPECT_EQ(SavedSettings().databaseVersion, DB_CURRENT_VERSION);
        EXPECT_EQ(SavedSettings().databaseState, DBSTATE_NORMAL);
        EXPECT_FALSE(fs::exists(ConversionBackupPath()));
    }

    Snapshot before;
};

TEST_F(Recovery, LostIndexesAndLostHoursAreRebuiltAtTheStart) {
    CloseDatabase();
    for (const TableKind kind : kTableKinds)
        fs::remove(DataDirectory() / (std::string(DefinitionOf(kind).name) + ".IDX"));
    WriteFile(File("SHIFT.IDX"), "not an index");
    Restart();
    EXPECT_TRUE(DatabaseIs(before));

    CloseDatabase();
    fs::remove(File("HOURS.DAT"));
    Restart();
    RebuildAllTables();
    EXPECT_TRUE(DatabaseIs(before));
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_FALSE(prompter.waiting);
    ExpectSettled();
}

TEST_F(Recovery, TheTablesFollowCountingSettingsThatChangedBehindTheirBack) {
    constexpr int kSaturday = 6;
    const PersonId owl = AddPerson("Nora", "Night");
    AddShift(owl, At(kMonday + 6, 22), At(kMonday + 7, 6));
    EditTypicalDay(owl, kSaturday, [](tPersHrsData& row) {
        row.status = PHS_AVAIL_ALL;
        row.start = At(kSaturday, 22);
        row.end = At(kSaturday + 1, 6);
    });

    // As when the user changes it with another data directory open: they share the preferences.
    Config().prefs.countByEndDay = true;
    SavePrefsFile(Config());
    Restart();
    EXPECT_TRUE(HoursAgreeWithShifts());
    for (const tPersHrsData& row : AllRecords<TDPersHrs>()) EXPECT_LE(row.OwningDay(), kSaturday);

    // Once is enough.
    const std::string hours = ReadFile(File("HOURS.DAT"));
    Restart();
    EXPECT_TRUE(ReadFile(File("HOURS.DAT")) == hours);
}

TEST_F(Recovery, DamageDeepInAnIndexIsReportedAndMendedByTheNextStart) {
    // The debug tool does the damage: to the last entries of the page that holds the shifts' ids.
    const auto answer = [&](std::vector<std::string> texts) {
        prompter.AnswerWith([texts](const MessageBox& box) {
            for (std::size_t i = 0; i < texts.size(); ++i)
                *std::get<std::string*>(box.values.at(i)) = texts[i];
            return MBR_PROCEED;
        });
    };
    for (const auto& texts :
         std::vector<std::vector<std::string>>{{"17"}, {"1"}, {"2"}, {"1"}, {"99999999"}, {"12284", "2"}})
        answer(texts);
    CorruptTableBytes();
    EXPECT_EQ(prompter.TakeTitles().size(), 9U);

    EXPECT_EQ(RaisedBy(TakeSnapshot), AlreadyShown(ISAM_ERR_READ));
    EXPECT_THAT(prompter.boxes.at(0).body, HasSubstr("SHIFT"));
    const std::string damaged = ReadFile(File("SHIFT.IDX"));

    Restart();
    EXPECT_EQ(prompter.boxes.back().body, MessageText(Msg::RecoveredWhole));
    EXPECT_TRUE(DatabaseIs(before));
    EXPECT_TRUE(ReadFile(ProgramDirectory() / "DEBUG" / "SHIFT.IDX") == damaged);
    ExpectSettled();
}

TEST_F(Recovery, DamageAnywhereInAnIndexCostsNoRecord) {
    constexpr std::size_t kPage = 4096;
    std::mt19937 random(5);
    const auto readEveryKey = [] {
        const TOpen<TDShift> shifts;
        for (int key = 1; key <= static_cast<int>(ShiftKey::ScheduleEnd); ++key)
            for ([[maybe_unused]] const tShiftData& shift : shifts.All(static_cast<ShiftKey>(key))) {
            }
    };
    for (int round = 0; round < 8 && !HasFailure(); ++round) {
        CloseDatabase();
        // A page has its header at the beginning and its entries at the end.
        const std::size_t page = random() % (fs::file_size(File("SHIFT.IDX")) / kPage);
        const std::size_t position =
            page * kPage + (round % 2 == 0 ? random() % 40 : kPage - 4 - random() % 200);
        OverwriteBytes(File("SHIFT.IDX"), position, 4);
        Restart();
        if (RaisedBy(readEveryKey) != ERR_NONE) Restart();
        EXPECT_TRUE(DatabaseIs(before)) << position;
    }
}

TEST_F(Recovery, ADamagedRecordCostsOnlyItselfAndTheUserIsTold) {
    LeaveDatabase(DB_CURRENT_VERSION, DBSTATE_REBUILDING);
    OverwriteBytes(File("SHIFT.DAT"), fs::file_size(File("SHIFT.DAT")) - 10, 4);
    WriteFile(File("HOURS.DAT"), std::string(5000, 'x'));
    prompter.AnswerWith(MBR_ALTERNATE);
    Restart();
    ASSERT_EQ(prompter.boxes.size(), 2U);
    const std::string line = "SHIFT.DAT" + std::string(1, kLayoutMark) + "z  is damaged: 1 of its " +
                             std::to_string(before["SHIFT"].size()) + " records cannot be read.";
    EXPECT_EQ(prompter.boxes[0].title, Msg::DamagedTablesTitle);
    EXPECT_THAT(prompter.boxes[0].body, HasSubstr(line));
    EXPECT_EQ(prompter.boxes[0].buttons.at(2).caption, Msg::ButtonGoOn) << "what can be read is kept";
    EXPECT_THAT(prompter.boxes[1].body,
                AllOf(HasSubstr(line), HasSubstr("deleted: 0"), Not(HasSubstr("repaired"))));
    EXPECT_EQ(StoredShifts().size(), before["SHIFT"].size() - 1);
    EXPECT_TRUE(HoursAgreeWithShifts());
}

TEST_F(Recovery, WhatCannotBeRecoveredIsMovedAsideNeverOverAnEarlierCopy) {
    LeaveDatabase(DB_CURRENT_VERSION, DBSTATE_RECOVERING);
    WriteFile(File("MINE.HVB"), "a backup");
    prompter.AnswerWith(MBR_ALTERNATE);
    Restart();
    EXPECT_THAT(prompter.boxes.back().body,
                AllOf(HasSubstr("as you chose"), HasSubstr(File("DAMAGED1").string())));
    EXPECT_THAT(prompter.TakeTitles(), ElementsAre(Msg::RecoverTitle, Msg::RecoverTitle));
    EXPECT_TRUE(Store().names.IsEmpty());
    EXPECT_TRUE(fs::exists(File("MINE.HVB")));
    ExpectSettled();

    // As after a crash while they were gathered.
    LeaveDatabase(DB_CURRENT_VERSION, DBSTATE_REBUILDING);
    fs::create_directory(File("DAMAGED.TMP"));
    Restart();
    EXPECT_EQ(prompter.boxes.back().title, Msg::RecoverFailedTitle);
    EXPECT_THAT(prompter.boxes.back().body, HasSubstr(File("DAMAGED2").string()));
    EXPECT_TRUE(fs::exists(File("DAMAGED2/NAME.DAT")));
    ExpectSettled();

    SetDataDirectory(File("DAMAGED1"));
    Restart();
    EXPECT_TRUE(DatabaseIs(before));
}

TEST_F(Recovery, NothingIsTouchedWhenTheSafetyCopyFails) {
    LeaveDatabase(DB_CURRENT_VERSION, DBSTATE_REBUILDING);
    fs::create_directory(ProgramDirectory() / "DEBUG");
    fs::create_directory(ProgramDirectory() / "DEBUG" / "NAME.DAT");
    EXPECT_EQ(RaisedBy(Restart), AlreadyShown(FILE_ERR_WRITE));
    ASSERT_FALSE(prompter.boxes.empty());
    EXPECT_THAT(prompter.boxes.back().body,
                AllOf(HasSubstr((ProgramDirectory() / "DEBUG" / "NAME.DAT").string()), HasSubstr("a folder"),
                      HasSubstr("Nothing has been changed")));
    EXPECT_THAT(prompter.TakeTitles(), ElementsAre(Msg::RecoverFailedTitle));
    EXPECT_EQ(SavedSettings().databaseState, DBSTATE_REBUILDING);

    fs::remove_all(ProgramDirectory() / "DEBUG");
    Restart();
    EXPECT_TRUE(DatabaseIs(before));
}

/// Whatever stands where a recovery copies the files first, or gathers the damaged ones, is named before
/// anything is changed, and left as it is; the next start without it recovers.
TEST_F(Recovery, SomethingElseAtARecoveryFolderIsNamedAndNothingIsChanged) {
    const fs::path elsewhere = temp / "elsewhere";
    fs::create_directory(elsewhere);
    const std::vector<std::pair<fs::path, bool>> folders{
        {ProgramDirectory() / "DEBUG", false}, {File("DAMAGED.TMP"), false}, {File("DAMAGED.TMP"), true}};
    for (const auto& [folder, damaged] : folders) {
        for (const int what : {0, 1, 2}) {
            SCOPED_TRACE(folder.string() + " " + std::to_string(what) + (damaged ? " damaged" : ""));
            LeaveDatabase(DB_CURRENT_VERSION, DBSTATE_REBUILDING);
            // A table of which a record cannot be read has the user go on first, which keeps a copy of it.
            if (damaged) OverwriteBytes(File("SHIFT.DAT"), fs::file_size(File("SHIFT.DAT")) - 10, 4);
            const std::string shifts = ReadFile(File("SHIFT.DAT"));
            if (what == 0) WriteFile(folder, "in the way");
            if (what == 1) fs::create_directory_symlink(elsewhere, folder);
            if (what == 2) PutInPlace(folder, NotPlain::NamedPipe);
            const fs::file_type type = fs::symlink_status(folder).type();
            prompter.AnswerWith(MBR_ALTERNATE);
            EXPECT_EQ(RaisedBy(Restart), AlreadyShown(FILE_ERR_WRITE));
            ASSERT_FALSE(prompter.boxes.empty());
            EXPECT_THAT(prompter.boxes.back().body,
                        AllOf(HasSubstr(folder.string()), HasSubstr(DescribeEntry(folder)),
                              HasSubstr("Nothing has been changed")));
            prompter.TakeTitles();
            EXPECT_EQ(fs::symlink_status(folder).type(), type);
            EXPECT_TRUE(fs::is_empty(elsewhere));
            EXPECT_FALSE(fs::exists(File("DAMAGED1")));
            EXPECT_TRUE(ReadFile(File("SHIFT.DAT")) == shifts);
            EXPECT_EQ(SavedSettings().databaseState, DBSTATE_REBUILDING);
            fs::remove(folder);
            if (damaged) {
                CloseDatabase();
                fs::remove_all(ProgramDirectory() / "DEBUG");
                continue;
            }
            Restart();
            EXPECT_THAT(prompter.TakeTitles(), ElementsAre(Msg::RecoverTitle));
            EXPECT_TRUE(DatabaseIs(before));
            fs::remove_all(ProgramDirectory() / "DEBUG");
        }
    }
}

/// A link, or a named pipe, in the copy's folder is replaced by the copy, never written through.
TEST_F(Recovery, TheSafetyCopyNeverWritesThroughWhatStandsInItsFolder) {
    const fs::path debug = ProgramDirectory() / "DEBUG";
    const fs::path outside = temp / "outside.txt";
    WriteFile(outside, "mine");
    fs::create_directory(debug);
    fs::create_symlink(outside, debug / "NAME.DAT");
    PutInPlace(debug / "SHIFT.DAT", NotPlain::NamedPipe);
    LeaveDatabase(DB_CURRENT_VERSION, DBSTATE_REBUILDING);
    const std::string names = ReadFile(File("NAME.DAT"));
    WithoutWaitingOn(debug / "SHIFT.DAT", [&] { Restart(); });
    EXPECT_EQ(ReadFile(outside), "mine");
    for (const char* name : {"NAME.DAT", "SHIFT.DAT"}) EXPECT_TRUE(os::IsOwnPlainFile(debug / name)) << name;
    EXPECT_TRUE(ReadFile(debug / "NAME.DAT") == names);
    EXPECT_TRUE(DatabaseIs(before));
}

/// A link in the data folder is left out of the copy: it is not one of the program's files, and must not make
/// the copy fail as if the disk were full.
TEST_F(Recovery, TheSafetyCopyLeavesOutALinkInTheDataFolder) {
    const fs::path outside = temp / "outside.txt";
    WriteFile(outside, "mine");
    LeaveDatabase(DB_CURRENT_VERSION, DBSTATE_REBUILDING);
    fs::remove(File("COUNTED.DAT"));
    fs::create_symlink(outside, File("COUNTED.DAT"));
    Restart();
    for (const MessageBox& box : prompter.boxes)
        EXPECT_THAT(box.body, Not(HasSubstr("That copy could not be made"))) << box.body;
    EXPECT_EQ(ReadFile(outside), "mine");
    EXPECT_FALSE(fs::exists(fs::symlink_status(ProgramDirectory() / "DEBUG" / "COUNTED.DAT")));
    EXPECT_TRUE(os::IsOwnPlainFile(ProgramDirectory() / "DEBUG" / "NAME.DAT"));
    EXPECT_TRUE(DatabaseIs(before));
    // Nor does the recovery's move take the link into a folder of its own: it stays where it was.
    EXPECT_EQ(fs::read_symlink(File("COUNTED.DAT")), outside);
    EXPECT_FALSE(fs::exists(fs::symlink_status(File("RESTORE.OLD"))));
}

// A recovery that fails for a cause that a box has named is not said to have failed for want of room. What
// somebody left in the program's folder of files set aside is named there, not the folder.
TEST_F(Recovery, AFailureWhoseCauseWasNamedIsNotBlamedOnTheDisk) {
    LeaveDatabase(DB_CURRENT_VERSION, DBSTATE_REBUILDING);
    fs::create_directory(File("RESTORE.OLD"));
    WriteFile(File("RESTORE.OLD") / "letter.txt", "Dear Sir");
    EXPECT_EQ(RaisedBy(Restart), AlreadyShown(FILE_ERR_WRITE));
    std::vector<std::string> bodies;
    for (const MessageBox& box : prompter.boxes) bodies.push_back(box.body);
    EXPECT_THAT(bodies, Contains(MessageText(Msg::OwnFolderHoldsStranger, File("RESTORE.OLD").string(),
                                             (File("RESTORE.OLD") / "letter.txt").string(), "a plain file")));
    EXPECT_THAT(bodies, Contains(MessageText(Msg::RecoverFailedAsShown)));
    EXPECT_THAT(bodies, Not(Contains(HasSubstr("has room"))));

    fs::remove_all(File("RESTORE.OLD"));
    prompter.boxes.clear();
    EXPECT_EQ(RaisedBy(Restart), ERR_NONE);
    EXPECT_TRUE(DatabaseIs(before));
}

/// A table that reads without fault, but lost people behind the program's back: what referred to them goes,
/// and the verdict counts it for each table and names the copy that still holds it.
TEST_F(Recovery, TheVerdictCountsWhatTheRepairDeletedInEachTable) {
    {
        TOpen<TDName> names;
        std::vector<tNameData> people;
        for (const tNameData& name : names.All()) people.push_back(name);
        ASSERT_GE(people.size(), 2U);
        for (std::size_t i = 1; i < people.size(); ++i) names.ForceDelete(people[i]);
    }
    LeaveDatabase(DB_CURRENT_VERSION, DBSTATE_REBUILDING);
    const std::string shifts = ReadFile(File("SHIFT.DAT"));
    prompter.otherwise = [](const MessageBox&) { return kRepairAllOfStep; };
    Restart();
    ASSERT_FALSE(prompter.boxes.empty());
    const std::string& verdict = prompter.boxes.back().body;
    EXPECT_THAT(verdict, AllOf(HasSubstr("deleted records"), Not(HasSubstr("repaired")),
                               HasSubstr((ProgramDirectory() / "DEBUG").string())));
    const Snapshot after = TakeSnapshot();
    std::size_t tables = 0;
    for (const auto& [table, records] : before) {
        const std::size_t deleted = records.size() - after.at(table).size();
        // The people went behind its back, and the weekly hours are counted anew.
        if (deleted == 0 || table == "NAME" || table == "HOURS") continue;
        ++tables;
        EXPECT_THAT(verdict, HasSubstr(table + ".DAT" + std::string(1, kLayoutMark) + "z  " +
                                       std::to_string(deleted) + " of its records were deleted."));
    }
    EXPECT_GE(tables, 4U) << verdict;
    EXPECT_TRUE(ReadFile(ProgramDirectory() / "DEBUG" / "SHIFT.DAT") == shifts);
    ExpectSettled();
}

TEST_F(Recovery, AnEarlierVersionIsConverted) {
    TOpen<TDHours>().DeleteAll();
    TOpen<TDPersHrs>().Delete(AllRecords<TDPersHrs>().back());
    Config().settings.companyName = "Kept";
    LeaveDatabase(9, DBSTATE_NORMAL);
    Restart();

    EXPECT_EQ(AllRecords<TDAttendance>().at(0).extra, 0);
    for (const char* table : {"ATTEND", "VACATION"}) before[table] = TakeSnapshot()[table];
    EXPECT_TRUE(DatabaseIs(before));
    EXPECT_EQ(SavedSettings().companyName, "Kept");
    ExpectSettled();
}

TEST_F(Recovery, AConversionGoesOnWithItsBackupAndKeepsItWhileItFails) {
    ASSERT_TRUE(BackUp(ConversionBackupPath()));
    const std::string backup = ReadFile(ConversionBackupPath());
    AddPerson("Not", "In It");
    LeaveDatabase(kVersionBeingConverted, DBSTATE_NORMAL);

    WriteFile(ConversionBackupPath(), backup.substr(0, 5000));
    EXPECT_EQ(RaisedBy(Restart), AlreadyShown(FILE_ERR_READ));
    EXPECT_THAT(prompter.TakeTitles(), Contains(Msg::ConvertFailedTitle));
    WriteFile(ConversionBackupPath(), backup);
    {
        const FileSizeLimit limit(40'000);
        EXPECT_EQ(RaisedBy(Restart), AlreadyShown(FILE_ERR_DISK_FULL));
    }
    EXPECT_THAT(prompter.TakeTitles(), ElementsAre(Msg::DiskSpaceTitle, Msg::ConvertFailedTitle));
    EXPECT_EQ(SavedSettings().databaseVersion, kVersionBeingConverted);

    Restart();
    EXPECT_TRUE(DatabaseIs(before));
    ExpectSettled();
}

TEST_F(Recovery, ADamagedEarlierVersionIsRefusedUntouched) {
    fs::remove(File("NAME.IDX"));
    LeaveDatabase(DB_CURRENT_VERSION - 1, DBSTATE_NORMAL);
    EXPECT_EQ(RaisedBy(Restart), AlreadyShown(ISAM_ERR_OPEN));
    EXPECT_EQ(prompter.boxes.back().body, MessageText(Msg::OldTableDamaged));
    EXPECT_EQ(SavedSettings().databaseVersion, DB_CURRENT_VERSION - 1);
    EXPECT_FALSE(fs::exists(File("NAME.IDX")));
}

TEST_F(Recovery, ADamagedVersionWordNeitherConvertsNorLocksOut) {
    LeaveDatabase(DB_CURRENT_VERSION, DBSTATE_NORMAL);
    const std::string sound = ReadFile(File("SETTINGS.DAT"));
    const std::size_t versionAt = 8 + Config().settings.companyName.size() + 1;
    const auto withVersion = [&](std::string word) { return std::string(sound).replace(versionAt, 2, word); };
    const std::string damaged[] = {withVersion("\x00\x0F"), withVersion("\x00\x00"), withVersion("\xFF\xFE"),
                                   sound.substr(0, versionAt + 1), std::string(64, '\0')};
    for (const std::string& settings : damaged) {
        WriteFile(File("SETTINGS.DAT"), settings);
        Restart();
        EXPECT_TRUE(DatabaseIs(before));
        EXPECT_TRUE(prompter.boxes.empty());
        EXPECT_EQ(prompter.progressBoxes, 0);
        ASSERT_EQ(PendingStartupNotices().size(), 1U);
        EXPECT_THAT(PendingStartupNotices()[0].text, HasSubstr("SETTINGS-DAMAGED1.DAT"));
        EXPECT_EQ(ReadFile(File("SETTINGS-DAMAGED1.DAT")), settings);
        ClearStartupNotices();
        fs::remove(File("SETTINGS-DAMAGED1.DAT"));
        LeaveDatabase(DB_CURRENT_VERSION, DBSTATE_NORMAL);
    }
}

TEST_F(Recovery, ASecondProcessIsRefusedBeforeItTouchesAnything) {
    EXPECT_TRUE(os::DirectoryLock(DataDirectory()).HeldByAnother());
    CloseDatabase();
    const os::DirectoryLock other(DataDirectory());
    fs::create_directory(File("RESTORE.TMP"));
    EXPECT_THROW(LoadConfiguration(), FatalError);
    EXPECT_THROW(OpenDatabase(), FatalError);
    EXPECT_TRUE(fs::exists(File("RESTORE.TMP")));
}

// A link at the name of the marker of a commit of several tables was made by no commit: it is left as it is,
// nothing is read through it, and no box tells of a change that was cut short. As no marker can be written
// there, every change is refused before it begins, and the start says why.
TEST_F(Recovery, WhatIsNoPlainFileAtTheCommitMarkersNameIsLeftAndTellsOfNoChange) {
    const fs::path marker = File("COMMIT.MRK");
    for (const NotPlain what : kEveryNotPlain) {
        CloseDatabase();
        const std::string told = Plant(marker, what);
        if (told.empty()) continue;
        SCOPED_TRACE(told);
        const std::string why = "It is " + told + ", not a plain file of your own.";
        const std::string planted = DescribeEntry(marker);
        for (int start = 0; start < 2; ++start) {
            // A commit that opened a named pipe for writing would wait for a reader for ever.
            WithoutWaitingOn(marker, [] { Restart(); });
            ASSERT_EQ(prompter.boxes.size(), 1U);
            EXPECT_EQ(prompter.boxes[0].title, Msg::TableErrorTitle);
            EXPECT_THAT(prompter.boxes[0].body, AllOf(HasSubstr("not changed"), HasSubstr(marker.string()),
                                                      HasSubstr(why), HasSubstr("move it away")));
            prompter.TakeTitles();
            EXPECT_TRUE(RefuseWhileNotWritable());
            ASSERT_EQ(prompter.boxes.size(), 1U);
            EXPECT_THAT(prompter.boxes[0].body, AllOf(HasSubstr("only as plain"), HasSubstr(why)));
            prompter.TakeTitles();
            EXPECT_TRUE(PendingStartupNotices().empty()) << "the box above names it, and only it";
            ClearStartupNotices();
            EXPECT_EQ(DescribeEntry(marker), planted) << "it is neither replaced nor moved";
            EXPECT_TRUE(DatabaseIs(before));
        }
        EXPECT_EQ(SavedSettings().databaseState, DBSTATE_NORMAL);
    }
    CloseDatabase();
    fs::remove_all(marker);
    Restart();
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_FALSE(RefuseWhileNotWritable());
    AddPerson("Dee", "Dahl");
}

// The stamp of the weekly hours only spares a start a count: whatever stands at its name is named at every
// start, and by a restore, and left as it is; the hours are counted anew.
TEST_F(Recovery, WhatIsNoPlainFileAtTheStampsNameIsNamedAndLeft) {
    const fs::path stamp = File("COUNTED.DAT");
    const fs::path backup = temp / "sound.HVB";
    ASSERT_TRUE(BackUp(backup));
    for (const NotPlain what : kEveryNotPlain) {
        CloseDatabase();
        const std::string told = Plant(stamp, what);
        if (told.empty()) continue;
        SCOPED_TRACE(told);
        const std::string planted = DescribeEntry(stamp);
        const std::string names = stamp.string() + "\n    (" + told + ")";
        ClearStartupNotices();
        WithoutWaitingOn(stamp, [] { Restart(); });
        EXPECT_TRUE(prompter.boxes.empty());
        ASSERT_EQ(PendingStartupNotices().size(), 1U);
        EXPECT_THAT(PendingStartupNotices()[0].text, HasSubstr(names));
        ClearStartupNotices();
        EXPECT_EQ(DescribeEntry(stamp), planted) << "it is neither replaced nor moved";
        EXPECT_TRUE(DatabaseIs(before));

        WithoutWaitingOn(stamp, [&] { EXPECT_TRUE(RestoreFrom(backup, prompter)); });
        ASSERT_FALSE(prompter.boxes.empty());
        EXPECT_EQ(prompter.boxes.back().title, Msg::StrangersTitle);
        EXPECT_THAT(prompter.boxes.back().body, HasSubstr(names)) << "the restore names it at once";
        prompter.TakeTitles();
        EXPECT_EQ(DescribeEntry(stamp), planted);
        EXPECT_TRUE(DatabaseIs(before));
    }
}

// ---- A table file that is missing ----

class LostTable : public Recovery {
protected:
    /// The answers to the box that asks what to do.
    static constexpr int kRestore = MBR_PROCEED;
    static constexpr int kQuit = MBR_CANCEL;
    static constexpr int kGoOnEmpty = MBR_ALTERNATE;

    /// What each entry holds; what else than a plain file stands there, by its kind.
    static std::map<std::string, std::string> FilesIn(const fs::path& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder))
            files[entry.path().filename()] =
                os::IsOwnPlainFile(entry) ? ReadFile(entry) : DescribeEntry(entry);
        return files;
    }

    static bool HasDataFile(TableKind kind) {
        return fs::exists(DataDirectory() / (std::string(DefinitionOf(kind).name) + ".DAT"));
    }

    /// The records that the check deletes when every person is lost. The weekly hours are counted anew.
    std::size_t ReferringToPeople() {
        std::size_t count = 0;
        for (const char* table :
             {"PERSINFO", "PERSHRS", "ATTEND", "REVIEW", "VACATION", "NOTES", "PPLLIST", "SHIFT"})
            count += before.at(table).size();
        return count;
    }
};

/// The people's table is there, but what it holds cannot be read: each is asked about, before the check
/// deletes what referred to the people, and the verdict counts what was lost.
TEST_F(LostTable, ADamagedFileIsAskedAboutBeforeAnythingThatReferredToItIsDeleted) {
    struct Damage {
        const char* name;
        std::function<void(const fs::path&)> damage;
        const char* says;
        bool keeps;                  ///< Whether there is anything to keep of it.
        int state = DBSTATE_NORMAL;  ///< As the start that found it left it.
    };
    const std::vector<Damage> cases{
        {"cut to half", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); },
         "z  cannot be read at all.", true, DBSTATE_REBUILDING},
        {"overwritten", [](const fs::path& file) { WriteFile(file, std::string(5000, 'x')); },
         "z  cannot be read at all.", true, DBSTATE_REBUILDING},
        {"empty", [](const fs::path& file) { fs::resize_file(file, 0); }, "z  is there, but empty", false},
    };
    CloseDatabase();
    const fs::path sound = temp / "sound";
    fs::copy(DataDirectory(), sound);
    const auto others = [] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(DataDirectory()))
            if (!entry.path().filename().string().starts_with("NAME."))
                files[entry.path().filename()] = ReadFile(entry);
        return files;
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.name);
        CloseDatabase();
        fs::remove_all(DataDirectory());
        fs::copy(sound, DataDirectory());
        damage.damage(File("NAME.DAT"));
        LeaveDatabase(DB_CURRENT_VERSION, damage.state);
        const auto othersBefore = others();
        const std::string says = "NAME.DAT" + std::string(1, kLayoutMark) + damage.says;

        prompter.AnswerWith(kQuit);
        EXPECT_EQ(RaisedBy(Restart), AlreadyShown(ISAM_ERR_OPEN));
        ASSERT_EQ(prompter.boxes.size(), 1U);
        EXPECT_EQ(prompter.boxes[0].title, Msg::DamagedTablesTitle);
        EXPECT_THAT(prompter.boxes[0].body, AllOf(HasSubstr(says), HasSubstr("of that file")));
        EXPECT_EQ(prompter.boxes[0].buttons.at(2).caption, Msg::ButtonGoOnEmpty);
        EXPECT_TRUE(others() == othersBefore) << "quitting changes nothing";
        prompter.TakeTitles();

        bool othersKept = false;
        prompter.AnswerWith([&](const MessageBox&) {
            othersKept = others() == othersBefore;
            return kGoOnEmpty;
        });
        prompter.otherwise = [](const MessageBox&) { return kRepairAllOfStep; };
        EXPECT_EQ(RaisedBy(Restart), ERR_NONE);
        prompter.otherwise = nullptr;
        EXPECT_TRUE(othersKept) << "nothing is deleted before the answer";
        EXPECT_THAT(
            prompter.boxes.back().body,
            AllOf(HasSubstr(says), HasSubstr("deleted: " + std::to_string(ReferringToPeople())),
                  HasSubstr(damage.keeps ? File("DAMAGED1").string() : "DEBUG"), Not(HasSubstr("repaired"))));
        EXPECT_EQ(fs::exists(fs::symlink_status(File("DAMAGED1/NAME.DAT"))), damage.keeps);
        EXPECT_TRUE(Store().names.IsEmpty());
        EXPECT_TRUE(TakeSnapshot().at("GROUP") == before.at("GROUP"));
        ExpectSettled();
        prompter.TakeTitles();
    }
}

TEST_F(LostTable, OnlyADatabaseThatHoldsRecordsAndLostADataFileAsks) {
    const fs::path filled = DataDirectory();
    SetDataDirectory(temp / "new");
    Restart();
    EXPECT_TRUE(std::ranges::all_of(kTableKinds, HasDataFile)) << "a new folder gets a new database";

    // A first start cut short, which left empty tables and no default codes yet.
    CloseDatabase();
    for (const TableKind kind : kTableKinds) {
        if (kind == DB_SHIFT || kind == DB_NAME) continue;
        for (const char* extension : {".DAT", ".IDX"})
            fs::remove(DataDirectory() / (std::string(DefinitionOf(kind).name) + extension));
    }
    Restart();
    EXPECT_TRUE(std::ranges::all_of(kTableKinds, HasDataFile));
    EXPECT_TRUE(prompter.boxes.empty());

    SetDataDirectory(filled);
    CloseDatabase();
    fs::remove(File("NAME.IDX"));
    fs::remove(File("HOURS.DAT"));
    Restart();
    EXPECT_TRUE(DatabaseIs(before)) << "an index and the weekly hours are made again";
    EXPECT_TRUE(prompter.boxes.empty());

    CloseDatabase();
    fs::remove(File("NAME.DAT"));
    prompter.AnswerWith(kQuit);
    EXPECT_EQ(RaisedBy(Restart), AlreadyShown(ISAM_ERR_OPEN));
    EXPECT_THAT(prompter.TakeTitles(), ElementsAre(Msg::LostTablesTitle));
}

// Whatever stands at the name of a file of a table that is no plain file of the user's, a link or a folder or
// a named pipe say, is told as what it is and what it keeps from being used, in any database and whatever the
// start, an edit, a backup or a restore was to do: nothing is read or written through it, nothing is set
// aside, moved or removed, and no check is marked for. Once it is gone, the table is as it was.
TEST_F(LostTable, WhateverStandsAtAFileOfATableIsToldAsWhatItIsAndChangesNothing) {
    struct Name {
        const char* name;
        const char* says;
        int state = DBSTATE_NORMAL;
    };
    const std::vector<Name> names{
        {"NAME.DAT", ", so its records cannot be read."},
        {"NAME.IDX", ", so that index cannot be used.", DBSTATE_REBUILDING},
        {"SHIFT.IDX", ", so that index cannot be used."},
        {"HOURS.IDX", ", so that index cannot be used."},
        {"SHIFT.DAT-journal", ". Whether "},
        {"NAME.IDX-journal", ". Whether ", DBSTATE_REBUILDING},
    };
    const fs::path backup = temp / "sound.HVB";
    ASSERT_TRUE(BackUp(backup));
    prompter.TakeTitles();
    CloseDatabase();
    const fs::path sound = temp / "sound";
    fs::copy(DataDirectory(), sound);
    const auto says = [&](const Name& at, const std::string& kind) {
        return HasSubstr(at.name + std::string(1, kLayoutMark) + "z  is " + kind + at.says);
    };
    for (const Name& at : names) {
        for (const NotPlain what : kEveryNotPlain) {
            CloseDatabase();
            fs::remove_all(DataDirectory());
            fs::copy(sound, DataDirectory());
            Restart();
            const std::string told = Plant(File(at.name), what);
            if (told.empty()) continue;
            SCOPED_TRACE(std::string(at.name) + ": " + told);
            auto files = FilesIn(DataDirectory());

            // While the program runs: each is refused before it begins, and names the entry.
            WithoutWaitingOn(File(at.name), [&] {
                EXPECT_EQ(RunBatch([] {
                              ADD_FAILURE() << "an edit begins";
                              return false;
                          }),
                          EditResult::NothingDone);
                EXPECT_FALSE(BackUp(temp / "new.HVB"));
                EXPECT_FALSE(RestoreFrom(backup, prompter));
            });
            for (const MessageBox& box : prompter.boxes)
                EXPECT_THAT(box.body, AllOf(HasSubstr(File(at.name).string()), HasSubstr(told),
                                            HasSubstr("Move it away")));
            EXPECT_THAT(prompter.TakeTitles(),
                        ElementsAre(Msg::TableErrorTitle, Msg::BackupTitle, Msg::TableErrorTitle))
                << "no question is asked first";
            EXPECT_FALSE(fs::exists(temp / "new.HVB")) << "the box said that no backup was made";
            EXPECT_THAT(FilesIn(DataDirectory()), testing::ContainerEq(files)) << "nothing is changed";

            LeaveDatabase(DB_CURRENT_VERSION, at.state);
            files = FilesIn(DataDirectory());
            for (int start = 0; start < 2; ++start) {
                WithoutWaitingOn(File(at.name),
                                 [&] { EXPECT_EQ(RaisedBy(Restart), AlreadyShown(ISAM_ERR_OPEN)); });
                ASSERT_EQ(prompter.boxes.size(), 1U);
                EXPECT_EQ(prompter.boxes[0].title, Msg::TablesInTheWayTitle);
                EXPECT_THAT(prompter.boxes[0].body, AllOf(says(at, told), HasSubstr("Move it away"),
                                                          HasSubstr(DataDirectory().string()),
                                                          Not(HasSubstr("cannot be read at all"))));
                prompter.TakeTitles();
                EXPECT_TRUE(PendingStartupNotices().empty()) << "only the box about the tables names it";
                ClearStartupNotices();
                EXPECT_EQ(SavedSettings().databaseState, at.state);
            }
            EXPECT_THAT(FilesIn(DataDirectory()), testing::ContainerEq(files)) << "nothing is changed";

            fs::remove_all(File(at.name));
            if (fs::exists(sound / at.name)) fs::copy_file(sound / at.name, File(at.name));
            prompter.otherwise = [](const MessageBox&) { return kRepairAllOfStep; };
            EXPECT_EQ(RaisedBy(Restart), ERR_NONE);
            prompter.otherwise = nullptr;
            prompter.TakeTitles();
            EXPECT_TRUE(DatabaseIs(before)) << "the index is made again, and nothing is lost";
            ExpectSettled();
        }
    }
}

// One that the program meets while it runs stops the use of the table alike, before anything is rebuilt, and
// a rebuild of the indexes neither removes it nor marks a check for it.
TEST_F(LostTable, WhatAppearsWhileTheProgramRunsIsToldAsWhatItIs) {
    const fs::path index = File("NOTES.IDX");
    const std::string sound = ReadFile(index);
    for (const NotPlain what : kEveryNotPlain) {
        TOpen<TDNotes>();
        const std::string told = Plant(index, what);
        if (told.empty()) continue;
        SCOPED_TRACE(told);
        const fs::file_type planted = fs::symlink_status(index).type();
        WithoutWaitingOn(index, [] {
            EXPECT_EQ(RaisedBy([] { TOpen<TDNotes>(); }), AlreadyShown(ISAM_ERR_OPEN));
            EXPECT_EQ(ErrorClass(RaisedBy(RebuildAllTables)), ERR_CLASS_ISAM);
        });
        ASSERT_EQ(prompter.boxes.size(), 2U);
        EXPECT_EQ(prompter.boxes[0].title, Msg::TablesInTheWayTitle);
        for (const MessageBox& box : prompter.boxes)
            EXPECT_THAT(box.body, AllOf(HasSubstr("NOTES.IDX"), HasSubstr(told), HasSubstr("Move it away")));
        prompter.TakeTitles();
        EXPECT_EQ(fs::symlink_status(index).type(), planted) << "it is left as it is";
        EXPECT_EQ(SavedSettings().databaseState, DBSTATE_NORMAL)
            << "no rebuild was begun, nor a check marked";
        fs::remove_all(index);
        WriteFile(index, sound);
    }
}

// Once a start has set a data file aside and gone on without it, every later box about that table names
// where its records wait: the newest copy in a folder of the program's own.
TEST_F(LostTable, WhereAStartSetADataFileAsideIsNamedByEveryLaterBox) {
    CloseDatabase();
    const std::string names = ReadFile(File("NAME.DAT"));
    for (const char* folder : {"DAMAGED1", "DAMAGED2", "DAMAGED10"}) fs::create_directory(File(folder));
    WriteFile(File("DAMAGED1/NAME.DAT"), "older");
    fs::rename(File("NAME.DAT"), File("DAMAGED2/NAME.DAT"));
    WriteFile(File("DAMAGED10/NOTES.DAT"), "another table's");
    fs::create_directory(temp / "stranger");
    WriteFile(temp / "stranger" / "NAME.DAT", "not the program's");
    fs::create_directory_symlink(temp / "stranger", File("DAMAGED11"));
    WriteFile(File("NAME.DAT"), "");  // As a start cut short leaves it.
    LeaveDatabase(DB_CURRENT_VERSION, DBSTATE_REBUILDING);
    const std::string kept = File("DAMAGED2/NAME.DAT").string();

    prompter.AnswerWith(kQuit);
    EXPECT_EQ(RaisedBy(Restart), AlreadyShown(ISAM_ERR_OPEN));
    ASSERT_EQ(prompter.boxes.size(), 1U);
    EXPECT_THAT(prompter.boxes[0].body, AllOf(HasSubstr("z  is there, but empty"),
                                              HasSubstr("earlier start set it aside is in\n" +
                                                        std::string(1, kLayoutMark) + "b " + kept)));
    prompter.TakeTitles();

    prompter.AnswerWith(kGoOnEmpty);
    prompter.otherwise = [](const MessageBox&) { return kRepairAllOfStep; };
    EXPECT_EQ(RaisedBy(Restart), ERR_NONE);
    prompter.otherwise = nullptr;
    EXPECT_THAT(prompter.boxes.back().body, HasSubstr(kept)) << "the verdict names it too";
    EXPECT_EQ(ReadFile(kept), names);
    prompter.TakeTitles();

    fs::remove(File("NAME.DAT"));
    EXPECT_EQ(RaisedBy([] { TOpen<TDName>(); }), AlreadyShown(ISAM_ERR_OPEN));
    ASSERT_FALSE(prompter.boxes.empty());
    EXPECT_THAT(prompter.boxes.back().body, HasSubstr(kept));
}

TEST_F(LostTable, QuittingLeavesEveryFileAsItWas) {
    CloseDatabase();
    const std::string names = ReadFile(File("NAME.DAT"));
    fs::remove(File("NAME.DAT"));
    fs::remove(File("NOTES.DAT"));
    const auto files = FilesIn(DataDirectory());

    // A restore that the user thinks better of asks again.
    prompter.AnswerWith(kRestore);
    prompter.AnswerWith(kQuit);
    EXPECT_EQ(RaisedBy([] { RestartWith([] { return std::nullopt; }); }), AlreadyShown(ISAM_ERR_OPEN));
    ASSERT_FALSE(prompter.boxes.empty());
    EXPECT_THAT(prompter.boxes.back().body,
                AllOf(HasSubstr("NAME.DAT" + std::string(1, kLayoutMark) + "z  is missing."),
                      HasSubstr("NOTES.DAT" + std::string(1, kLayoutMark) + "z  is missing."),
                      HasSubstr("of those files"), HasSubstr(DataDirectory().string())));
    EXPECT_THAT(prompter.TakeTitles(), ElementsAre(Msg::LostTablesTitle, Msg::LostTablesTitle));
    EXPECT_TRUE(FilesIn(DataDirectory()) == files);

    // Had the user a copy of the file, it would be as if nothing had happened.
    WriteFile(File("NAME.DAT"), names);
    prompter.AnswerWith(kQuit);
    EXPECT_EQ(RaisedBy(Restart), AlreadyShown(ISAM_ERR_OPEN));
    ASSERT_FALSE(prompter.boxes.empty());
    EXPECT_THAT(prompter.boxes.back().body,
                AllOf(HasSubstr("NOTES.DAT"), Not(HasSubstr("NAME.DAT")), HasSubstr("of that file")));
}

TEST_F(LostTable, RestoringBringsTheDataBack) {
    const fs::path backup = temp / "backup.hvb";
    ASSERT_TRUE(BackUp(backup));
    WriteFile(temp / "other.hvb", "not a backup");
    CloseDatabase();
    fs::remove(File("NAME.DAT"));

    std::vector<fs::path> chosen{temp / "other.hvb", backup};
    prompter.AnswerWith(kRestore);
    prompter.AnswerWith(kRestore);
    RestartWith([&] {
        const fs::path next = chosen.front();
        chosen.erase(chosen.begin());
        return std::optional(next);
    });
    EXPECT_THAT(prompter.TakeTitles(),
                ElementsAre(Msg::LostTablesTitle, Msg::NotABackupTitle, Msg::LostTablesTitle));
    EXPECT_TRUE(DatabaseIs(before));
    EXPECT_EQ(Store().names.Count(), before["NAME"].size());
    ExpectSettled();
}

TEST_F(LostTable, GoingOnEmptiesTheTableAndTheRecoveryDeletesWhatBelongedToIt) {
    CloseDatabase();
    const std::string shifts = ReadFile(File("SHIFT.DAT"));
    fs::remove(File("NAME.DAT"));
    prompter.AnswerWith(kGoOnEmpty);
    prompter.otherwise = [](const MessageBox&) { return kRepairAllOfStep; };
    Restart();
    ASSERT_FALSE(prompter.boxes.empty());
    EXPECT_EQ(prompter.boxes.front().title, Msg::LostTablesTitle);
    EXPECT_THAT(prompter.boxes.back().body,
                AllOf(HasSubstr("is missing."), HasSubstr("deleted: " + std::to_string(ReferringToPeople())),
                      HasSubstr("SHIFT.DAT" + std::string(1, kLayoutMark) + "z  " +
                                std::to_string(before.at("SHIFT").size()) + " of its records were deleted."),
                      Not(HasSubstr("repaired"))));
    ExpectSettled();

    EXPECT_TRUE(Store().names.IsEmpty());
    EXPECT_TRUE(StoredShifts().empty()) << "the Scheduler shows no shift without a name";
    const Snapshot after = TakeSnapshot();
    for (const char* table :
         {"NAME", "PERSINFO", "PERSHRS", "ATTEND", "REVIEW", "VACATION", "NOTES", "PPLLIST", "HOURS"})
        EXPECT_TRUE(after.at(table).empty()) << table;
    for (const char* table : {"TITLE", "GROUP", "SCHED", "LIMCODE", "LIMITS", "LISTINFO"})
        EXPECT_TRUE(after.at(table) == before.at(table)) << table;
    EXPECT_TRUE(ReadFile(ProgramDirectory() / "DEBUG" / "SHIFT.DAT") == shifts);

    // The first person added takes the first number again, and with it nothing of the one who was lost.
    const PersonId newcomer = AddPerson("Nia", "New");
    EXPECT_EQ(newcomer, 1);
    EXPECT_FALSE(TOpen<TDNotes>().Get({newcomer}));

    prompter.otherwise = nullptr;
    prompter.TakeTitles();
    Restart();
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(LostTable, OneThatGoesMissingWhileTheProgramRunsIsReportedNotMadeAnew) {
    fs::remove(File("NOTES.DAT"));
    EXPECT_EQ(RaisedBy([] { TOpen<TDNotes>(); }), AlreadyShown(ISAM_ERR_OPEN));
    ASSERT_FALSE(prompter.boxes.empty());
    EXPECT_THAT(prompter.boxes.back().body, HasSubstr(File("NOTES.DAT").string()));
    EXPECT_FALSE(fs::exists(File("NOTES.DAT")));
}

// ---- A full disk ----

using FullDisk = Recovery;

TEST_F(FullDisk, AnEditIsMadeWholeOrNotAtAll) {
    const auto edit = [] {
        TBatch batch;
        for (int day = kMonday + 14; day < kMonday + 400; ++day) AddShift(1, At(day, 9), At(day, 17));
        AddNotes(2, std::string(30'000, 'x'));
        batch.Commit();
    };
    ErrorCode error = ERR_NONE;
    std::size_t bytes = 0;
    for (; bytes < 1'000'000; bytes += 15'000) {
        {
            const FileSizeLimit limit(bytes);
            error = RaisedBy(edit);
        }
        if (error == ERR_NONE) break;
        ASSERT_EQ(error, AlreadyShown(FILE_ERR_DISK_FULL)) << bytes;
        ASSERT_THAT(prompter.TakeTitles(), ElementsAre(Msg::DiskSpaceTitle));
        ASSERT_TRUE(DatabaseIs(before)) << bytes;
    }
    EXPECT_GT(bytes, 100'000U);

    Restart();
    EXPECT_TRUE(prompter.boxes.empty()) << "a full disk is no reason for a recovery";
    EXPECT_EQ(StoredShifts().size(), before["SHIFT"].size() + 386);
    EXPECT_TRUE(HoursAgreeWithShifts());
}

TEST_F(FullDisk, AFailedBackupLeavesTheEarlierFileAndAFailedRestoreTheData) {
    const fs::path file = temp / "backup.hvb";
    ASSERT_TRUE(BackUp(file));
    const std::string earlier = ReadFile(file);
    AddPerson("Only", "Here");
    before = TakeSnapshot();

    for (const std::size_t bytes : {0, 20'000, 60'000}) {
        const FileSizeLimit limit(bytes);
        EXPECT_FALSE(BackUp(file));
        EXPECT_THAT(prompter.TakeTitles(), ElementsAre(Msg::FileErrorTitle));
        EXPECT_FALSE(RestoreFrom(file, prompter));
        EXPECT_EQ(prompter.boxes.back().body, MessageText(Msg::RestoreFailed));
        EXPECT_THAT(prompter.TakeTitles(), Contains(Msg::DiskSpaceTitle));
        EXPECT_TRUE(DatabaseIs(before));
    }
    EXPECT_TRUE(ReadFile(file) == earlier);
    EXPECT_FALSE(fs::exists(File("RESTORE.TMP")));
}

}  // namespace
}  // namespace hv::test
