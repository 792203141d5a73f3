/*
 * Drives the dialogs that choose a person, make a list, choose people and change lists, then
 * compares the screen with what StoredLists reads back from the tables. A dialog that answers its
 * caller is started through app.Run, which returns while the dialog is still open, so the answer
 * reaches the captured variable once later input ends the dialog. Seeds go into the database
 * before the program starts.
 */
#include "commands/people_list_operations.h"
#include "people/chooser/choose_person.h"
#include "people/chooser/people_view.h"
#include "people/lists/list_dialogs.h"
#include "shell/document_windows.h"
#include "tests/commands/people_command_fixture.h"
#include "tests/people/lists_driver.h"
#include "ui/controls/combo_box.h"
#include "ui/text_fit.h"

namespace hv::test {
namespace {

using Notes = std::vector<NoteCode>;
using App = ListsDriver;

TEST(PeopleChooser, AnswersThePersonOrNobody) {
    // Declared before the driver, so it is destroyed after it and the lambda that writes the
    // answer has a valid target.
    PersonId chosen = 0;
    App app;
    const auto open = [&] { app.Run([&] { chosen = ChoosePerson(); }); };

    open();
    EXPECT_EQ(app.Column(), (Texts{"Li, Bo", "Lind, Ada", "Ray, Cy", "Stone, Ivy", "Wu, Di"}));
    EXPECT_FALSE(app.IsEnabled(app.Get<TButton>()));
    // No row is chosen yet, so Enter must leave the dialog open.
    app.Keys("Enter");
    EXPECT_EQ(app.Title(), "Choose a Person");
    app.Keys("Down Down Enter");
    EXPECT_EQ(chosen, App::kRay);

    open();
    app.DoubleClick("Wu, Di");
    EXPECT_EQ(chosen, App::kWu);

    for (const char* keys : {"Esc", "Tab Tab Enter"}) {
        open();
        app.Click("Li, Bo");
        chosen = 0;
        app.Keys(keys);
        EXPECT_EQ(chosen, kNoPerson) << keys;
    }
}

TEST(PeopleChooser, StartsOnAGivenPerson) {
    App app([] {
        // The 26 names from Ba to Bz sort before Stone, which makes her row 30 instead of row 4.
        // Seeing her before a key is pressed is thus a check of scrolling.
        for (char letter = 'a'; letter <= 'z'; ++letter) AddPerson("Al", std::string("B") + letter);
    });
    app.Run([] {
        TPeopleView view(App::kStone);
        // Blocks until the Enter below, so the check after it runs last.
        RunModalWindow(view);
        EXPECT_EQ(view.Chosen(), App::kStone);
    });
    EXPECT_TRUE(app.Shows("Stone, Ivy"));
    app.Keys("Enter");
}

TEST(NewList, IsNamedAfterItsPeopleUntilANameIsTyped) {
    App app([] {
        AddPerson("Max", "Wolfeschlegelsteinhausen");
        AddPeopleList("list 1", {});
    });
    app.Menu("Lists>New");
    app.Click("Di Wu");
    EXPECT_EQ(app.ValueOf("List Name"), "Di Wu");
    // A drag inverts the rows it passes. This one checks Li, Lind and Ray; the later one from Ray
    // to Stone finds Ray checked and Stone not, and so swaps them and leaves three.
    app.Drag("Bo Li", "Cy Ray");
    app.Click("Ada Lind");
    EXPECT_EQ(app.ValueOf("List Name"), "Li/Ray/Wu");
    app.Drag("Cy Ray", "Ivy Stone");
    EXPECT_EQ(app.ValueOf("List Name"), "Li/Stone/Wu");
    EXPECT_TRUE(app.Shows("3 checked"));
    // With six people checked the proposed name is a numbered one. The seeded "list 1" counts as
    // taken despite its small letter, hence number 2.
    app.Press("CHECK_ALL");
    EXPECT_EQ(app.ValueOf("List Name"), "List 2");

    // A typed name ends the automatic naming: unchecking somebody afterwards leaves it alone. The
    // spaces around it are cut off when the list is stored.
    app.Fill("List Name", " Crew ");
    app.Click("Max Wolfe");
    app.Press("OK");
    EXPECT_EQ(app.Title(), "Crew");
    EXPECT_EQ(app.Column(), (Texts{"Bo Li", "Ada Lind", "Cy Ray", "Ivy Stone", "Di Wu"}));
    EXPECT_EQ(app.TakeCoachNotes(), (Notes{NOTE_COACH_NEWLIST_OPEN, NOTE_COACH_CHECK_ALL,
                                           NOTE_COACH_CHECK_ALL_DONE, NOTE_COACH_NEWLIST_OK}));
    app.Exit();
    // The exit asks about the empty list, and answering Delete removes it while Crew survives the
    // restart.
    app.ExpectBox("list 1", "Delete");
    app.Start();
    EXPECT_EQ(StoredLists(), Texts{"Crew: Li Lind Ray Stone Wu"});
}

TEST(NewList, WorksWithTheKeyboardAlone) {
    App app;
    app.Menu("Lists>New");
    // A letter goes to the next last name that starts with it. Q matches nobody and stays on row
    // 4; the third L finds no name after Lind and stays on row 1 instead of going round.
    for (const auto& [letter, row] : {std::pair{"W", 4}, {"Q", 4}, {"L", 0}, {"L", 1}, {"L", 1}}) {
        app.Keys(letter);
        EXPECT_EQ(app.Get<TTableData>().Cursor()->row, row) << letter;
    }
    // From row 1, Space checks Ada Lind, the two moves pass Cy Ray without checking him, and the
    // second Space checks row 3.
    app.Keys("Space Shift+Down Down Space");
    EXPECT_EQ(app.Checked(), (Texts{"Ada Lind", "Ivy Stone"}));
    app.Keys("Shift+Tab Shift+Tab Shift+Tab");
    app.Type("Keys\n");
    EXPECT_EQ(StoredLists(), Texts{"Keys: Lind Stone"});
}

TEST(NewList, RefusedNamesKeepTheChecks) {
    App app([] { AddPeopleList("Cooks", {}, 0); });
    app.Menu("Lists>New");
    app.Press("OK");
    app.ExpectBox("without a name", "Cancel");
    EXPECT_EQ(app.TakeCoachNotes(), (Notes{NOTE_COACH_NEWLIST_OPEN, NOTE_COACH_LIST_REFUSED}));

    app.Click("Cy Ray");
    app.Fill("List Name", "");
    for (const auto& [name, reason] : {std::pair{"  ", "without a name"},
                                       {"aLL", "itself uses"},
                                       {"selected people", "itself uses"},
                                       {"Choose People", "itself uses"},
                                       {"COOKS", "already a people list"}}) {
        // Type adds to a field without clearing it, so the loop works because a refused name is
        // replaced by the next typing. Otherwise "selected people" would follow "aLL" and not be
        // refused as a reserved name.
        app.Type(std::string(name) + "\n");
        app.ExpectBox(reason, "Cancel");
    }
    EXPECT_EQ(app.Checked(), Texts{"Cy Ray"});
    app.Keys("Esc");
    EXPECT_EQ(StoredLists(), Texts{"Cooks:"});
}

TEST(NewList, MayBeEmptyAndStaysOpenWhenItCannotBeStored) {
    App app;
    app.Menu("Lists>New");
    app.Click("Cy Ray");
    tListInfoData squatter;
    // Takes the id that the next list would get, so that storing the new list fails.
    squatter.listId = Store().peopleLists.NewListId();
    ASSERT_EQ(TOpen<TDPeopleListInfo>().Add(squatter), TBL_OK);
    app.Press("OK");
    app.ExpectBox("");
    EXPECT_EQ(app.Title(), "New List");
    EXPECT_EQ(app.Checked(), Texts{"Cy Ray"});

    // The squatter is the one record in the table, so the front is the right one to delete. The
    // same dialog can then store its list.
    ASSERT_EQ(TOpen<TDPeopleListInfo>().Delete(AllRecords<TDPeopleListInfo>().front()), TBL_OK);
    app.Press("UNCHECK_ALL");
    app.Fill("List Name", "Nobody");
    app.Press("OK");
    EXPECT_EQ(app.Title(), "Nobody");
    EXPECT_EQ(StoredLists(), Texts{"Nobody:"});
}

TEST(NewList, TheSelectionNarrowsThePeopleAndIsRemembered) {
    App app;
    app.Menu("Lists>New");
    app.Fill("Notes Contain", "first aid");
    // Typing narrows the rows after a delay, hence the wait; the Enter typed below applies the
    // text at once and leaves the dialog open.
    EXPECT_TRUE(app.WaitUntil([&] { return app.Column().size() == 2; }));
    EXPECT_EQ(app.Column(3), (Texts{"First aid course", "first AID expired"}));
    app.Type(" c\n");
    EXPECT_EQ(app.Column(), Texts{"Ada Lind"});
    // Checks just the rows shown. Were hidden people checked too, the finished list would have
    // more than the two members seen below.
    app.Press("CHECK_ALL");

    app.Fill("Notes Contain", "aid");
    // Ray is in the Kitchen as well, so Wu alone remains when both conditions hold.
    app.Choose(app.Get<TComboBox>(1), "Kitchen");
    EXPECT_EQ(app.Column(), Texts{"Di Wu"});
    app.Click("Di Wu");
    app.Press("OK");
    // The remembered text picks the line of notes to show, but the remembered group hides no
    // member: Lind is not in the Kitchen and still has a row.
    EXPECT_EQ(app.Column(3), (Texts{"First aid course", "first AID expired"}));
    const tPeopleListData& list = *Store().peopleLists.Front();
    EXPECT_EQ(list.searchText, "aid");
    EXPECT_EQ(list.group, Store().NameOf(App::kWu).group);
}

TEST(NewList, ShowsTheWholeLineOfNotesThatASearchFound) {
    App app([] { AddNotes(App::kRay, std::string(40, 'W')); });
    app.Menu("Lists>New");
    app.Fill("Notes Contain", "w");
    EXPECT_TRUE(app.WaitUntil([&] { return app.Column().size() == 1; }));
    // Of the 40 letters 31 are expected, and they must fit the column. W is among the widest
    // letters, which makes this a demanding line.
    const std::string line(31, 'W');
    EXPECT_EQ(app.Column(3), Texts{line});
    EXPECT_LE(TextWidth(kNormalFont, line), app.Get<TTableData>().Columns().ColumnWidth(3));
}

TEST(NewList, UncheckAllAsksAboutHiddenPeople) {
    App app;
    app.Menu("Lists>New");
    // With nobody hidden there is no question. The Kitchen below leaves Ray and Wu shown and hides
    // three checked people, so Shown Only goes from 5 to 3.
    app.Press("UNCHECK_ALL");
    EXPECT_EQ(app.TakeCoachNotes(),
              (Notes{NOTE_COACH_NEWLIST_OPEN, NOTE_COACH_UNCHECK_ALL, NOTE_COACH_UNCHECK_ALL_DONE}));
    app.Press("CHECK_ALL");
    app.Choose(app.Get<TComboBox>(1), "Kitchen");
    for (const auto& [button, count] :
         {std::pair{"Cancel", "5 checked"}, {"Shown Only", "3 checked"}, {"Uncheck All", "0 checked"}}) {
        app.Press("UNCHECK_ALL");
        app.ExpectBox("hide 3 of the people", button);
        EXPECT_TRUE(app.Shows(count)) << button;
    }
    app.Press("Cancel");
}

TEST(ChoosePeople, OnePersonHasOneListUnderTheirId) {
    ListId chosen = 0;
    App app;
    const auto open = [&] { app.Run([&] { chosen = ChoosePeople(); }); };
    open();
    app.Keys("Down Enter");
    // The list of one person has that person's id, so choosing Lind again further down finds the
    // same list and adds no second one.
    EXPECT_EQ(chosen, App::kLind);
    EXPECT_EQ(app.TakeCoachNotes().size(), 3U);

    open();
    app.Click("Bo Li");
    app.Keys("Esc");
    EXPECT_EQ(chosen, kNoList);
    EXPECT_EQ(app.TakeCoachNotes(),
              (Notes{NOTE_COACH_CHOOSE_OPEN, NOTE_COACH_NEWLIST_CANCEL, NOTE_COACH_CHOOSE_CANCEL}));

    open();
    app.DoubleClick("Ada Lind");
    EXPECT_EQ(chosen, App::kLind);
    EXPECT_EQ(StoredLists(), Texts{"Ada Lind: Lind"});
    EXPECT_EQ(Store().FindPeopleList(chosen)->flags, tListInfoData::kOnePerson);
    EXPECT_EQ(FindDocumentWindow(WK_PEOLIST), nullptr);
}

TEST(ChoosePeople, APersonWhoseNameIsTakenIsChosenUnderATypedOne) {
    ListId chosen = 0;
    App app([] { AddPeopleList("Cy Ray", {}); });
    app.Run([&] { chosen = ChoosePeople(); });
    app.DoubleClick("Cy Ray");
    app.ExpectBox("already a people list", "Cancel");
    // After the refusal the typing goes to the name, and the list still gets Ray's id although it
    // is called something else.
    app.Type("The cook\n");
    EXPECT_EQ(chosen, App::kRay);
    EXPECT_EQ(StoredLists(), (Texts{"Cy Ray:", "The cook: Ray"}));
}

TEST(ChoosePeople, SeveralGetAWindowBehindAndLastUntilTheExit) {
    ListId chosen = 0;
    App app;
    app.Run([&] { chosen = ChoosePeople(); });
    app.Drag("Ivy Stone", "Di Wu");
    app.Press("OK");
    // Lists of several people have negative ids, which keeps them apart from the ids of persons.
    EXPECT_LT(chosen, 0);
    EXPECT_EQ(app.Title(), "Settings");
    EXPECT_EQ(FindDocumentWindow(WK_PEOLIST, WindowId::kUnused, chosen)->Title(), "Stone/Wu");
    app.Restart();
    EXPECT_EQ(StoredLists(), Texts{});
}

void AddTwoLists() {
    AddPeopleList("Days", {App::kLi, App::kRay});
    AddPeopleList("Nights", {App::kWu});
    // Sorts before the others, which makes Days entry 1 of StoredLists, not entry 0.
    AddPeopleList("A moment", {App::kWu}, 0);
}

TEST(ModifyList, StoresTheListThatIsLeftAndCancelDropsOnlyTheShownOne) {
    App app(AddTwoLists);
    app.Menu("Lists>Modify");
    EXPECT_EQ(app.Checked(), (Texts{"Bo Li", "Cy Ray"}));
    app.Choose(app.Get<TComboBox>(1), "Kitchen");
    app.Click("Di Wu");
    // Leaving Days stores it with Wu added, which the later Cancel does not take back.
    app.Choose("List Name", "Nights");
    EXPECT_EQ(app.Column().size(), 5U);
    EXPECT_TRUE(app.Shows("1 checked"));
    app.Press("Members Only");
    EXPECT_EQ(app.Column(), Texts{"Di Wu"});
    app.Choose("List Name", "Days");
    // Days gets its Kitchen selection back, so its member Bo Li is not among the rows.
    EXPECT_EQ(app.Column(), (Texts{"Cy Ray", "Di Wu"}));
    app.Click("Cy Ray");
    app.Press("Cancel");
    EXPECT_EQ(StoredLists(), (Texts{"A moment: Wu", "Days: Li Ray Wu", "Nights: Wu"}));

    app.Menu("Lists>Modify");
    app.Keys("Space Enter");
    EXPECT_EQ(StoredLists()[1], "Days: Ray Wu");
}

TEST(ModifyList, StaysOnAListThatCannotBeStored) {
    App app(AddTwoLists);
    app.Menu("Lists>Modify");
    app.Click("Bo Li");
    // Alters the stored record without the dialog knowing, so that the dialog's attempt to store
    // it fails.
    ChangeBehindTheBack<TDPeopleListInfo>(*FindPeopleListNamed("Days"));
    app.Choose("List Name", "Nights");
    app.ExpectBox("");
    EXPECT_EQ(app.ValueOf("List Name"), "Days");
    app.Press("OK");
    app.ExpectBox("");
    // The unchecked Bo Li is still pending after two failures; Cancel then drops the change.
    EXPECT_EQ(app.Checked(), Texts{"Cy Ray"});
    app.Press("Cancel");
    EXPECT_EQ(StoredLists()[1], "Days: Li Ray");
}

}  // namespace
}  // namespace hv::test
