// Random input to the whole program, on the sample data. scripts/soak runs this test for many seeds, which it
// gives in HV_SOAK_SEED, with the number of actions in HV_SOAK_ACTIONS. If HV_SOAK_USED names a file, the run
// writes into it how often it used each window, box, menu item and printed report.

#include <gmock/gmock.h>
#include <unistd.h>

#include <QApplication>
#include <csignal>

#include "core/db/consistency_check.h"
#include "core/db/store.h"
#include "core/services/config.h"
#include "core/services/messages.h"
#include "core/services/scoped_value.h"
#include "platform/os/system.h"
#include "scheduling/scheduler/sched_super.h"
#include "tests/soak/random_user.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/screen_reader.h"
#include "texts/database.h"
#include "texts/services.h"
#include "texts/shift_commands.h"
#include "tools/make_sample/sample_data.h"

namespace hv::test {
namespace {

constexpr unsigned kHangSeconds = 120;
constexpr int kMostStepsToExit = 500;
constexpr int kStepsPerComparison = 10;

int Setting(const char* name, int usual) {
    const std::optional<std::string> value = os::Environment(name);
    return value ? std::stoi(*value) : usual;
}

template <typename Record, typename List>
bool HoldTheSame(const List& a, const List& b) {
    return std::ranges::is_permutation(std::vector<Record>(a.begin(), a.end()),
                                       std::vector<Record>(b.begin(), b.end()));
}

/// What the store and the Scheduler keep up to date from change notes must be what they would load afresh,
/// and the weekly hours what the shifts add up to.
void CheckCopiesOfStoredData() {
    EXPECT_TRUE(HoursAgreeWithShifts());
    THVStore fresh;
    fresh.Load();
    EXPECT_TRUE(HoldTheSame<tNameData>(Store().names, fresh.names));
    EXPECT_TRUE(HoldTheSame<tLimitsData>(Store().limits, fresh.limits));
    EXPECT_TRUE(HoldTheSame<tListInfoData>(Store().peopleLists, fresh.peopleLists));
    for (int index = 0; index < kLabelKindCount; ++index) {
        const auto kind = static_cast<LabelKind>(index);
        EXPECT_TRUE(HoldTheSame<tLabelData>(Store().LabelList(kind), fresh.LabelList(kind))) << kind;
    }

    const TSchedSuper* scheduler = TSchedSuper::Find();
    if (!scheduler) return;
    const TSchedCmd& command = scheduler->Command();
    TShiftList stored;
    command.LoadShifts(stored);
    stored.RemoveIf(
        [&](const tShiftData& shift) { return !shift.Overlaps(command.SpanStart(), command.SpanEnd()); });
    EXPECT_TRUE(HoldTheSame<tShiftData>(*command.WindowList(), stored));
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
        if (!app.IsRunning()) return CheckEnd();
        // Notes wait while a box or menu is open.
        const bool isSettled = !FrontBox() && !QApplication::activePopupWidget();
        if (isSettled && ++settledSteps % kStepsPerComparison == 0) CheckCopiesOfStoredData();
        for (const MessageId failure : {Msg::NotSavedTitle, Msg::TableErrorTitle})
            EXPECT_NE(app.Title(), MessageText(failure)) << app.Box();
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
    int settledSteps = 0;
};

TEST_F(SoakTest, RandomInputBreaksNothing) {
    const int seed = Setting("HV_SOAK_SEED", 1);
    SCOPED_TRACE("seed " + std::to_string(seed));
    app.Seed([seed] {
        MakeSampleData();
        Config().state.lastMainWindow = std::array{WK_SCHED, WK_SCHED, WK_PEOPLE, WK_SETTINGS}[seed % 4];
        // As if the user had chosen a report and imported before; the run may well come back to them. The
        // charts are reached from a report window that shows them, and are the most likely start.
        const ReportId report = seed / 4 % 2 == 1 ? std::array{ReportId::ShiftChartByName,
                                                               ReportId::ShiftChartByTime}[seed / 8 % 2]
                                                  : static_cast<ReportId>(seed % kReportCount);
        tWindowState& state = Config().state;
        state.reportSelection.report = report;
        for (ReportId* last :
             {&state.lastScheduleReport, &state.lastTimeAwayReport, &state.lastAttendanceReport})
            if (KindOfReport(*last) == KindOfReport(report)) *last = report;
        if (seed % 2 == 1) RandomUser::RememberImportColumns();
    });

    RandomUser user(app, seed);
    const ScopeExit writeUsage([&user] {
        if (const std::optional<std::string> file = os::Environment("HV_SOAK_USED")) {
            std::string lines;
            for (const auto& [what, times] : user.Used()) lines += std::to_string(times) + '\t' + what + '\n';
            WriteFile(*file, lines);
        }
    });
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
