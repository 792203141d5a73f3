/*
 * Times two jobs of the New List dialog with 200 and 2,000 people: checking everybody, and
 * searching the notes. Both send the dialog a control command and then settle, so that the work it
 * sets off is part of the time. The goals let ten times the people take 15 times as long, which
 * leaves room for slightly more than linear growth but not for quadratic.
 */
#include <benchmark/benchmark.h>

#include "bench/goal.h"
#include "core/db/store.h"
#include "core/db/tables/batch.h"
#include "people/lists/new_list.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/ui_fixture.h"

namespace hv::bench {
namespace {

struct Screen : test::DatabaseEnvironment, test::UiEnvironment {};

/// Opens New List and checks everybody.
void ListDialogCheckAll(benchmark::State& state) {
    Screen screen;
    test::GenerateDatabase(static_cast<int>(state.range(0)), 0);
    for ([[maybe_unused]] auto turn : state) {
        // A new dialog in each turn begins with its own check marks. Its opening and closing are
        // timed too.
        auto& dialog = screen.Show<TNewList>();
        SendControlCommand(dialog, TPeopleDialog::kCheckAll, nullptr);
        test::Settle();
        if (dialog.CheckedPeople().Count() != state.range(0)) state.SkipWithError("Not all are checked");
        screen.manager.Close(dialog);
    }
}

/// Shows the people whose notes hold a text, which is every second one.
void ListDialogNotesSearch(benchmark::State& state) {
    Screen screen;
    test::GenerateDatabase(static_cast<int>(state.range(0)), 0);
    // The 400 filler characters come before the text that is searched for. Odd ids get that text,
    // and the check at the end expects them to be half of the people.
    TBatch batch;
    for (const tNameData& name : Store().names)
        test::AddNotes(name.personId, std::string(400, 'x') + (name.personId % 2 ? "\nFirst aid" : ""));
    batch.Commit();

    auto& dialog = screen.Show<TNewList>();
    for ([[maybe_unused]] auto turn : state) {
        // The empty text lifts the filter of the turn before, so that "aid" searches the full list
        // again. One turn therefore times two updates of the table.
        for (const char* text : {"", "aid"}) {
            dialog.Strip().SetSelection({.notesText = text});
            SendControlCommand(dialog.Strip(), 0, nullptr);
            test::Settle();
        }
        if (dialog.Table().Cells().DataRows() != state.range(0) / 2) state.SkipWithError("Wrong people");
    }
}

BENCHMARK(ListDialogCheckAll)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(ListDialogNotesSearch)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

const Goal kCheckAll{"list_dialog_check_all", "ListDialogCheckAll/2000", "ListDialogCheckAll/200", 15};
const Goal kSearch{"list_dialog_notes_search", "ListDialogNotesSearch/2000", "ListDialogNotesSearch/200", 15};

}  // namespace
}  // namespace hv::bench
