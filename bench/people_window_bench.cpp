/*
 * Times two actions in the running program with 200 and 2,000 people: opening the People window,
 * and finding a person by a word in the notes. Both seed the database and the configuration
 * through the driver, then act as a user would.
 */
#include <benchmark/benchmark.h>

#include "bench/goal.h"
#include "core/db/store.h"
#include "core/db/tables/batch.h"
#include "core/services/config.h"
#include "shell/document_windows.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/driver.h"

namespace hv::bench {
namespace {

/// People who all have notes. Only the last one's hold the word "forklift".
void SeedPeople(int count) {
    test::GenerateDatabase(count, 0);
    // The last name is recognised by its address in the store. A search in the store's order has
    // to go through everybody else's notes before it finds the word.
    TBatch batch;
    for (const tNameData& name : Store().names)
        test::AddNotes(name.personId,
                       std::string(400, 'x') + (&name == Store().names.Back() ? "forklift" : ""));
    batch.Commit();
    // Starting in the scheduler keeps the People window closed until a benchmark asks for it.
    Config().state.lastMainWindow = WK_SCHED;
    // The field and text are set beforehand, so Enter alone can start the search.
    Config().state.findPeople = {.field = static_cast<int>(PeopleSearch::Notes), .text = "forklift"};
}

void OpenPeopleWindow(benchmark::State& state) {
    test::Driver app([&] { SeedPeople(static_cast<int>(state.range(0))); });
    for ([[maybe_unused]] auto turn : state) {
        // The clock runs on through the check and the closing, so both count here.
        app.Run([] { RequestOpenWindow(WK_PEOPLE); });
        if (!FindDocumentWindow(WK_PEOPLE)) state.SkipWithError("The window did not open");
        app.Run([] { RequestCloseWindow(WK_PEOPLE); });
    }
}

void FindPeopleInNotes(benchmark::State& state) {
    test::Driver app([&] { SeedPeople(static_cast<int>(state.range(0))); });
    for ([[maybe_unused]] auto turn : state) app.Keys("Ctrl+I Enter");
    // Checked once, after the last turn: the search must have led to the last person.
    if (Config().state.people.person != Store().names.Back()->personId) state.SkipWithError("Wrong person");
}

BENCHMARK(OpenPeopleWindow)->Arg(200)->Arg(2000)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(FindPeopleInNotes)->Arg(200)->Arg(2000)->Iterations(20)->Unit(benchmark::kMillisecond);

const Goal kOpen{"open_people_window", "OpenPeopleWindow/2000", "OpenPeopleWindow/200", 15};
const Goal kFind{"find_people_in_notes", "FindPeopleInNotes/2000", "FindPeopleInNotes/200", 15};

}  // namespace
}  // namespace hv::bench
