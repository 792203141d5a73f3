#include "tools/make_sample/sample_data.h"

#include <gmock/gmock.h>

#include "core/db/consistency_check.h"
#include "core/db/store.h"
#include "core/services/config.h"
#include "reports/generator/create_report.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/driver.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/process.h"

namespace hv::test {
namespace {

namespace fs = std::filesystem;

class SampleDataTest : public DatabaseFixture, public testing::WithParamInterface<int> {
protected:
    SampleDataTest() {
        // The sample shares its preferences with the user's own data.
        Config().prefs.countByEndDay = GetParam() % 2 == 1;
        MakeSampleDataAround(today.Day());
    }

    const TDateTime today = At(kMonday + GetParam(), 0);
};

TEST_P(SampleDataTest, IsSoundAndGivesEveryReportSomethingToShow) {
    EXPECT_THAT(prompter.TakeTitles(), testing::IsEmpty());
    EXPECT_EQ(CheckDatabase(), CheckResult::NoFault);
    EXPECT_TRUE(HoursAgreeWithShifts());

    std::vector<tShiftData> shifts = StoredShifts();
    std::erase_if(shifts, [&](const tShiftData& shift) { return shift.OwningDay() != today.Day(); });
    EXPECT_GE(shifts.size(), 12U);
    EXPECT_TRUE(std::ranges::all_of(shifts, [](const tShiftData& shift) { return shift.IsBreakSet(0); }));
    EXPECT_TRUE(std::ranges::any_of(
        shifts, [&](const tShiftData& shift) { return shift.end.Day() > shift.start.Day(); }));

    for (int index = 0; index < kReportCount; ++index) {
        const tSelectionData week{{}, At(kMonday, 0), At(kMonday + 6, 0), static_cast<ReportId>(index)};
        const std::unique_ptr<TReport> report = CreateReport(week.report);
        if (!report) continue;
        EXPECT_GT(report->SetSelection(week, TSchedFilter(week.filter)), 0) << report->Descriptor().title;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWeekday, SampleDataTest, testing::Range(0, kDaysPerWeek));

int MakeSample(const Driver& app) {
    return Process({HV_MAKE_SAMPLE, app.options.programDirectory}).Wait();
}

TEST(MakeSampleTest, MakesTheDirectoryOnceAndWhole) {
    Driver app(Driver::kNotStarted);
    const fs::path sample = app.options.programDirectory / "sample";
    {
        const FileSizeLimit limit(30'000);
        EXPECT_NE(MakeSample(app), 0);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(app.options.programDirectory))
        EXPECT_FALSE(entry.is_directory()) << entry;

    ASSERT_EQ(MakeSample(app), 0);
    WriteFile(sample / "mine", "kept");
    EXPECT_EQ(MakeSample(app), 0);
    EXPECT_EQ(ReadFile(sample / "mine"), "kept");

    unsetenv("HVFILES");
    app.options.arguments = {"sample"};
    app.Start();
    EXPECT_THAT(app.Title(), testing::HasSubstr("Schedule"));
    EXPECT_EQ(Store().names.Count(), 25);
    EXPECT_TRUE(HoursAgreeWithShifts());
}

}  // namespace
}  // namespace hv::test

namespace hv::test {
namespace {

TEST(SampleDataShown, IsLeftAsItIsByLookingAtIt) {
    Driver app(MakeSampleData);
    app.Menu("Window>2 People");
    for (int person = 0; person < Store().names.Count(); ++person) {
        if (person > 0) app.Press("RIGHT");
        // Opening a menu leaves the card, which stores what was edited.
        EXPECT_EQ(app.MenuItems("Edit").front(), "(Can't Undo)") << person;
    }
}

}  // namespace
}  // namespace hv::test
