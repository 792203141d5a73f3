/*
 * Writes the two configuration files, by the save functions or byte by byte, loads them again and
 * compares the outcome with what was saved or with the defaults. Preferences and window state go
 * through PREF.DAT in the program directory, settings through SETTINGS.DAT in the data directory.
 * Loading reports damage as pending startup notices, while a refused save shows a box and raises
 * an error code. Notices pile up in shared state, so a test that loops has to clear them before
 * its next round.
 */
#include "core/services/config.h"

#include <gmock/gmock.h>

#include <random>

#include "core/services/byte_stream.h"
#include "core/services/directories.h"
#include "core/services/startup_notices.h"
#include "tests/support/core_fixture.h"

namespace hv {
namespace {

namespace fs = std::filesystem;
using ConfigTest = test::CoreFixture;
using testing::HasSubstr;

// Each number becomes two bytes, high byte first: 10 gives 00 0A. Four words thus fill the first
// eight bytes of a settings file.
std::string Words(std::initializer_list<int> words) {
    tByteWriter writer;
    for (const int word : words) writer.WriteInt16(word);
    return writer.Bytes();
}

// Starts from a default TConfig, so whatever the two loads do not fill in shows up as a default.
// Loading settings also sets the day that WeekStartDay() returns.
TConfig Loaded() {
    TConfig config;
    LoadPrefsFile(config);
    LoadSettingsFile(config);
    return config;
}

// A field that saving or loading dropped would come back with its default, so the comparisons
// catch it only where the value chosen here is a different one.
TConfig Changed() {
    TConfig config;
    // The 7 is the zoom level that the test of cut files looks for. The export path is 601 bytes
    // long and must come back whole.
    config.prefs = {.schedulesGrid = {7, {0, 5, 10, 15, 30, 60, 120, 480}, 0},
                    .breaksGrid = {.zoomLevel = 1},
                    .addShiftSort = 3,
                    .addShiftShowOffAway = false,
                    .autoBreakOnChange = AutoBreakMode::Never,
                    .autoBreakUse = {true, false, true, true},
                    .clock24 = false,
                    .countByEndDay = true,
                    .exportPath = "/" + std::string(600, 'e'),
                    .importPath = "/home/zo\xC3\xAB"};
    config.state.sched = {{20000, 720},    {1, 2, -32768, 4, 5}, 0.25F, true, TotalsPeriod::Day,
                          ShowWhat::Group, SchedViewMode::Breaks};
    config.state.people = {7, 2, PeopleTab::TimeAway};
    config.state.findPeople = {2, "keys"};
    config.state.settingsWindow = {SettingsTab::Grid, 5, 3};
    config.state.reportSelection = {{.group = 3}, {20000, 0}, {20006, 0}, ReportId::WeeklyOverview};
    config.state.lastTimeAwayReport = ReportId::TimeAwayByDate;
    config.state.windows[WK_SHIFTCHART].MoveTo(-5, 70);
    config.state.lastMainWindow = WK_SCHED;
    config.state.frame.Resize(1920, 1080);
    config.settings = {
        .weekStartDay = 0, .autoBreaksOn = false, .companyName = "Caf\xE9", .importColumnCount = 3};
    config.settings.importColumns[13] = 2;
    return config;
}

TEST_F(ConfigTest, SurvivesSavingAndLoading) {
    SavePrefsFile(TConfig{});
    SaveSettingsFile(TConfig{});
    Loaded();
    EXPECT_TRUE(PendingStartupNotices().empty());

    const TConfig saved = Changed();
    SavePrefsFile(saved);
    SaveSettingsFile(saved);

    const TConfig loaded = Loaded();
    EXPECT_EQ(loaded.prefs, saved.prefs);
    EXPECT_EQ(loaded.state, saved.state);
    EXPECT_EQ(loaded.settings, saved.settings);
    EXPECT_EQ(WeekStartDay(), 0);
    EXPECT_TRUE(PendingStartupNotices().empty());
    // The bytes are spelled out because a change of layout would go unnoticed when the same code
    // writes and reads. The name follows four words and ends in a zero byte; after 14 and 3 come
    // thirteen words of -1 and then the 2 of column 13.
    EXPECT_EQ(test::ReadFile(DataFile("SETTINGS.DAT")),
              Words({10, 0, 0, 0}) + "Caf\xE9" + '\0' +
                  Words({14, 3, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2, 0}));
}

TEST_F(ConfigTest, ValuesOutOfRangeTakeTheirDefaults) {
    // Whatever is not set here stays at its default, so the outcome is the same whether one field
    // falls back alone or more of the file is refused with it.
    TConfig bad;
    bad.prefs.breaksGrid = {6, {-5, 5, 5, 15, 15, 30, 60, 100000}, -1};
    bad.state.sched.splitFraction = 7;
    bad.state.sched.viewMode = SchedViewMode{0};
    bad.state.sched.centreTime = TDateTime::Empty();
    bad.state.settingsWindow.tab = SettingsTab{4};
    bad.state.reportSelection.report = ReportId{17};
    // PhoneList and WK_PREVIEW are real values, yet neither is accepted in these places, so
    // checking the range of the enum alone would not do.
    bad.state.lastScheduleReport = ReportId::PhoneList;
    bad.state.lastMainWindow = WK_PREVIEW;
    bad.state.frame.Resize(0, 5);
    bad.settings.weekStartDay = 7;
    bad.settings.importColumnCount = -2;
    SavePrefsFile(bad);
    SaveSettingsFile(bad);

    const TConfig loaded = Loaded();
    // An empty centre time is replaced by one that the test does not know beforehand, so the
    // expected state below borrows it from the loaded one.
    EXPECT_FALSE(loaded.state.sched.centreTime.IsEmpty());
    EXPECT_EQ(loaded.prefs, tPreferences{});
    EXPECT_EQ(loaded.state, tWindowState{.sched = {.centreTime = loaded.state.sched.centreTime}});
    EXPECT_EQ(loaded.settings, tSettings{});
}

TEST_F(ConfigTest, APrefsFileCutAnywhereKeepsWhatCameBeforeAndIsNoted) {
    SavePrefsFile(Changed());
    const std::string whole = test::ReadFile(ProgramFile("PREF.DAT"));
    const fs::path kept = ProgramDirectory() / "PREF-DAMAGED1.DAT";
    for (std::size_t length = 0; length < whole.size(); ++length) {
        test::WriteFile(ProgramFile("PREF.DAT"), whole.substr(0, length));
        const TConfig loaded = Loaded();
        // The zoom level takes the third and fourth byte: cut to 3 bytes the file gives the
        // default 5, cut to 4 it gives the saved 7.
        ASSERT_EQ(loaded.prefs.schedulesGrid.zoomLevel, length < 4 ? 5 : 7);
        // The frame stays at its default even when just the last byte is missing, so it has to be
        // taken whole or not at all.
        ASSERT_EQ(loaded.state.frame, tWindowState{}.frame);
        // SETTINGS.DAT was not written in this test, and a missing file gives no notice; the one
        // notice is for PREF.DAT, also when that is empty.
        ASSERT_EQ(PendingStartupNotices().size(), 1U) << length;
        ASSERT_EQ(test::ReadFile(kept), whole.substr(0, length));
        ClearStartupNotices();
        // With the copy gone, the next one gets the number 1 again.
        fs::remove(kept);
    }
}

TEST_F(ConfigTest, ADamagedSettingsFileIsKeptAsideAndNoneOfItIsTaken) {
    SaveSettingsFile(Changed());
    const std::string whole = test::ReadFile(DataFile("SETTINGS.DAT"));
    std::mt19937 random(15);
    std::string noise(300, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    const auto changed = [&](std::size_t at, std::string bytes) {
        return std::string(whole).replace(at, 2, bytes);
    };
    // The cuts end inside the first word and two bytes into the name. The changed words are the
    // leading 10, made 11, and the week start day, made 7, which is out of range; offset 8 is
    // where the name begins.
    const std::string damaged[] = {
        whole.substr(0, 1),
        whole.substr(0, 10),
        noise,
        std::string(64, '\0'),
        changed(0, Words({11})),
        changed(2, Words({7})),
        changed(8, "\tx"),
        whole.substr(0, whole.size() - 1),
        "",
    };
    const fs::path kept = DataDirectory() / "SETTINGS-DAMAGED1.DAT";
    for (const std::string& bytes : damaged) {
        test::WriteFile(DataFile("SETTINGS.DAT"), bytes);
        const TConfig loaded = Loaded();
        // Settings are all or nothing, unlike the preferences: even with just the last byte
        // missing, the sound fields before it are dropped.
        EXPECT_EQ(loaded.settings, tSettings{});
        EXPECT_EQ(WeekStartDay(), 1);
        ASSERT_EQ(PendingStartupNotices().size(), 1U);
        EXPECT_THAT(PendingStartupNotices()[0].text,
                    AllOf(HasSubstr(DataFile("SETTINGS.DAT").string() + "\nis damaged or cannot be read: "),
                          HasSubstr("kept as\n" + kept.string())));
        EXPECT_EQ(test::ReadFile(kept), bytes);
        const char* reason = bytes.empty() ? "cannot be read: it is empty." : "cannot be read: it ";
        EXPECT_THAT(PendingStartupNotices()[0].text, HasSubstr(reason));

        SaveSettingsFile(loaded);
        EXPECT_EQ(test::ReadFile(kept), bytes);
        ClearStartupNotices();
        fs::remove(kept);
    }

    // A folder in place of the file, with a copy kept before: the program did not make the folder, so it is
    // left where it is, and the copy too.
    fs::remove(DataFile("SETTINGS.DAT"));
    fs::create_directory(DataFile("SETTINGS.DAT"));
    test::WriteFile(kept, "earlier");
    EXPECT_EQ(Loaded().settings, tSettings{});
    ASSERT_EQ(PendingStartupNotices().size(), 1U);
    EXPECT_THAT(PendingStartupNotices()[0].text,
                HasSubstr("cannot be read: it is a folder, not a plain file."));
    ClearStartupNotices();
    EXPECT_TRUE(fs::is_directory(DataFile("SETTINGS.DAT")));
    EXPECT_FALSE(fs::exists(DataDirectory() / "SETTINGS-DAMAGED2.DAT"));
    EXPECT_EQ(test::ReadFile(kept), "earlier");
    EXPECT_EQ(test::RaisedBy([] { SaveSettingsFile(Changed()); }), AlreadyShown(FILE_ERR_OPEN));
    fs::remove(DataFile("SETTINGS.DAT"));
    SaveSettingsFile(Changed());
    EXPECT_EQ(Loaded().settings, Changed().settings);
}

// Nothing that stands in the place of either file and is no plain file of the user's is waited for, moved or
// written over: it is damage, told as what it is, and left where it is.
TEST_F(ConfigTest, WhatIsNotAPlainFileIsDamageAndNeverWaitedForMovedOrWrittenOver) {
    SavePrefsFile(Changed());
    SaveSettingsFile(Changed());
    for (const fs::path& file : {ProgramDirectory() / "PREF.DAT", DataDirectory() / "SETTINGS.DAT"}) {
        for (const test::NotPlain what : test::kEveryNotPlain) {
            // The returned text is what the messages must call the thing; it is empty when the
            // thing could not be made.
            std::string kind = test::PutInPlace(file, what);
            if (kind.empty()) continue;  // Only the superuser can make a file of another user's.
            if (what == test::NotPlain::LinkToDevice) kind = "a link to /dev/zero";
            SCOPED_TRACE(file.filename().string() + ": " + kind);
            // symlink_status looks at the link itself, so a link is compared as a link and not as
            // what it leads to.
            const fs::file_type planted = fs::symlink_status(file).type();
            TConfig loaded;
            // Opening a named pipe to read can block until someone writes to it, so the load runs
            // under a guard on the file.
            test::WithoutWaitingOn(file, [&] { loaded = Loaded(); });
            const bool prefs = file.filename() == "PREF.DAT";
            EXPECT_EQ(loaded.settings, prefs ? Changed().settings : tSettings{});
            EXPECT_EQ(loaded.prefs, prefs ? tPreferences{} : Changed().prefs);
            ASSERT_EQ(PendingStartupNotices().size(), 1U);
            EXPECT_THAT(PendingStartupNotices()[0].text,
                        AllOf(HasSubstr("cannot be read: it is " + kind + ", not a plain file."),
                              HasSubstr("It is left as it is"), HasSubstr("moved away")));
            ClearStartupNotices();
            EXPECT_EQ(test::RaisedBy([&] { prefs ? SavePrefsFile(loaded) : SaveSettingsFile(loaded); }),
                      AlreadyShown(FILE_ERR_OPEN));
            ASSERT_FALSE(prompter.boxes.empty());
            EXPECT_THAT(prompter.boxes.back().body,
                        AllOf(HasSubstr("in its place it found " + kind + ".\n"), HasSubstr("Move it away")));
            prompter.boxes.clear();
            EXPECT_EQ(fs::symlink_status(file).type(), planted) << "it is neither moved nor written over";
            EXPECT_FALSE(fs::exists(file.parent_path() / (file.stem().string() + "-DAMAGED1.DAT")));
            fs::remove_all(file);
        }
        // The file just tested is gone by now, and the next round expects the other one to load
        // with the values of Changed().
        SavePrefsFile(Changed());
        SaveSettingsFile(Changed());
    }
}

// A link at either file, to a sound copy elsewhere, is neither read nor written through.
TEST_F(ConfigTest, ALinkAtEitherFileIsDamageThatNothingIsWrittenThrough) {
    const fs::path elsewhere = temp / "elsewhere";
    fs::create_directories(elsewhere);
    SavePrefsFile(Changed(), elsewhere);
    SaveSettingsFile(Changed(), elsewhere);
    for (const fs::path& file : {ProgramDirectory() / "PREF.DAT", DataDirectory() / "SETTINGS.DAT"}) {
        const fs::path copy = elsewhere / file.filename();
        const std::string bytes = test::ReadFile(copy);
        fs::create_symlink(copy, file);
        const TConfig loaded = Loaded();
        const bool prefs = file.filename() == "PREF.DAT";
        EXPECT_TRUE(prefs ? loaded.prefs == tPreferences{} : loaded.settings == tSettings{});
        ASSERT_EQ(PendingStartupNotices().size(), 1U);
        EXPECT_THAT(
            PendingStartupNotices()[0].text,
            AllOf(HasSubstr("cannot be read: it is a link to " + copy.string() + ", not a plain file."),
                  HasSubstr(prefs ? "default preferences" : "default first day"),
                  HasSubstr("It is left as it is")));
        ClearStartupNotices();

        const auto save = [&] {
            if (prefs) return SavePrefsFile(loaded);
            SaveSettingsFile(loaded);
        };
        EXPECT_EQ(test::RaisedBy(save), AlreadyShown(FILE_ERR_OPEN));
        ASSERT_FALSE(prompter.boxes.empty());
        EXPECT_THAT(prompter.boxes.back().body,
                    HasSubstr("but in its place it found a link to " + copy.string() + ".\n"));
        EXPECT_TRUE(fs::is_symlink(file));
        // The copy is unchanged, and the folder still holds two entries, so no draft was left
        // beside it either.
        EXPECT_EQ(test::ReadFile(copy), bytes);
        EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), 2);
        fs::remove(file);
    }
}

TEST_F(ConfigTest, ReadsOldVersions) {
    // The leading 5 marks the layout. The 2 and the 3 after it come back as the zoom levels of the
    // breaks and schedules grids, and the 20 as the fourth step of the latter.
    std::string prefs = Words({5, 2, 3, 0, 10, 0, 20, 1, 0, 0, 1, 9, 9});  // Levels, steps and switches.
    prefs += Words({2, 0, 0, 1, 3, 1, 30, 0, 1, 1, 1, 1, 0, 0});      // Options, down to the 12-hour clock.
    prefs += Words({9000, 60, 4, 0, 0, 0, 0, 0, 1, 0, 1, -1, 0});     // Scheduler and Add Shift.
    prefs += Words({4, -1, 2, 0, -1, -1, -1, 1, 9, 9, 9, 1}) + '\0';  // Find Schedule to Find People.
    prefs += Words({0, 4, 5, 6, -1, 9000, 0, 9001, 0, 7, 1, 0, 0});   // Report selection and Settings.
    // Each window's first number is its own kind, so a record read into the wrong window would
    // show: WK_HELP must come back with a left edge of 10. WK_IMPORT is not among the eleven and
    // keeps its default.
    for (int kind = 0; kind < 11; ++kind) prefs += Words({kind, 1, 300, 200});
    // The frame's edges are inclusive: 0 to 799 makes a width of 800.
    test::WriteFile(ProgramFile("PREF.DAT"), prefs + Words({2, 1, 0, 0, 799, 599}));
    // A settings file that begins with 5 ends after the name, without import columns, and loads
    // with a databaseVersion of 6.
    test::WriteFile(DataFile("SETTINGS.DAT"), Words({5, 3, 0, 1}) + "Old" + '\0');

    const TConfig loaded = Loaded();
    EXPECT_EQ(loaded.prefs.breaksGrid, (tGridSettings{2, {}, 10}));
    EXPECT_EQ(loaded.prefs.schedulesGrid, (tGridSettings{3, {5, 5, 5, 20, 15, 30, 60, 120}, 0}));
    EXPECT_EQ(loaded.prefs.addShiftSort, 0);
    EXPECT_FALSE(loaded.prefs.clock24);
    EXPECT_EQ(loaded.state.findScheduleFilter, (TFilter{.schedule = 4, .scheduleType = 2}));
    EXPECT_EQ(loaded.state.people.person, kBlankPerson);
    EXPECT_EQ(loaded.state.reportSelection.filter, (TFilter{.schedule = 4, .group = 5, .title = 6}));
    EXPECT_EQ(loaded.state.windows[WK_HELP].left, 10);
    EXPECT_EQ(loaded.state.windows[WK_IMPORT], tWindowState{}.windows[WK_IMPORT]);
    EXPECT_EQ(loaded.state.frame.Width(), 800);
    EXPECT_EQ(loaded.settings, (tSettings{.databaseVersion = 6, .weekStartDay = 3, .companyName = "Old"}));
    // An older layout is converted quietly; it does not count as damage.
    EXPECT_TRUE(PendingStartupNotices().empty());
}

}  // namespace
}  // namespace hv
