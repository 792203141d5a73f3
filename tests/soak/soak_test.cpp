// Random input to the whole program, on the sample data. scripts/soak runs this test for many seeds, which it
// gives in HV_SOAK_SEED, with the number of actions in HV_SOAK_ACTIONS.

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>

#include "core/db/consistency_check.h"
#include "core/services/config.h"
#include "platform/os/system.h"
#include "tests/soak/random_user.h"
#include "tests/support/database_fixture.h"
#include "tools/make_sample/sample_data.h"

namespace hv::test {
namespace {

constexpr unsigned kHangSeconds = 120;
constexpr int kMostStepsToExit = 500;

int Setting(const char* name, int usual) {
    const std::optional<std::string> value = os::Environment(name);
    return value ? std::stoi(*value) : usual;
}

class SoakTest : public testing::Test {
protected:
    SoakTest() {
        setenv("HOME", app.temp.Path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", app.temp.Path().c_str(), 1);
        std::signal(SIGALRM, [](int) { std::abort(); });
    }
    ~SoakTest() override { alarm(0); }

    /// Has the user do something. An action that hangs ends the process.
    void Step(RandomUser& user, void (RandomUser::*action)()) {
        alarm(kHangSeconds);
        (user.*action)();
        const std::string log = ReadFile(app.options.programDirectory / "ERROR.LOG");
        for (const QString& line : QString::fromStdString(log).split("\r\n", Qt::SkipEmptyParts).mid(1))
            ASSERT_TRUE(line.startsWith("*****")) << log;
        if (!app.IsRunning()) CheckEnd();
    }

    void CheckEnd() {
        EXPECT_EQ(app.ExitCode(), EXIT_SUCCESS);
        app.Seed([] {
            ScriptedPrompter prompter;
            Prompter* const usual = SetPrompter(&prompter);
            EXPECT_EQ(CheckDatabase(), CheckResult::NoFault);
            EXPECT_TRUE(HoursAgreeWithShifts());
            SetPrompter(usual);
        });
    }

    Driver app{Driver::kNotStarted};
};

TEST_F(SoakTest, RandomInputBreaksNothing) {
    const int seed = Setting("HV_SOAK_SEED", 1);
    SCOPED_TRACE("seed " + std::to_string(seed));
    app.Seed([seed] {
        MakeSampleData();
        Config().state.lastMainWindow = std::array{WK_SCHED, WK_SCHED, WK_PEOPLE, WK_SETTINGS}[seed % 4];
    });

    RandomUser user(app, seed);
    for (int left = Setting("HV_SOAK_ACTIONS", 400); left > 0 && !HasFailure(); --left) {
        if (!app.IsRunning()) app.Start();
        Step(user, &RandomUser::Act);
    }
    for (int steps = 0; app.IsRunning() && !HasFailure(); ++steps) {
        ASSERT_LT(steps, kMostStepsToExit) << "The program cannot be left:\n" << app.Text();
        Step(user, &RandomUser::TryToExit);
    }
}

}  // namespace
}  // namespace hv::test
