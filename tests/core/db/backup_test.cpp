/*
 * Tests the backup format and its restoring in two ways: files written by the program are compared
 * or restored, and files assembled here, in present, older or damaged forms, are fed to the
 * restore. BackupBytes joins the header, a directory entry per block and the blocks' records, and
 * WithChecksum seals the result. Snapshots of the tables show whether a restore reproduced the
 * data or left it alone.
 */
#include "texts/backup.h"

#include <gmock/gmock.h>

#include <random>

#include "commands/backup_cmd.h"
#include "core/db/backup/backup_format.h"
#include "core/db/store.h"
#include "core/db/tables/tables.h"
#include "core/services/byte_stream.h"
#include "core/services/directories.h"
#include "core/services/hv_file.h"
#include "tests/support/whole_database.h"
#include "texts/services.h"

namespace hv::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// The file's bytes, made here without the program's packers.

std::string Words(std::initializer_list<int> words) {
    // High byte first, and just the low 16 bits of a number: 540 becomes 02 1C, and -1 becomes FF
    // FF.
    std::string bytes;
    for (const int word : words) bytes += {static_cast<char>(word >> 8), static_cast<char>(word)};
    return bytes;
}

std::string Long(std::size_t number) {
    return Words({static_cast<int>(number >> 16), static_cast<int>(number)});
}

std::string Padded(std::string bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

std::string Framed(const std::string& record) {
    return Words({static_cast<int>(record.size())}) + record;
}

std::string WithChecksum(const std::string& file) {
    // CRC-32 in its bit-reversed form, without the usual inversion at the end. It covers the bytes
    // from offset 4 on and replaces the first four, so the file must have at least that many.
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : file.substr(4)) {
        // Where char is signed, a byte above 7F would be sign-extended without the cast and spoil
        // the upper bits of the sum.
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return Long(crc) + file.substr(4);
}

struct Block {
    int number;
    std::vector<std::string> records;
    // 0 for a table; the settings and preferences blocks have 1, with numbers that start again
    // from 0.
    int kind = 0;
};

struct Frame {
    int version = 14;
    int revision = 2;
    bool checksum = true;
    std::string counts = std::string(20, '\0');  ///< People, shifts, hours, total and the time.
};

std::string BackupBytes(const Frame& frame, const std::vector<Block>& blocks) {
    std::string directory;
    std::string contents;
    for (const Block& block : blocks) {
        // Blocks follow a 128-byte header and one 128-byte entry per block, so with 21 blocks the
        // first begins at 128 * 22 = 2816.
        const std::size_t offset = 128 * (1 + blocks.size()) + contents.size();
        // Within an entry the block number is at 2, the offset at 4 and the record count at 8, the
        // positions the damage cases alter.
        directory +=
            Padded(Words({block.kind, block.number}) + Long(offset) + Long(block.records.size()), 128);
        for (const std::string& record : block.records) contents += record;
    }
    // After 4 bytes of checksum and 48 of text, the counts start at 56, their time at 72, the
    // number of blocks at 76, the entry size at 78 and the version at 80. Without a checksum these
    // are four lower, but the padding keeps the directory at 128.
    const std::string head = (frame.checksum ? Long(0) : "") +
                             "Norvelle Software 1993 - Halvora HV backup data." + Words({0, 128}) +
                             frame.counts +
                             Words({static_cast<int>(blocks.size()), 128, frame.version, frame.revision});
    const std::string file = Padded(head, 128) + directory + contents;
    return frame.checksum ? WithChecksum(file) : file;
}

std::string Code(int code, const std::string& name, int value = 0) {
    return Framed(Words({0, code, value}) + name + '\0');
}

std::string Name(int id, const std::string& last) {
    // Four zero bytes end the last name and stand for an empty first name, initial and nickname.
    // The s suffix keeps them; a plain literal would stop at the first.
    return Framed(Words({id, 0, 0, 0, 0}) + last + "\0\0\0\0"s);
}

class Backup : public DatabaseFixture {
protected:
    bool RestoreBytes(const std::string& bytes) {
        WriteFile(file, bytes);
        return RestoreFrom(file, prompter);
    }

    const std::filesystem::path file = temp / "backup.hvb";
};

TEST_F(Backup, RestoringGivesTheSameRecordsAndConfiguration) {
    FillEveryTable();
    Config().settings.companyName = "Quayside Bakery";
    Config().prefs.clock24 = false;
    Config().prefs.importPath = "/home/ann";
    const TConfig config = Config();
    const Snapshot before = TakeSnapshot();
    // An empty table would compare equal without proving that its records are kept.
    for (const auto& [table, records] : before) EXPECT_FALSE(records.empty()) << table;
    ASSERT_TRUE(BackUp(file));

    AddShift(AddPerson("Too", "Late"), At(kMonday, 9), At(kMonday, 12));
    Config() = {};
    notes.TakeCodes();
    ASSERT_TRUE(RestoreFrom(file, prompter));
    EXPECT_THAT(prompter.TakeTitles(), ElementsAre(Msg::RestoreTitle, Msg::ConfirmRestoreTitle));
    EXPECT_THAT(notes.TakeCodes(), ElementsAre(NOTE_CLOSE_ALL_WINDOWS, NOTE_OPEN_WINDOW, NOTE_EDIT_DONE));
    EXPECT_EQ(Store().names.Count(), 2);

    // Emptied a second time, so the configuration compared below has to come from what the restore
    // stored, not from memory.
    Config() = {};
    Restart();
    EXPECT_TRUE(DatabaseIs(before));
    EXPECT_EQ(Config().settings, config.settings);
    EXPECT_EQ(Config().prefs, config.prefs);
}

TEST_F(Backup, TheFileHasItsLayoutByteForByte) {
    TBatch batch;
    SetLimits({{}, 0, {{{1, 2, 3, 4, 5}}}, 1, 21, 22, 23, 24, 25, 1, 0, 1, 0, 0});
    tNameData name{.value = 9, .group = 1, .title = 2, .scheduleType = 3};
    // Added first, the nameless person still takes an id, which makes Ivy Stone person 2 in the
    // records below.
    TOpen<TDName>().Add(name);  // Without a name: left out.
    name.lastName = "Stone";
    name.firstName = "Ivy";
    name.initial = "M";
    name.MakeNick();
    TOpen<TDName>().Add(name);
    tPersInfoData info{.personId = 2, .birthDate = At(-2, 0)};
    info.street = "a", info.city = "b", info.state = "c", info.zip = "d", info.phone = "e",
    info.companyId = "f";
    TOpen<TDPersInfo>().Add(info);
    TOpen<TDPersHrs>().Add(DefaultDayOff({.personId = 2, .group = 1, .scheduleType = 3}, 4));
    tShiftData shift = MakeShift(2, At(kMonday + 1, 9), At(kMonday + 1, 17), 5);
    shift.breaks[0] = At(kMonday + 1, 12);
    shift.shiftLock = 3;
    AddShift(shift);
    AddHistory(DB_VACATION, 2, 100, 6, true);
    AddNotes(2, "Hi");
    AddPeopleList("Crew", {2});
    batch.Commit();
    Config().settings.companyName = "Co";
    ASSERT_TRUE(BackUp(file));

    const std::string noTime = Words({0x7FFF, 1439});
    const std::string reserved(8, '\0');
    // Seven daily minutes come first, then seven daily counts. The 9:00-17:00 shift is on the
    // week's second day, so 480 and 1 stand in second place.
    const auto hours = [](int person) {
        return Framed(Words({0, kMonday, 5, person, 0}) + Padded(Long(0) + Long(480), 28) +
                      Padded(Long(0) + Long(1), 28) + Long(480) + Long(0) + Long(1));
    };
    tByteWriter prefs;
    Config().WritePrefs(prefs);
    const std::string written = ReadFile(file);
    // The time of writing cannot be foretold, so it is taken from the file and checked against the
    // clock.
    const std::string time = written.substr(72, 4);
    EXPECT_LE(MinutesBetween(tByteReader(time).ReadDateTime(), TDateTime::Now()), 1);

    const int day = kMonday + 1;
    // Tables without records keep an entry, as 10 and 11 do, and there is no 16. Times are a day
    // and a minute, 9:00 being 540, and an unset one is 7FFF with 1439. A note has no leading
    // length word but a four-byte length after two words, here 3 for Hi and its zero byte.
    const std::string expected = BackupBytes(
        {.counts = Long(1) + Long(1) + Long(2) + Long(19) + time},
        {{0,
          {Framed(Words({0, 5, 2, 0, day, 540, day, 1020, day, 720}) + noTime + noTime + noTime + reserved +
                  Words({3}))}},
         {1, {Framed(Words({2, 9, 1, 2, 3}) + "Stone\0Ivy\0M\0ISton\0"s)}},
         {2, {Code(0, "Untitled")}},
         {3, {Code(0, "Untitled")}},
         {4, {Code(0, "Untitled")}},
         {5, {Code(4, "Untitled", 4)}},
         {6, {Code(0, "Untitled")}},
         {7, {hours(2), hours(0x7FFF)}},
         {8,
          {Framed(Words({0, 1, 2, 3, 4, 0, 4, 1439}) + noTime + noTime + noTime + noTime + reserved +
                  Words({0}) + noTime + noTime + Words({0x101}))}},
         {9, {Framed(Words({2}) + "a\0b\0c\0d\0e\0f\0"s + noTime + Words({-2, 0}))}},
         {10, {}},
         {11, {}},
         {12, {Framed(Words({2, 100, 6, 1}))}},
         {13, {Words({6, 2}) + Long(3) + "Hi\0"s}},
         {14, {Framed(Words({0x8000}) + "Crew\0"s + Words({-1, -1, -1}) + "\0"s + Words({4}))}},
         {15, {Framed(Words({0x8000, 2}))}},
         {17, {Code(0, "Standard")}},
         {18,
          {Framed(Padded(Words({0, 1, 2, 3, 4, 5}), 42) + Words({1, 21, 1, 22, 0, 23, 1, 24, 0, 25, 0}))}},
         {19, {Code(0, "Untitled")}},
         {0, {Padded(Words({10, 1, 0, 1}) + "Co\0"s + Words({14, 0}) + std::string(28, '\xFF'), 512)}, 1},
         {1, {Padded(prefs.Bytes(), 512)}, 1}});
    ASSERT_EQ(written.size(), expected.size());
    // Compared from the end, because the checksum at the front changes along with the bytes behind
    // it and would be the first difference found. The result is the offset just past the last
    // differing byte, or 0 when equal. The sizes must match first, as the call is given no end for
    // the second sequence.
    EXPECT_EQ(
        std::mismatch(written.rbegin(), written.rend(), expected.rbegin()).first.base() - written.begin(), 0)
        << "differs before this offset";
}

TEST_F(Backup, OneOfVersion2RestoresWithEveryConversion) {
    SetCodeNameFitter([](std::string_view name) { return std::string(name.substr(0, 5)); });
    // Takes the fitter away even when an ASSERT leaves the test early, so later tests do not see
    // it.
    const ScopeExit noFitter([] { SetCodeNameFitter({}); });
    // Four breaks of four bytes, eight reserved bytes and the lock: 16 + 8 + 2 = 26. Zero breaks
    // must be read as no time.
    const std::string zeroBreaksAndLock(26, '\0');
    ASSERT_TRUE(RestoreBytes(BackupBytes(
        {.version = 2, .revision = 2, .checksum = false},
        {{DB_SHIFT, {Framed(Words({0, 1, 3, kMonday, 540, kMonday, 600}) + zeroBreaksAndLock)}},
         {DB_NAME, {Framed(Words({3, 0, 1, 0}) + "Old\0Al\0\0\0"s)}},
         {DB_GROUP, {Code(0, "Floor"), Code(1, "Kitchen")}},
         {DB_HOURS, {Framed(Padded(Words({0, kMonday, 1, -1}), 72) + Long(1))}},
         {DB_PERSHRS,
          {Framed(Words({0, 1, 3, 2, 540, 2, 600}) + zeroBreaksAndLock + Words({0, 0, 0, 0, 1}))}},
         {DB_PERSINFO, {Framed(Words({3}) + std::string(6, '\0') + Words({0, 0, 500, 0}))}},
         {DB_ATTEND, {Framed(Words({3, 99, 0}))}},
         {DB_VACATION, {Framed(Words({3, 100, 102, 2}))}},
         {DB_NOTES, {Words({2, 3, 4, 0}) + "Old\0"s}}})));

    const tShiftData shift = StoredShifts().at(0);
    // Group 1 of the old shift comes back as schedule 31. The old record has no schedule type,
    // which gives 0.
    EXPECT_EQ(std::tuple(shift.schedule, shift.scheduleType, shift.end, shift.breaks[3]),
              std::tuple(31, 0, At(kMonday, 10), TDateTime::Empty()));
    EXPECT_EQ(Store().NameOf(3).FullName(), "Al Old");
    EXPECT_EQ(Store().NameOf(3).scheduleType, 0);
    EXPECT_EQ(Store().CodeName(LBL_SCHED, 31), "Kitch");
    EXPECT_EQ(Store().LabelList(LBL_SCHED).Count(), 2);
    EXPECT_EQ(Store().CodeName(LBL_LIMCODE, 0), "Standard");
    EXPECT_TRUE(TOpen<TDHours>().Get({kNoPerson, kMonday, 31, 0}));

    const auto week = AllRecords<TDPersHrs>();
    // One old typical row becomes seven, and its 1 stays 1, unlike the shift's.
    ASSERT_EQ(week.size(), 7U);
    EXPECT_EQ(std::tuple(week[0].schedule, week[0].start, week[0].availStart),
              std::tuple(1, At(2, 9), TDateTime::Empty()));
    const tPersInfoData info = AllRecords<TDPersInfo>().at(0);
    EXPECT_EQ(std::pair(info.hireDate, info.birthDate), std::pair(TDateTime::Empty(), At(500, 0)));
    EXPECT_EQ(AllRecords<TDAttendance>().at(0).day, 99);
    // The old record gives a first and a last day, 100 to 102, and becomes one record a day.
    EXPECT_EQ(AllRecords<TDVacation>().size(), 3U);
    EXPECT_EQ(AllRecords<TDVacation>().back().day, 102);
    EXPECT_EQ(AllRecords<TDNotes>().at(0).text, "Old");
}

TEST_F(Backup, TheHoursOfRevision1AreComputedAnew) {
    // The file's hours record has zero minutes although its shift lasts 60, so the final check
    // needs sums made from the shifts.
    ASSERT_TRUE(RestoreBytes(
        BackupBytes({.version = 9, .revision = 1},
                    {{DB_SHIFT, {Framed(Padded(Words({0, 0, 3, 0, kMonday, 540, kMonday, 600}), 42))}},
                     {DB_HOURS, {Framed(Padded(Words({0, kMonday, 0, 3, 0}), 74) + Long(9))}},
                     {DB_VACATION, {Framed(Words({3, 100, 2}))}},
                     {DB_NOTES, {Words({6, 3}) + Long(2) + "x\0"s}}})));
    EXPECT_EQ(StoredShifts().at(0).schedule, 0);
    EXPECT_EQ(AllRecords<TDVacation>().at(0).code, 2);
    EXPECT_TRUE(HoursAgreeWithShifts());
}

TEST_F(Backup, ARecordThatCannotBeAddedIsLeftOutAloneAndTheUserIsTold) {
    // The four left out are Twin with an id already used, Blank with kBlankPerson as its id, the
    // shift at minute 5000 of a day of 1440, and the limits record. Person 9 comes after the
    // refused names and is still added.
    ASSERT_TRUE(RestoreBytes(BackupBytes(
        {.version = 13},
        {{DB_NAME, {Name(1, "Kept"), Name(1, "Twin"), Name(kBlankPerson, "Blank"), Name(9, "Also kept")}},
         {DB_SHIFT, {Framed(Padded(Words({0, 0, 1, 0, kMonday, 5000}), 42))}},
         {DB_LIMITS, {Framed(Padded(Padded("", 42) + Words({5}), 64))}}})));
    EXPECT_THAT(prompter.boxes.back().body, HasSubstr("left out: 4"));
    EXPECT_EQ(Store().NameOf(1).FullName(), "Kept");
    EXPECT_EQ(Store().NameOf(9).FullName(), "Also kept");
    EXPECT_EQ(Store().limits.Count(), 1);
}

TEST_F(Backup, ADamagedFileIsRefusedAndLeavesEverythingAsItWas) {
    FillEveryTable();
    Config().SetFirstDayOfWeek(3);
    ASSERT_TRUE(BackUp(file));
    const std::string sound = ReadFile(file);
    // Renews the checksum after the change, so a refusal has to come from the checks on the
    // contents. Working on a copy keeps sound intact for the next case.
    const auto altered = [&](std::size_t position, const std::string& bytes) {
        return WithChecksum(std::string(sound).replace(position, bytes.size(), bytes));
    };
    const auto entry = [](int index) { return 128U + 128U * index; };
    const auto blockAt = [&](int index) {
        return tByteReader(std::string_view(sound).substr(entry(index) + 4)).ReadInt32();
    };

    // The present state differs from the backup in week start, company name and people, so a
    // partly applied restore would show.
    Config().SetFirstDayOfWeek(1);
    Config().settings.companyName = "Present";
    SaveSettingsFile(Config());
    AddPerson("Only", "Here");
    const Snapshot before = TakeSnapshot();

    // The changed byte and the plain truncation keep the old checksum; the cases built with
    // WithChecksum must fail further on. Version 15 is one above the 14 now written, and 47 bytes
    // are one fewer than the header's text has.
    const struct {
        const char* what;
        std::string bytes;
        MessageId title = Msg::BackupDamagedTitle;
    } cases[] = {
        {"empty", "", Msg::NotABackupTitle},
        {"47 bytes", sound.substr(0, 47), Msg::NotABackupTitle},
        {"another text", altered(10, "x"), Msg::NotABackupTitle},
        {"later version", altered(80, Words({15})), Msg::RestoreTitle},
        {"one changed byte", std::string(sound).replace(3000, 1, "~")},
        {"truncated", sound.substr(0, sound.size() - 1)},
        {"truncated in the header", WithChecksum(sound.substr(0, 70))},
        {"truncated in a table", WithChecksum(sound.substr(0, sound.size() / 2))},
        {"truncated in the preferences", WithChecksum(sound.substr(0, sound.size() - 1))},
        {"fewer entries", altered(76, Words({5}))},
        {"more entries", altered(76, Words({0xFFFF}))},
        {"entries too short", altered(78, Words({2}))},
        {"table 16", altered(entry(2) + 2, Words({16}))},
        {"a table twice", altered(entry(2) + 2, Words({3}))},
        {"offset beyond the end", altered(entry(2) + 4, Long(0xFFFFFFF0))},
        {"offset in the directory", altered(entry(0) + 4, Long(128))},
        {"huge count", altered(entry(2) + 8, Long(0xFFFFFFFF))},
        {"count too high", altered(entry(2) + 8, Long(3))},
        {"count too low", altered(entry(2) + 8, Long(1))},
        {"record of no length", altered(blockAt(0), Words({0}))},
        {"record too short", altered(blockAt(8), Words({10}))},
        {"record too long", altered(blockAt(1), Words({513}))},
        {"note too long", altered(blockAt(13) + 4, Long(0x7FFFFFFF))},
        {"unknown settings", altered(blockAt(19), Words({99}))},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.what);
        EXPECT_FALSE(RestoreBytes(damage.bytes));
        std::vector<MessageId> titles = prompter.TakeTitles();
        // The closing message has the same title that a later version is expected to give, so it
        // is dropped just when another message stands before it.
        if (titles.size() > 1 && titles.back() == Msg::RestoreTitle)
            titles.pop_back();  // "The backup was not restored."
        EXPECT_EQ(titles.back(), damage.title);
        EXPECT_EQ(WeekStartDay(), 1);
        EXPECT_EQ(Store().names.Count(), 3);
    }
    Restart();
    EXPECT_TRUE(DatabaseIs(before));
    EXPECT_EQ(Config().settings.companyName, "Present");

    // Weeks begin on another day in the backup, whose hours were summed for yet another.
    ASSERT_TRUE(RestoreBytes(sound));
    EXPECT_EQ(WeekStartDay(), 3);
    EXPECT_TRUE(HoursAgreeWithShifts());
}

TEST_F(Backup, RandomChangesAreRestoredOrRefusedButNeverRaise) {
    FillEveryTable();
    TOpen<TDNotes>().DeleteAll();
    ASSERT_TRUE(BackUp(file));
    const std::string sound = ReadFile(file);
    std::mt19937 random(3);
    for (int round = 0; round < 8; ++round) {
        std::string bytes = sound;
        // Starts at 2816, behind the header and the 21 directory entries, so the changes hit the
        // blocks' contents.
        for (int i = 0; i < 6; ++i)
            bytes[2816 + random() % (bytes.size() - 2816)] = static_cast<char>(random());
        // Taken anew in each round, since an accepted restore changes the database that the next
        // refusal is measured against.
        const Snapshot before = TakeSnapshot();
        EXPECT_TRUE(RestoreBytes(WithChecksum(bytes)) || DatabaseIs(before)) << round;
    }
}

TEST_F(Backup, EitherQuestionCallsTheRestoreOffAndWindowsCloseBeforeItBegins) {
    ASSERT_TRUE(BackUp(file));
    AddPerson("Only", "Here");
    std::vector<int> peopleWhenClosing;
    TBackupCmd command([&] { peopleWhenClosing.push_back(CountTableRecords(DB_NAME)); });
    command.SetFileName(file);

    // The first run stops at its first question, the second passes it and stops at the second, and
    // the third gets both through.
    for (const int answer : {MBR_CANCEL, MBR_PROCEED, MBR_CANCEL, MBR_PROCEED, MBR_PROCEED})
        prompter.AnswerWith(answer);
    EXPECT_EQ(command.DoRestore(), EditResult::NothingDone);
    EXPECT_EQ(command.DoRestore(), EditResult::NothingDone);
    EXPECT_EQ(command.DoRestore(), EditResult::Done);
    // One call, made while the person added after the backup still exists: a restore called off
    // closes no windows, and the third run closes them before the tables are replaced.
    EXPECT_THAT(peopleWhenClosing, ElementsAre(1));
    EXPECT_TRUE(Store().names.IsEmpty());
}

TEST_F(Backup, FoldersThatDoNotFitThePreferencesBlockAreLeftOut) {
    // Each path has 251 characters, so the two take 502 of the block's 512 bytes before the other
    // preferences are counted. They are dropped from the file but not from memory, and the clock
    // setting still comes back.
    Config().prefs.importPath = Config().prefs.exportPath = "/" + std::string(250, 'p');
    Config().prefs.clock24 = false;
    ASSERT_TRUE(BackUp(file));
    EXPECT_FALSE(Config().prefs.importPath.empty());
    ASSERT_TRUE(RestoreFrom(file, prompter));
    EXPECT_EQ(Config().prefs, tPreferences{.clock24 = false});
}

TEST_F(Backup, IsNeverWrittenOverAFileOfTheDatabase) {
    FillEveryTable();
    const Snapshot before = TakeSnapshot();
    const TConfig config = Config();
    std::filesystem::create_symlink(DataDirectory() / "HOURS.DAT", temp / "link.hvb");
    // Some targets are spelled in lower case, with a dot in the path or through a symbolic link,
    // so comparing names as written would not be enough.
    for (const std::filesystem::path& target :
         {DataDirectory() / "SHIFT.DAT", DataDirectory() / "name.idx", DataDirectory() / "SETTINGS.DAT",
          DataDirectory() / "." / "COUNTED.DAT", ProgramDirectory() / "PREF.DAT", temp / "link.hvb"}) {
        EXPECT_FALSE(BackUp(target)) << target;
        EXPECT_THAT(prompter.TakeTitles(), ElementsAre(Msg::BackupTitle)) << target;
    }
    Restart();
    EXPECT_TRUE(DatabaseIs(before));
    EXPECT_EQ(Config().settings, config.settings);
    EXPECT_TRUE(prompter.boxes.empty());
}

}  // namespace
}  // namespace hv::test
