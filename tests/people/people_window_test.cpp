/*
 * Tests the People window: stepping through people, work groups, menus, deleting, finding and the
 * notes card. OnPeopleTab seeds the database and then sets the window and tab to start with, so a
 * test begins on the first person in name order. What the window remembers is read from
 * Config().state.people, and saved notes are read from their table.
 */
#include "people/window/people_window.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>

#include "core/db/tables/tables.h"
#include "people/history/hist_cal_cells.h"
#include "people/notes/text_object.h"
#include "tests/people/people_scenario.h"

namespace hv::test {
namespace {

/// In name order: Berg, Dahl (both of the Kitchen), Lind and Stone. Nobody works at the Bar.
void AddStaff() {
    // The people are added in another order than their names have, so a test can tell sorting by
    // name from sorting by id.
    const CodeId kitchen = AddCode(LBL_GROUP, "Kitchen");
    AddCode(LBL_GROUP, "Bar");
    AddNotes(AddPerson("Ada", "Lind"), "Drives the forklift.");
    AddPerson("Bo", "Berg", {.group = kitchen});
    AddNotes(AddPerson("Ivy", "Stone"), "First aid.\r\nForklift licence.");
    AddPerson("Eva", "Dahl", {.group = kitchen});
}

std::string SelectedNotes(const Driver& app) {
    const auto& field = app.Get<TTextObject>();
    // The end of the selection is exclusive: "fork" in "Drives the forklift." runs from 11 to 15,
    // which gives 4 letters. Without a selection the result is empty.
    return field.Text().substr(field.Selection().start, field.Selection().end - field.Selection().start);
}

TEST(PeopleWindow, StepsThroughAWorkGroupAndRemembersWhereItWas) {
    Driver app(OnPeopleTab(PeopleTab::Profile, AddStaff));
    EXPECT_EQ(ShownName(app), "Bo Berg");
    EXPECT_FALSE(app.IsEnabled("LEFT"));
    app.Click("RIGHT_END");
    EXPECT_FALSE(app.IsEnabled("RIGHT"));
    app.Click("LEFT");
    EXPECT_EQ(app.ValueOf("Last Name"), "Lind");

    app.Press("Attendance");
    // Nobody is in this group, so the window has no person: the fields are empty, and the commands
    // that need somebody are disabled or answered with a box.
    app.Choose("All", "Bar");
    EXPECT_EQ(app.ValueOf("Last Name"), "");
    EXPECT_FALSE(app.IsEnabled("RIGHT_END"));
    EXPECT_FALSE(app.IsMenuEnabled("People>Delete Person"));
    app.Press("Time Away");
    app.ExpectBox("Type a last name");

    app.Choose("Bar", "Kitchen");
    app.Press("Time Away");
    EXPECT_FALSE(app.IsMenuEnabled("People>Add Shift"));
    // The Kitchen has Berg and Dahl, so one step reaches its end, although Lind and Stone follow
    // in the full order.
    app.Click("RIGHT");
    EXPECT_FALSE(app.IsEnabled("RIGHT"));
    app.Restart();
    // Person, group and tab come back together after the restart.
    EXPECT_EQ(ShownName(app), "Eva Dahl");
    EXPECT_TRUE(app.Shows("Kitchen") && app.Shows("Time Away History"));
    EXPECT_EQ(app.Get<TPeopleWindow>().HelpContext(), 603);
}

TEST(PeopleWindow, ShowsOnlyTheNamesWhileNextIsHeld) {
    Driver app(OnPeopleTab(PeopleTab::Profile, AddStaff));
    app.MouseDown("RIGHT");
    // The button repeats while it is held, so the wait lasts until the last name is reached. The
    // fields stay on Berg until the button is let go, which saves loading the people passed on the
    // way.
    EXPECT_TRUE(app.WaitUntil([&] { return ShownName(app) == "Ivy Stone"; }));
    EXPECT_EQ(app.ValueOf("Last Name"), "Berg");
    app.MouseUp("RIGHT");
    EXPECT_EQ(app.ValueOf("Last Name"), "Stone");
}

// The window system may give the focus to a pull-down after it has closed, and give it back only later.
TEST(PeopleWindow, KeysTypedThroughMenusArriveWhileTheFocusVisitsAClosedPullDown) {
    Driver app(OnPeopleTab(PeopleTab::Profile, AddStaff));
    app.Fill("Last Name", "L");
    QWidget* frame = QApplication::activeWindow();
    ASSERT_TRUE(frame && frame->findChild<QMenuBar*>());
    QMenu* file = frame->findChild<QMenuBar*>()->actions().front()->menu();
    // Makes the closed pull-down the active window, as the window system may do, and returns to
    // the frame only if asked.
    const auto visitClosedPullDown = [&](bool andBack) {
        app.Run([&] {
            QApplication::setActiveWindow(file);
            if (andBack) QApplication::setActiveWindow(frame);
        });
    };

    app.Keys("Alt Down Esc Esc");
    visitClosedPullDown(false);
    // The focus is still with the closed pull-down, yet these keys must reach the menu bar and the
    // "a" the name field.
    app.Keys("Alt+W 2");
    app.Type("a");
    app.Keys("Alt");
    // This time the visit comes between Alt and the arrow keys, and must not end the menu that Alt
    // started.
    visitClosedPullDown(true);
    app.Keys("Left Left Down Down Enter");
    app.Type("b");
    // A letter that got lost or went elsewhere would be missing here: L was filled in, a and b
    // were typed after the two trips through the menus.
    EXPECT_EQ(app.ValueOf("Last Name"), "Lab");
}

TEST(PeopleWindow, FollowsAPersonToTheirNewPlaceAndGroup) {
    Driver app(OnPeopleTab(PeopleTab::Profile, AddStaff));
    app.Choose("All", "Kitchen");
    // The tab leaves the field and so stores the name. Nyberg sorts after Dahl, which makes the
    // person the last of the Kitchen.
    app.Fill("Last Name", "Nyberg\t");
    EXPECT_FALSE(app.IsEnabled("RIGHT"));
    // Two controls read "Kitchen"; index 1 is the person's own group, not the window's choice,
    // which has to follow it.
    app.Choose(app.Find("Kitchen", 1), "Untitled");
    EXPECT_EQ(Config().state.people.group, 0);
    // Without a group there are now Lind, Nyberg and Stone, so there is somebody to the right.
    EXPECT_TRUE(app.IsEnabled("RIGHT"));
    app.Keys("Ctrl+Z");
    EXPECT_EQ(Store().CodeName(LBL_GROUP, Config().state.people.group), "Kitchen");
    app.Click("LEFT");
    EXPECT_EQ(ShownName(app), "Eva Dahl");
}

TEST(PeopleWindow, DeletesAPersonAndMovesToTheirNeighbour) {
    Driver app(OnPeopleTab(PeopleTab::NotesAndLists, [] {
        for (const char* name : {"Berg", "Dahl", "Lind"}) {
            const PersonId person = AddPerson("Ada", name);
            AddNotes(person, name);
            AddShift(person, At(kMonday, 9), At(kMonday, 17));
            AddHistory(DB_VACATION, person, kMonday + 1);
        }
    }));
    app.Click("RIGHT");
    app.Menu("People>Delete Person");
    // Cancel keeps the person, as the loop below finds Ada Dahl still there.
    app.ExpectBox("Ada Dahl", "Cancel");
    // The window moves to the next person, or to the one before when the last is deleted: Dahl
    // leads to Lind, Lind back to Berg. After Berg nobody is left.
    for (const auto& [deleted, next] :
         {std::pair{"Ada Dahl", "Ada Lind"}, {"Ada Lind", "Ada Berg"}, {"Ada Berg", ""}}) {
        app.Menu("People>Delete Person");
        app.ExpectBox(deleted);
        EXPECT_EQ(ShownName(app), next);
        EXPECT_FALSE(app.IsMenuEnabled("Edit>Can't Undo"));
    }
    EXPECT_EQ(app.ValueOf("Last Name"), "");
    // Deleting a person takes along the notes, shifts and time away that the seed gave them, so
    // the tables end up empty.
    for (const TableKind table : {DB_NAME, DB_NOTES, DB_SHIFT, DB_VACATION, DB_PERSHRS})
        EXPECT_EQ(CountTableRecords(table), 0) << table;
}

TEST(PeopleWindow, ShowsEverybodyWhenItsWorkGroupIsGone) {
    Driver app(OnPeopleTab(PeopleTab::Profile, [] {
        AddStaff();
        // Neither id belongs to anything in the seed, so the window falls back on everybody and
        // the first name. Replacing the whole struct does not lose the tab, which OnPeopleTab sets
        // after the seed has run.
        Config().state.people = {.person = 77, .group = 55};
    }));
    EXPECT_EQ(ShownName(app), "Bo Berg");
    app.Choose("All", "Bar");
    app.Menu("Window>1 Settings");
    app.Press("Work Groups");
    app.Press("Delete");
    app.Menu("Window>2 People");
    EXPECT_EQ(ShownName(app), "Bo Berg");
    // The window was on Bar when that group was deleted, so it must drop the group and show
    // everybody again.
    EXPECT_EQ(Config().state.people.group, kNoCode);
    EXPECT_FALSE(app.Shows("Bar"));
}

TEST(PeopleWindow, LaysItsCalendarOutAnewWhenTheWeekStartsOnAnotherDay) {
    Driver app(OnPeopleTab(PeopleTab::TimeAway, AddStaff));
    app.Menu("Window>1 Settings");
    app.Choose("Monday", "Sunday");
    app.ExpectBox("begin on Sunday", "Proceed");
    app.Menu("Window>2 People");
    // Weekday 0 is Sunday here. The calendar existed before the setting changed, so its first row
    // has to be worked out again.
    EXPECT_EQ(TDateTime(app.Get<THistCalCells>().Span().Row(0).weekStart, 0).WeekDay(), 0);
    EXPECT_TRUE(app.IsEnabled("Add"));
}

TEST(FindPeople, FindsOnePersonAfterAnotherInAllGroups) {
    Driver app(OnPeopleTab(PeopleTab::Profile, AddStaff));
    EXPECT_FALSE(app.IsMenuEnabled("Edit>Find Again"));
    // Lind and Stone are outside the Kitchen, so finding them shows that the search is not limited
    // to the chosen group.
    app.Choose("All", "Kitchen");
    app.Keys("Ctrl+I");
    app.Type("fork\n");
    // The first search looks at names. The dialog stays open after the box, with its text, so just
    // the place to search is changed.
    app.ExpectBox("Nobody matches");
    app.Choose("Search In", "Notes");
    app.Press("Find");
    EXPECT_EQ(ShownName(app), "Ada Lind");
    EXPECT_EQ(SelectedNotes(app), "fork");
    app.Keys("Ctrl+G");
    EXPECT_EQ(ShownName(app), "Ivy Stone");
    // Case is ignored, and the selection is the text as it stands in the notes.
    EXPECT_EQ(SelectedNotes(app), "Fork");
    app.Keys("Ctrl+G");
    // The search stops after the last match and does not start again at Lind.
    app.ExpectBox("Nobody else");

    app.Restart();
    app.Keys("Ctrl+I");
    EXPECT_EQ(app.ValueOf("Search For"), "fork");
    EXPECT_EQ(app.ValueOf("Search In"), "Notes");
}

TEST(FindPeople, OpensThePeopleWindowOnTheProfileOfAName) {
    Driver app([] {
        AddStaff();
        Config().state.lastMainWindow = WK_SCHED;
        Config().state.people = {.group = 0, .tab = PeopleTab::TimeAway};
    });
    app.Menu("Edit>Find People");
    app.Type("DA\n");
    EXPECT_EQ(app.ValueOf("Last Name"), "Dahl");
    // Dahl is not in the group the window was set to, so the window changes to hers.
    EXPECT_EQ(Store().CodeName(LBL_GROUP, Config().state.people.group), "Kitchen");
}

TEST(NotesCard, SavesNotesWhenTheyAreLeftAndTicksLists) {
    Driver app(OnPeopleTab(PeopleTab::NotesAndLists, [] {
        AddStaff();
        AddPeopleList("Weekend", {});
    }));
    app.Type("Keys\nSafe");
    app.Keys("Ctrl+A Ctrl+X");
    EXPECT_EQ(app.Get<TTextObject>().Text(), "");
    // Undo brings the cut text back, and it is this text that is expected among the saved notes.
    app.Keys("Ctrl+Z");
    app.Click("Weekend");
    EXPECT_TRUE(Store().peopleLists.Front()->members.Contains(Config().state.people.person));

    app.Click("RIGHT_END");
    // Emptied notes lose their record: Stone has none among the two found at the end.
    app.Keys("Ctrl+A Delete");
    app.Click("LEFT");
    app.Click(app.Get<TTextObject>());
    app.Type(" Well.");
    // Closing the window saves the text being edited. The records are read before the question
    // about ending is answered, so the saving does not depend on that answer.
    app.Run([&] { send::Close(app.Get<TPeopleWindow>()); });
    Texts notes;
    for (const TNotesData& record : AllRecords<TDNotes>()) notes.push_back(record.text);
    EXPECT_EQ(notes, (Texts{"Drives the forklift. Well.", "Keys\nSafe"}));
    app.ExpectBox("Do you want to end", "Cancel");
}

TEST(NotesCard, RefusesALetterThatCannotBeStoredAndStoresOnlyWhatItShows) {
    Driver app(OnPeopleTab(PeopleTab::NotesAndLists, AddStaff));
    const auto& field = app.Get<TTextObject>();
    const auto paste = [&](const char* utf8) {
        app.Run([=] { QApplication::clipboard()->setText(QString::fromUtf8(utf8)); });
        app.Keys("Ctrl+V");
    };
    app.Type("Met ");
    app.Run([] { send::Type("Ł"); });
    EXPECT_THAT(field.Note(), testing::StartsWith("\"Ł\" cannot be stored"));
    // One letter that cannot be stored refuses the whole paste, so "ukasz" is not added either.
    paste("Łukasz");
    EXPECT_EQ(field.Text(), "Met ");
    EXPECT_THAT(field.Note(), testing::StartsWith("Nothing was pasted: \"Ł\""));
    // An e followed by a combining accent is joined into the single letter é, which is kept as the
    // one byte E9.
    paste("Jose\u0301");
    EXPECT_EQ(field.Text(), "Met Jos\xE9");

    app.Click("RIGHT");
    Texts notes;
    for (const TNotesData& record : AllRecords<TDNotes>()) notes.push_back(record.text);
    EXPECT_THAT(notes, testing::Contains("Met Jos\xE9"));
    // The notes of Lind and Stone and the new ones of Berg: refused text has left no record of its
    // own.
    EXPECT_EQ(notes.size(), 3U);
}

}  // namespace
}  // namespace hv::test
