#include <benchmark/benchmark.h>

#include "bench/goal.h"
#include "core/db/store.h"
#include "people/import/assignment.h"
#include "people/import/import_people.h"
#include "people/import/open_import_file.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/ui_fixture.h"

namespace hv::bench {
namespace {

struct Screen : test::DatabaseEnvironment, test::UiEnvironment {};

/// Every field is filled, the names are out of order, and each ten people share a new group.
std::string StaffFile(int people) {
    std::string text;
    for (int person = 0; person < people; ++person)
        text += "Ann,B,Name" + std::to_string(person * 7919 % people) +
                ",1 Elm Street,Salem,OR,97301,555-0101,A1,3/25/2019,7/4,Part Time,Cook,Group " +
                std::to_string(person / 10) + "\r\n";
    return text;
}

/// From opening the file until the store has the people, with the backup.
void ImportFile(benchmark::State& state) {
    Screen screen;
    Config().prefs.importPath = screen.temp.Path();
    test::WriteFile(screen.temp / "staff.csv", StaffFile(static_cast<int>(state.range(0))));
    TAssignment assignment;
    for (int field = 0; field < kImportFieldCount; ++field)
        assignment.Assign(static_cast<ProfileField>(field), field + 1);

    for ([[maybe_unused]] auto turn : state) {
        ImportPeople(*OpenImportFile(screen.temp / "staff.csv"), assignment);
        Store().Load();
    }
    if (Store().names.Count() != state.range(0)) state.SkipWithError("Not all were imported");
}

BENCHMARK(ImportFile)->Arg(200)->Arg(2000)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

const Goal kImport{"import_people", "ImportFile/2000", "ImportFile/200", 15};

}  // namespace
}  // namespace hv::bench
