/*
 * Times two reports and one export over four generated weeks, for a small and a ten times larger
 * staff. Each benchmark builds its Staff before the timed loop, so that generating people, shifts
 * and absences does not count. The previews go through selection, generation into a temporary file
 * and pagination of that file, while the export runs straight to a text file. The goals at the end
 * pair the large run with the small one.
 */
#include <benchmark/benchmark.h>

#include "bench/goal.h"
#include "core/db/tables/batch.h"
#include "reports/export/export.h"
#include "reports/generator/create_report.h"
#include "reports/preview/preview.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/ui_fixture.h"

namespace hv::bench {
namespace {

constexpr int kWeeks = 4;

/// The given number of people, each with five shifts and a day away in each of four weeks.
struct Staff : test::DatabaseEnvironment, test::UiEnvironment {
    explicit Staff(const benchmark::State& state) {
        const int people = static_cast<int>(state.range(0));
        // 200 people give 200 * 5 * 4 = 4,000 shifts, and 2,000 people give 40,000.
        test::GenerateDatabase(people, people * 5 * kWeeks);
        TBatch batch;
        // The day away depends on the person, so absences spread over the week. Person 1 gets
        // offset 5 from kMonday, person 3 gets offset 0, and the same offset returns in each week.
        for (PersonId person = 1; person <= people; ++person)
            for (int week = 0; week < kWeeks; ++week)
                test::AddHistory(DB_VACATION, person,
                                 test::kMonday + week * kDaysPerWeek + (person + 4) % kDaysPerWeek);
        batch.Commit();
    }
};

tSelectionData FourWeeks(ReportId report) {
    // The last date is kMonday + 27, the 28th day, since both dates name days within the period.
    return {{}, {test::kMonday, 0}, {test::kMonday + kWeeks * kDaysPerWeek - 1, 0}, report};
}

/// Selects, generates and paginates a report for the screen.
void Preview(benchmark::State& state, ReportId id) {
    const Staff staff(state);
    for ([[maybe_unused]] auto turn : state) {
        const std::unique_ptr<TReport> report = CreateReport(id);
        // SkipWithError marks the run as failed but does not leave the function, so the rest of
        // this turn still runs.
        if (report->SetSelection(FourWeeks(id), {}) == 0) state.SkipWithError("nothing to report");
        TPreview preview({}, 1400);
        THVFile file(staff.temp / "report.$$$");
        file.Open(FileMode::Create);
        TProgressDialog progress;
        report->Run(file, preview, progress);
        // Pagination works on the file that Run has just filled, so it has to come second.
        preview.Engine().Paginate(file);
    }
}

void PreviewSchedulesByTime(benchmark::State& state) {
    Preview(state, ReportId::SchedulesByTime);
}

void PreviewTimeAwayByDate(benchmark::State& state) {
    Preview(state, ReportId::TimeAwayByDate);
}

void ExportSchedulesByTime(benchmark::State& state) {
    const Staff staff(state);
    for ([[maybe_unused]] auto turn : state) {
        TExport data(FourWeeks(ReportId::SchedulesByTime), {});
        if (data.Run() != ExportResult::Done || !data.ToFile(staff.temp / "export.txt"))
            state.SkipWithError("nothing was exported");
    }
}

void SmallAndLargeStaff(benchmark::internal::Benchmark* benchmark) {
    // With one iteration for each repetition, every measurement starts from a freshly generated
    // database.
    benchmark->Arg(200)->Arg(2'000)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
}

BENCHMARK(PreviewSchedulesByTime)->Apply(SmallAndLargeStaff);
BENCHMARK(PreviewTimeAwayByDate)->Apply(SmallAndLargeStaff);
BENCHMARK(ExportSchedulesByTime)->Apply(SmallAndLargeStaff);

// Staff grows tenfold between the two runs, so proportional work takes about ten times as long and
// quadratic work a hundred times.
const Goal kSchedules{"preview_schedules_by_time", "PreviewSchedulesByTime/2000",
                      "PreviewSchedulesByTime/200", 15};
const Goal kTimeAway{"preview_time_away_by_date", "PreviewTimeAwayByDate/2000", "PreviewTimeAwayByDate/200",
                     15};
const Goal kExport{"export_schedules_by_time", "ExportSchedulesByTime/2000", "ExportSchedulesByTime/200", 15};

}  // namespace
}  // namespace hv::bench
