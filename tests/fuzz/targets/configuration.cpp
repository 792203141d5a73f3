/*
 * Writes one input over both the preferences file and the settings file, loads them into a TConfig
 * and checks that the values used as indexes and sizes are in range. What was taken is then saved
 * and loaded again, and the second load must match the first without a notice or a message box.
 * The order counts: the kept copies and notices of the first load are cleared before the save, so
 * a notice found afterwards belongs to the save and reload. Run returns true for any input, since
 * none counts as refused.
 */
#include "core/services/config.h"
#include "core/services/directories.h"
#include "core/services/startup_notices.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/core_fixture.h"

namespace hv::test {
namespace {

/// Both configuration files. They are never refused: what is not sound keeps its default, a damaged file is
/// kept aside, and what was taken outlasts the next save and reads back as sound.
class ConfigurationTarget : public FuzzTarget, CoreEnvironment {
public:
    std::vector<std::string> Seeds() override {
        TConfig config;
        config.settings.companyName = "Corner Caf\xE9";
        config.prefs.importPath = "/home/ann/lists";
        config.state.findPeople.text = "Arch";
        Save(config);
        return {ReadFile(ProgramFile(kPrefsFile)), ReadFile(DataFile(kSettingsFile))};
    }

    bool Run(std::string_view input) override {
        WriteFile(ProgramFile(kPrefsFile), input);
        WriteFile(DataFile(kSettingsFile), input);
        const TConfig taken = Load();
        ExpectUsable(taken);
        RemoveKeptCopies();

        Save(taken);
        TConfig again = Load();
        EXPECT_TRUE(PendingStartupNotices().empty());
        // The fraction may change slightly on its way through the file, so it is compared with a
        // tolerance and then copied over. Otherwise the exact comparison of the whole state would
        // fail on the rounding.
        EXPECT_NEAR(again.state.sched.splitFraction, taken.state.sched.splitFraction, 1e-6);
        again.state.sched.splitFraction = taken.state.sched.splitFraction;
        EXPECT_TRUE(again.prefs == taken.prefs);
        EXPECT_TRUE(again.state == taken.state);
        EXPECT_TRUE(again.settings == taken.settings);
        EXPECT_TRUE(prompter.boxes.empty());
        return true;
    }

private:
    /// Each run may keep a copy of both files.
    static void RemoveKeptCopies() {
        for (const auto& [directory, name] : {std::pair{ProgramDirectory(), "PREF-DAMAGED1.DAT"},
                                              std::pair{DataDirectory(), "SETTINGS-DAMAGED1.DAT"}})
            std::filesystem::remove(directory / name);
        ClearStartupNotices();
    }

    static TConfig Load() {
        TConfig config;
        LoadPrefsFile(config);
        LoadSettingsFile(config);
        return config;
    }

    static void Save(const TConfig& config) {
        SavePrefsFile(config);
        SaveSettingsFile(config);
    }

    /// The values that serve as indexes and sizes.
    static void ExpectUsable(const TConfig& config) {
        // Both limits are included, so a limit taken from a count is one less than the count. A
        // fraction that is not a number fails too, as its comparisons are false.
        const auto within = [](auto value, auto lowest, auto highest) {
            return value >= lowest && value <= highest;
        };
        EXPECT_PRED3(within, config.settings.weekStartDay, 0, kDaysPerWeek - 1);
        EXPECT_PRED3(within, config.prefs.schedulesGrid.zoomLevel, 0, kZoomLevels - 1);
        EXPECT_PRED3(within, config.prefs.breaksGrid.zoomLevel, 0, kBreaksViewZoomLevels - 1);
        EXPECT_PRED3(within, config.state.sched.splitFraction, 0, 1);
        EXPECT_PRED3(within, static_cast<int>(config.state.reportSelection.report), 0, kReportCount - 1);
        EXPECT_FALSE(config.state.sched.centreTime.IsEmpty());
        for (const tPlacement& place : config.state.windows)
            EXPECT_TRUE(place.Width() > 0 && place.Height() > 0);
    }
};

const bool registered = RegisterFuzzTarget<ConfigurationTarget>("configuration");

}  // namespace
}  // namespace hv::test
