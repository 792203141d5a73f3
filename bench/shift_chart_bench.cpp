/*
 * Times the shift chart by name, from counting its pages to writing them as a landscape PDF, for
 * 200 and 2,000 people. The database is generated before the timed loop, and each turn builds a
 * new chart, so no page count carries over.
 */
#include <benchmark/benchmark.h>

#include "bench/goal.h"
#include "reports/chart/shift_chart.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/ui_fixture.h"

namespace hv::bench {
namespace {

struct Screen : test::DatabaseEnvironment, test::UiEnvironment {};

/// Counts the pages of four weeks and prints them to a file.
void ShiftChartByName(benchmark::State& state) {
    constexpr int kWeeks = 4;
    const Screen screen;
    const int people = static_cast<int>(state.range(0));
    test::GenerateDatabase(people, people * 5 * kWeeks);
    const TDateTime from(test::kMonday, 0);
    for ([[maybe_unused]] auto turn : state) {
        // The end is 27 days after the start, the last of the 28 days.
        TShiftChart chart({{}, from, from.PlusDays(kWeeks * kDaysPerWeek - 1), ReportId::ShiftChartByName});
        chart.CountPages();
        TPrinter printer;
        printer.Setup(print::Printer::ToPdf(screen.temp / "chart.pdf", {}, print::Orientation::Landscape));
        if (chart.Print(printer) != PrintResult::Printed) state.SkipWithError("nothing was printed");
        // The counter shows how much output the measured time stands for.
        state.counters["pages"] = chart.PageCount();
    }
}

BENCHMARK(ShiftChartByName)->Arg(200)->Arg(2'000)->Iterations(1)->Unit(benchmark::kMillisecond);

const Goal kChart{"shift_chart_by_name", "ShiftChartByName/2000", "ShiftChartByName/200", 15};

}  // namespace
}  // namespace hv::bench
