/*
 * Checks that changing the first day of the week, the day a shift counts on, or the use of breaks
 * rewrites the stored hours and saves the configuration, or else leaves both as they were. The
 * fixture stores one night shift across the border between two weeks, so that each counting rule
 * puts its hours into a different week. Tests answer the confirmation boxes through the prompter,
 * then read the tables and the files on disk rather than the settings in memory alone.
 */
#include "settings/general/counting_rules.h"

#include "core/db/tables/tables.h"
#include "core/services/config.h"
#include "core/services/directories.h"
#include "tests/support/database_fixture.h"

namespace hv::test {
namespace {

/// Ada works from Sunday evening into Monday, with a locked, unpaid break.
class CountingRules : public DatabaseFixture {
protected:
    CountingRules() {
        // Sunday 20:00 to Monday 4:00 is eight hours. The break at midnight takes off 30 minutes,
        // so the week holds 450 minutes with breaks and 480 without.
        tShiftData shift = MakeShift(ada, At(kMonday - 1, 20), At(kMonday, 4));
        shift.breaks[1] = At(kMonday, 0);
        shift.SetLocked(kWholeShift | BreakPartBit(1), true);
        night = AddShift(shift);
        // Both files exist from the start, so a test can tell a change that was saved from one
        // that was not.
        SaveSettingsFile(Config());
        SavePrefsFile(Config());
    }

    // Takes the first week on record, which is enough while Ada has a single shift. There must be
    // one, as value() needs a result.
    tHoursData Week() const { return TOpen<TDHours>().With(HoursKey::PersonWeek, {ada}).Front().value(); }

    // Loads into a fresh configuration, so a setting changed in memory but never written shows up
    // as missing.
    static TConfig SavedConfig() {
        TConfig saved;
        LoadPrefsFile(saved);
        LoadSettingsFile(saved);
        return saved;
    }

    // Members are initialized before the constructor's body runs, so Ada is in the database when
    // the shift is made for her.
    const PersonId ada = AddPerson("Ada", "Lind");
    tShiftData night;
};

TEST_F(CountingRules, TheWeekStartAndTheShiftDayMoveHoursToAnotherWeekAndAreSavedAtOnce) {
    prompter.otherwise = [](const MessageBox&) { return MBR_PROCEED; };
    // Counted by its start on Sunday, the shift belongs to the week before. Counted by its end it
    // moves to the week of this Monday, and with weeks from Sunday on, that week begins a day
    // earlier.
    ASSERT_EQ(Week().weekStart, kMonday - 7);
    EXPECT_TRUE(ChangeShiftDay(true));
    EXPECT_EQ(Week().weekStart, kMonday);
    EXPECT_TRUE(SavedConfig().prefs.countByEndDay);
    EXPECT_EQ(prompter.progressBoxes, 2);

    EXPECT_TRUE(ChangeWeekStart(0));
    EXPECT_EQ(Week().weekStart, kMonday - 1);
    EXPECT_EQ(SavedConfig().settings.weekStartDay, 0);
    EXPECT_EQ(prompter.progressBoxes, 3);
    // Only the totals are counted anew; the shift itself, with its break and locks, stays the
    // same.
    EXPECT_EQ(StoredShifts(), std::vector{night});
}

TEST_F(CountingRules, SwitchingBreaksOffClearsThemAndTheirLocksEverywhere) {
    tPersHrsData row = AllRecords<TDPersHrs>().front();
    // The weekly pattern gets a break as well, two hours after its start, because switching off
    // has to clear patterns and shifts alike.
    row.breaks[0] = row.start.PlusMinutes(120);
    ASSERT_EQ(TOpen<TDPersHrs>().Rewrite(row), TBL_OK);
    ASSERT_EQ(Week().weekMinutes, 450);

    prompter.AnswerWith(MBR_PROCEED);
    EXPECT_TRUE(SwitchBreaks(false));
    const tShiftData shift = StoredShifts().front();
    EXPECT_FALSE(shift.IsBreakSet(1));
    // The lock on the break goes with the break, while the lock on the shift remains.
    EXPECT_EQ(shift.LockedParts(), kWholeShift);
    EXPECT_FALSE(AllRecords<TDPersHrs>().front().IsBreakSet(0));
    EXPECT_EQ(Week().weekMinutes, 480);
    EXPECT_FALSE(SavedConfig().settings.autoBreaksOn);
}

TEST_F(CountingRules, ADeclinedOrFailedChangeLeavesTablesAndSettingsAsTheyWere) {
    const TConfig before = Config();
    const auto hours = AllRecords<TDHours>();
    const auto expectNoChange = [&](MessageResult answer) {
        prompter.otherwise = [answer](const MessageBox&) { return answer; };
        EXPECT_FALSE(ChangeWeekStart(0));
        EXPECT_FALSE(ChangeShiftDay(true));
        EXPECT_FALSE(SwitchBreaks(false));
        EXPECT_EQ(Config().settings, before.settings);
        EXPECT_EQ(Config().prefs, before.prefs);
        // The first day of the week also governs date arithmetic outside the configuration, so a
        // Monday must still be the start of its own week.
        EXPECT_EQ(TDateTime(kMonday, 0).WeekStart(), kMonday);
        EXPECT_EQ(AllRecords<TDHours>(), hours);
        EXPECT_EQ(StoredShifts(), std::vector{night});
    };
    // The same checks serve a user who declines and, further down, a save that fails after the
    // user agreed.
    expectNoChange(MBR_CANCEL);

    // A folder in its place keeps a file from being saved, after the tables have been rewritten.
    for (const auto& file : {DataDirectory() / kSettingsFile, ProgramDirectory() / kPrefsFile}) {
        std::filesystem::remove(file);
        std::filesystem::create_directories(file / "in the way");
    }
    expectNoChange(MBR_PROCEED);
}

TEST_F(CountingRules, AStartAfterACrashBetweenTheSettingAndItsTotalsCountsAgain) {
    // The setting reaches the disk but the totals aren't touched, as if the program had ended
    // between the two steps. The next start has to notice this and move the Sunday shift into the
    // week that begins that day.
    Config().SetFirstDayOfWeek(0);
    SaveSettingsFile(Config());
    Restart();
    EXPECT_EQ(Week().weekStart, kMonday - 1);
}

}  // namespace
}  // namespace hv::test
