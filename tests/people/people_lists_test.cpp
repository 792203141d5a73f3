/*
 * Tests the dialogs that open, delete and rename lists, the window of one list, and the table that
 * ticks the lists a person is in. Most tests seed three lists through AddLists and act by menu,
 * mouse and keys; others send commands or change notes through app.Run to see what an open window
 * makes of them.
 */
#include "commands/people_list_cmd.h"
#include "commands/people_list_operations.h"
#include "core/services/config.h"
#include "people/lists/people_list_win.h"
#include "people/lists/person_list_table.h"
#include "shell/document_windows.h"
#include "shell/hv_frame.h"
#include "tests/commands/people_command_fixture.h"
#include "tests/people/lists_driver.h"
#include "ui/controls/button.h"
#include "ui/modal_window.h"

namespace hv::test {
namespace {

using App = ListsDriver;

void AddLists() {
    // Ray is given before Li on purpose: windows and StoredLists show Li first. Passing, with 0 as
    // its last argument, is stored like the others but missing from the Open and Rename dialogs.
    AddPeopleList("Days", {App::kRay, App::kLi});
    AddPeopleList("Nights", {App::kWu});
    AddPeopleList("Passing", {App::kWu}, 0);
}

void Open(App& app, const char* list) {
    app.Menu("Lists>Open");
    app.DoubleClick(list);
}

TEST(OpenList, OpensOneWindowForEachList) {
    App app(AddLists);
    app.Menu("Lists>Open");
    EXPECT_EQ(app.Column(), (Texts{"Days", "Nights"}));
    EXPECT_FALSE(app.IsEnabled("OK"));
    app.Keys("Tab Down Enter");
    EXPECT_EQ(app.Title(), "Nights");
    Open(app, "Days");
    EXPECT_EQ(app.Column(), (Texts{"Bo Li", "Cy Ray"}));
    Open(app, "Nights");
    EXPECT_EQ(app.Title(), "Nights");
    // Settings, Days and Nights: opening Nights again brought its window to the front and made no
    // second one.
    EXPECT_EQ(Frame().Documents().size(), 3U);
    EXPECT_FALSE(app.IsMenuEnabled("Edit>Paste"));
}

TEST(DeleteList, AsksEachTimeMovesOnAndClosesWindows) {
    App app(AddLists);
    Open(app, "Nights");
    app.Menu("Lists>Delete");
    app.Click("Nights");
    // Two Enters delete nothing, so a list cannot be lost by leaning on that key.
    app.Keys("Enter Enter");
    EXPECT_EQ(StoredLists().size(), 3U);
    // After a deletion the next row is selected, and the one before when none follows: Nights
    // leads to Passing, Passing back to Days. The names in the boxes prove it.
    for (const char* name : {"Nights", "Passing", "Days"}) {
        app.Press("Delete");
        app.ExpectBox(name);
    }
    EXPECT_EQ(app.Column(), Texts{});
    EXPECT_FALSE(app.IsEnabled("Delete"));
    app.Keys("Enter");
    EXPECT_EQ(app.Title(), "Settings");
    EXPECT_EQ(FindDocumentWindow(WK_PEOLIST), nullptr);
    EXPECT_EQ(StoredLists(), Texts{});
}

TEST(RenameList, ChecksEachNameAndStoresThemTogether) {
    App app(AddLists);
    Open(app, "Days");
    app.Menu("Lists>Rename");
    app.Click("Days");
    // Names are compared without regard to case, and also with Passing, which this dialog does not
    // show.
    for (const auto& [name, reason] : {std::pair{"  ", "cannot be empty"},
                                       {"all", "itself uses"},
                                       {"NIGHTS", "already used"},
                                       {"passing", "already used"}}) {
        app.Type(std::string(name) + "\n");
        app.ExpectBox(reason);
    }
    app.Type(" Weekdays ");
    // Moving to another row ends the edit: the name is trimmed and the rows are sorted anew, but
    // the tables keep the old name until Rename is pressed.
    app.Click("Nights");
    EXPECT_EQ(app.Column(), (Texts{"Nights", "Weekdays"}));
    EXPECT_EQ(StoredLists()[0], "Days: Li Ray");
    // The Enter that ends a name leaves the dialog open for the next; only a further one presses Rename.
    app.Type("NIGHTS\n");
    // NIGHTS was refused for Days but is accepted here, since a list does not clash with its own
    // name.
    EXPECT_EQ(app.Title(), "Rename List");
    EXPECT_EQ(app.Column(), (Texts{"NIGHTS", "Weekdays"}));
    EXPECT_EQ(StoredLists()[1], "Nights: Wu");
    app.Keys("Enter");
    EXPECT_EQ(app.Title(), "Weekdays");
    EXPECT_EQ(StoredLists(), (Texts{"NIGHTS: Wu", "Passing: Wu", "Weekdays: Li Ray"}));
}

TEST(RenameList, CancelOrAFailureChangesNoName) {
    App app(AddLists);
    const Texts before = StoredLists();
    const auto renameBoth = [&](const char* second) {
        app.Menu("Lists>Rename");
        app.Click("Days");
        app.Type("Dawn");
        // Dawn still sorts before Nights, so Down ends the first edit and reaches Nights. The
        // second name stays unfinished.
        app.Keys("Down");
        app.Type(second);
    };
    // "All" is a reserved name, but leaving with Cancel or Esc does not check it.
    renameBoth("All");
    app.Press("Cancel");
    renameBoth("All");
    app.Keys("Esc");
    EXPECT_EQ(app.Title(), "Settings");

    renameBoth("Dusk");
    // Makes the storing of Nights fail. Dawn must then not be stored either, as the names go in
    // together or not at all.
    ChangeBehindTheBack<TDPeopleListInfo>(*FindPeopleListNamed("Nights"));
    app.Press("Rename");
    app.ExpectBox("");
    app.Press("Cancel");
    EXPECT_EQ(StoredLists(), before);
}

TEST(ListWindow, FollowsItsListItsPeopleAndTheirNotes) {
    App app(AddLists);
    Open(app, "Days");
    const ListId days = FindPeopleListNamed("Days")->listId;
    app.Run([&] {
        TPeopleListCmd command;
        command.Load(days);
        command.List().members.Add(App::kLind);
        // None of the five people has this id. The window shows three rows, so an unknown member
        // gets none.
        command.List().members.Add(99);
        command.List().searchText = "safe";
        command.Change(DispatchMode::Now);
    });
    EXPECT_EQ(app.Column(3), (Texts{"", "Keys to the safe", ""}));

    app.Run([] {
        AddNotes(App::kRay, "A safe pair of hands");
        BroadcastChange(NOTE_NOTES_SAVED, App::kRay, NoteMode::Queued);
        tNameData married = Store().NameOf(App::kLi);
        married.lastName = "Young";
        // No title has this code, and the row shows "Unknown" in its place.
        married.title = 77;
        BroadcastChange(NOTE_PERSON_SAVED, married, NoteMode::Queued);
        BroadcastChange(NOTE_PERSON_REMOVED, Store().NameOf(App::kLind), NoteMode::Queued);
    });
    // Li has moved behind Ray under the new last name, and the removed Lind has lost her row.
    EXPECT_EQ(app.Column(), (Texts{"Cy Ray", "Bo Young"}));
    EXPECT_EQ(app.Row("Cy Ray"), (Texts{"Cy Ray", "Kitchen", "Cook", "A safe pair of hands"}));
    EXPECT_EQ(app.Column(2)[1], "Unknown");
    app.Choose("Notes", "Schedule Type");
    EXPECT_EQ(app.Column(3)[0], Store().CodeName(LBL_LIMCODE, 0));

    auto& window = app.Get<TPeopleListWin>();
    app.Run([&] { window.Border().Place(Rect::At(0, 0, 200, 60)); });
    EXPECT_TRUE(window.LocalRect().Contains(app.Get<TPeopleListTable>().Bounds()));
    app.Run([&] {
        RunBatch([&] { return DeleteStoredList(*Store().FindPeopleList(days)), true; });
        // On this note the window finds its list gone and closes, leaving Settings in front.
        BroadcastChange(NOTE_RELOAD_ALL);
    });
    EXPECT_EQ(app.Title(), "Settings");
}

TEST(ListWindow, LeadsToItsReportAndToItsPeople) {
    App app(AddLists);
    Open(app, "Days");
    app.Keys("Ctrl+P");
    EXPECT_EQ(Config().state.reportSelection.report, ReportId::PeopleSummary);
    // The person filter of a report takes the id of a list as well.
    EXPECT_EQ(Config().state.reportSelection.filter.person, FindPeopleListNamed("Days")->listId);

    Open(app, "Days");
    app.DoubleClick("Bo Li");
    EXPECT_EQ(app.ValueOf("Last"), "Li");
    app.Menu("Edit>Find Again");
    // Find Again goes on to the next member of the list, Ray, and passes over Lind, who comes
    // between them by name but is not in Days.
    EXPECT_EQ(app.ValueOf("Last"), "Ray");
    Open(app, "Nights");
    app.DoubleClick("Di Wu");
    EXPECT_EQ(app.ValueOf("Last"), "Wu");
}

TEST(PersonLists, EachClickIsOneEditOfTheMembership) {
    // Declared before the driver because the table works on it for as long as the window is open.
    TPeopleListCmd command;
    App app(AddLists);
    app.Run([&] {
        THVModalWindow window(Rect::At(0, 0, 300, 200));
        window.Add<TPersonListTable>(App::kLi, command, 5);
        RunModalWindow(window);
    });
    EXPECT_EQ(app.Checked(), Texts{"Days"});
    // Two clicks are two edits that cancel out, so Li is still in Days.
    app.DoubleClick("Days");
    app.Keys("Down Space");
    EXPECT_EQ(StoredLists(), (Texts{"Days: Li Ray", "Nights: Li Wu", "Passing: Wu"}));
    // Takes back the last edit alone, the tick at Nights.
    app.Run([&] { command.Undo(DispatchMode::Now); });
    EXPECT_EQ(app.Checked(), Texts{"Days"});

    app.Get<TPersonListCells>().SetPerson(App::kWu);
    // Wu is in Passing too, but the table does not offer that list. That is also why it is
    // disabled below, when Passing is the one list left.
    EXPECT_EQ(app.Checked(), Texts{"Nights"});
    for (const char* name : {"Days", "Nights"})
        app.Run([&] { DeletePeopleList(FindPeopleListNamed(name)->listId); });
    EXPECT_FALSE(app.Get<TPersonListTable>().IsEnabled());
    // Ends the RunModalWindow call that the first Run began.
    app.Run([&] { app.Get<THVModalWindow>().Close(); });
}

}  // namespace
}  // namespace hv::test
