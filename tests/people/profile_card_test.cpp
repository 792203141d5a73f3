/*
 * Drives the profile card of the People window with keys, clicks and menus, and compares what the
 * window shows and what the tables hold with fixed expectations. A test builds a Driver from a
 * scenario that fills the database, acts as a user would, answers message boxes through ExpectBox,
 * and reads back with helpers such as ValueOf and WeekRow. Order matters within a test, since the
 * focus, an open editor and the undo on offer carry over from step to step. Restart, AllRecords
 * and CountTableRecords bring stored data into the checks.
 */
#include "core/db/note_data.h"
#include "core/db/tables/tables.h"
#include "people/profile/left_hdr.h"
#include "people/profile/pers_hrs_cells.h"
#include "people/window/people_window.h"
#include "platform/kit/clipboard.h"
#include "reports/window/report_window.h"
#include "tests/people/people_scenario.h"
#include "ui/controls/button.h"
#include "ui/controls/date_string.h"

namespace hv::test {
namespace {

using enum TPersHrsCells::Column;
using testing::HasSubstr;

const auto kAdaLind = OnPeopleTab(PeopleTab::Profile, [] { AddPerson("Ada", "Lind"); });

void ClickCell(Driver& app, int row, int column) {
    const auto& cells = app.Get<TPersHrsCells>();
    app.Click(SpotOf(cells, cells.CellRect({row, column}).Centre()));
}

/// The cells of a row of the typical week, with a bar between them.
std::string WeekRow(const Driver& app, int row) {
    const auto& cells = app.Get<TPersHrsCells>();
    std::string text = cells.CellText({row, kDay});
    // Relies on the columns running on from kDay: availability from and to, start, end, three
    // breaks, hours. A blank cell keeps its bar, as in "Mon|None|None||||||0.00".
    for (int column = kAvailStart; column <= kHours; ++column) text += "|" + cells.CellText({row, column});
    return text;
}

/// What the grid has drawn in the cells of a row, with a bar between them.
std::string DrawnWeekRow(Driver& app, int row) {
    auto& cells = app.Get<TPersHrsCells>();
    cells.UpdateAll();
    std::string text;
    for (int column = kDay; column <= kHours; ++column) {
        const Rect box = cells.CellRect({row, column});
        std::string shown;
        // A text belongs to the cell that holds its centre. The loop goes on after a match, so the
        // last text listed for a cell counts.
        for (const kit::DrawnText& drawn : cells.Display().Texts())
            if (box.Contains(drawn.box.Centre())) shown = drawn.text;
        text += (column == kDay ? "" : "|") + shown;
    }
    return text;
}

TEST(ProfileCard, TakesANewPersonByKeyboardAlone) {
    Driver app(OnPeopleTab(PeopleTab::Profile, [] { AddCode(LBL_TITLE, "Waiter"); }));
    // The spaces before Lind have to go, and the initial gets its full stop.
    app.Type("Ada\tM\t  Lind\t");
    EXPECT_EQ(ShownName(app), "Ada M. Lind");
    EXPECT_FALSE(app.IsMenuEnabled("Edit>Can't Undo"));
    // The birthday takes month and day alone, so 2/29 must pass with no year to check it against.
    // The hire date's four-digit year comes back as 3/15/24.
    app.Type("1 Quay\tOslo\tVI\t0150\t555-0101\tE7\t3/15/2024\t2/29\t\t");
    app.Keys("Down Tab Tab Tab Tab Tab");
    app.Type("9\t1730\n");

    app.Keys("Ctrl+N");
    app.Type("Bo\t\tBerg\t");
    EXPECT_EQ(app.ValueOf("Job Title"), "Waiter");
    // Berg sorts before Lind, so the restarted card opens on Bo and one RIGHT reaches Ada.
    app.Restart();
    app.Click("RIGHT");
    for (const auto& [field, value] : {std::pair{"Last Name", "Lind"},
                                       {"Street", "1 Quay"},
                                       {"City", "Oslo"},
                                       {"State", "VI"},
                                       {"Zip", "0150"},
                                       {"Phone", "555-0101"},
                                       {"Company ID", "E7"},
                                       {"Hire Date", "3/15/24"},
                                       {"Birthday", "2/29"},
                                       {"Job Title", "Waiter"}})
        EXPECT_EQ(app.ValueOf(field), value);
    // 9 is read as 9:00 and 1730 as 17:30. The shift spans 8.50 hours and counts as 8.00, half an
    // hour being taken off.
    EXPECT_EQ(WeekRow(app, 0), "Mon|Any|Any|9:00|17:30|Auto|Auto|Auto|8.00");
}

// Until a new person has a free last name, the entries live on the card and not in the tables. A
// refused name must cost none of them, and they are stored together in the end.
TEST(ProfileCard, KeepsWhatWasEnteredBeforeTheLastName) {
    Driver app(kAdaLind);
    app.Click("NEW_PERSON");
    app.Type("Ada");
    app.Fill("Phone", "555");
    ClickCell(app, 1, kStart);
    // The 12 is still in the cell's editor when RIGHT is clicked, and has to be taken along.
    app.Type("8\t12");
    app.Click("RIGHT");
    app.ExpectBox("without a last name");
    // No click is needed, because the box leaves the focus in the last name. Names clash whatever
    // their case, so lind meets the stored Lind.
    app.Type("lind\t");
    app.ExpectBox("already a person");
    EXPECT_EQ(CountTableRecords(DB_PERSHRS), kDaysPerWeek);

    app.Run([] { kit::SetClipboardText("Berg"); });
    app.Keys("Ctrl+V Tab");
    app.Restart();
    EXPECT_EQ(ShownName(app), "Ada Berg");
    EXPECT_EQ(app.ValueOf("Phone"), "555");
    EXPECT_EQ(WeekRow(app, 1), "Tue|Any|Any|8:00|12:00|Auto|None|None|4.00");
}

TEST(ProfileCard, AsksBeforeItDropsANewPersonWithEntries) {
    Driver app(kAdaLind);
    app.Fill("Street", "13 Linden Avenue\t");
    app.Keys("Ctrl+N");
    // Nothing is entered yet, so RIGHT leaves this new person without a question. Its untouched
    // week is what the grid must show again after Discard.
    const std::string blankWeek = WeekRow(app, 0);
    app.Click("RIGHT");
    EXPECT_EQ(ShownName(app), "Ada Lind");

    // Discard goes on with the New Person asked for, and the next letters are the new person's.
    app.Keys("Ctrl+N");
    ClickCell(app, 0, kAvailStart);
    app.Type("n");
    app.Fill("Street", "2 Mill Lane");
    app.Keys("Ctrl+N");
    app.ExpectBox("without a last name", "Discard");
    app.Type("Wk");
    EXPECT_EQ(app.ValueOf("First Name"), "Wk");
    EXPECT_EQ(app.ValueOf("Street"), "");
    EXPECT_EQ(WeekRow(app, 0), blankWeek);
    app.Click("NEW_PERSON");
    app.ExpectBox("without a last name", "Discard");
    app.Type("Bo");
    EXPECT_EQ(app.ValueOf("First Name"), "Bo");
    app.Click("RIGHT");
    app.ExpectBox("without a last name", "Discard");
    EXPECT_EQ(ShownName(app), "Ada Lind");
    EXPECT_EQ(app.ValueOf("Street"), "13 Linden Avenue");
    EXPECT_EQ(CountTableRecords(DB_NAME), 1);
}

TEST(ProfileCard, GoesOnAfterDiscardWithWhatTheUserLeftFor) {
    // In name order: Berg, Lind, Stone. The new person is dropped, and the window goes to the first.
    Driver app(OnPeopleTab(PeopleTab::Profile, [] {
        AddPerson("Ada", "Lind");
        AddPerson("Bo", "Berg");
        AddPerson("Ivy", "Stone");
    }));
    // Pairs a way of leaving with a check that it was carried out after Discard. RIGHT ends on Ada
    // Lind, because it counts from Bo Berg, the first; RIGHT_END ends on Ivy Stone.
    const std::vector<std::pair<std::function<void()>, std::function<bool()>>> leaves{
        {[&] { app.Press("Attendance"); }, [&] { return app.Shows("Attendance History"); }},
        {[&] { app.Click("RIGHT"); }, [&] { return ShownName(app) == "Ada Lind"; }},
        {[&] { app.Click("RIGHT_END"); }, [&] { return ShownName(app) == "Ivy Stone"; }},
        {[&] { app.Menu("Window>3 Scheduler"); }, [&] { return app.Title() == "Scheduler"; }},
    };
    for (const auto& [leave, happened] : leaves) {
        app.Menu("Window>2 People");
        app.Keys("Ctrl+N");
        app.Type("Wk");
        leave();
        app.ExpectBox("without a last name", "Discard");
        EXPECT_TRUE(happened());
        EXPECT_EQ(app.Box(), "");
    }
    EXPECT_EQ(CountTableRecords(DB_NAME), 3);
}

TEST(ProfileCard, TheBoxesOfADiscardedNewPersonShowNothingToUndo) {
    // The People window alone: closing it ends the program, whose question comes before an idle turn. Tab
    // takes the first name, which Undo then offers until the person is discarded.
    Driver app(OnPeopleTab(PeopleTab::Profile));
    // Finds the button by its command, not by its place among the buttons. The loop has no limit
    // of its own and counts on an Undo button being there.
    const auto undoButton = [&app]() -> const TButton& {
        for (int index = 0;; ++index)
            if (const auto& button = app.Get<TButton>(index); button.Command() == CMD_UNDO) return button;
    };
    app.Keys("Ctrl+N");
    app.Type("Ann\t");
    // Undo has to be on offer here, or finding it off later would prove nothing.
    ASSERT_TRUE(undoButton().IsEnabled());
    app.Run([&] { send::Close(app.Get<TPeopleWindow>()); });
    app.ExpectBox("without a last name", "Discard");
    EXPECT_THAT(app.Box(), HasSubstr("Do you want to end"));
    EXPECT_FALSE(undoButton().IsEnabled());
    app.ExpectBox("Do you want to end", "Cancel");
    EXPECT_FALSE(undoButton().IsEnabled());
    EXPECT_FALSE(app.IsMenuEnabled("Edit>Can't Undo"));
}

TEST(ProfileCard, AsksAboutANewPersonOnlyWhenItIsLeft) {
    Driver app(kAdaLind);
    app.Keys("Ctrl+N");
    app.Type("Alice");
    // Pulling down a menu, pressing Enter and undoing all stay on the card, so none of them may
    // raise the question.
    for (const char* pullDown : {"Edit", "Help", "Window", "People"}) {
        app.MenuItems(pullDown);
        EXPECT_EQ(app.Box(), "") << pullDown;
    }
    app.Keys("Enter");
    EXPECT_EQ(app.Box(), "");
    app.Click("UNDO");
    EXPECT_EQ(app.Box(), "");
    app.Fill("First Name", "Alice");

    // Whatever leaves the card, the person or the window asks, menu commands too, as they act.
    for (const std::function<void()>& leave : std::vector<std::function<void()>>{
             [&] { app.Menu("People>New Person"); },
             [&] { app.Menu("Window>3 Scheduler"); },
             [&] { app.Menu("File>Close"); },
             [&] { app.Click("RIGHT"); },
         }) {
        // Nothing is discarded here, so the same unfinished person meets all four ways of leaving
        // in turn.
        leave();
        app.ExpectBox("without a last name");
        EXPECT_TRUE(app.Get<TLeftHdr>().LastName().HasFocus());
    }
    EXPECT_EQ(app.ValueOf("First Name"), "Alice");
    EXPECT_EQ(app.Title(), "People");
}

TEST(ProfileCard, RefusesAnInvalidEntryAndLosesNothingElse) {
    Driver app(OnPeopleTab(PeopleTab::Profile, [] {
        AddPerson("Ada", "Lind");
        AddPerson("Ada", "Stone");
    }));
    app.Fill("Hire Date", "1/2/03\t");
    // The first date was taken with Tab and is the value to fall back on. This one, with month 13
    // and day 45, is still in its field when RIGHT tries to leave.
    app.Fill("Hire Date", "13/45/99");
    app.Click("RIGHT");
    app.ExpectBox("date");
    EXPECT_TRUE(app.Get<TDateString>().HasFocus());
    EXPECT_EQ(app.ValueOf("Hire Date"), "1/2/03");

    app.Fill("Last Name", " \t");
    app.ExpectBox("without a last name");
    EXPECT_TRUE(app.Get<TLeftHdr>().LastName().HasFocus());
    app.Fill("Last Name", "STONE\t");
    app.ExpectBox("already a person");
    EXPECT_EQ(app.ValueOf("Last Name"), "Lind");
    EXPECT_EQ(ShownName(app), "Ada Lind");
}

TEST(ProfileCard, PutsBackAChangeThatCannotBeStored) {
    Driver app(OnPeopleTab(PeopleTab::Profile, [] {
        AddPerson("Ada", "Lind");
        AddPerson("Ivy", "Stone");
        AddCode(LBL_TITLE, "Waiter");
    }));
    // Stores the first name record again behind the card's back, with the values it already had.
    // That alone makes the card's own writes fail, as the two boxes below show.
    app.Run([] { TOpen<TDName>().Rewrite(AllRecords<TDName>().front()); });
    app.Fill("First Name", "Eva");
    app.Click("RIGHT");
    app.ExpectBox("could not be saved");
    EXPECT_EQ(app.ValueOf("First Name"), "Ada");
    app.Choose("Job Title", "Waiter");
    app.ExpectBox("could not be saved");
    EXPECT_EQ(app.ValueOf("Job Title"), "Untitled");
}

TEST(ProfileCard, UndoesTheLastChangeOfThePersonShown) {
    Driver app(OnPeopleTab(PeopleTab::Profile, [] {
        AddPerson("Ada", "Lind");
        AddPerson("Ivy", "Stone");
    }));
    for (const char* field : {"First Name", "City"}) {
        const std::string before = app.ValueOf(field);
        app.Fill(field, "Other");
        app.Keys("Ctrl+Z");
        EXPECT_EQ(app.ValueOf(field), before);
    }
    app.Fill("City", "Oslo");
    app.Click("RIGHT");
    // Leaving Ada stored the new city, and the card now shows Ivy. The undo belonged to Ada, so
    // none is on offer.
    EXPECT_FALSE(app.IsMenuEnabled("Edit>Can't Undo"));
    EXPECT_EQ(AllRecords<TDPersInfo>().front().city, "Oslo");
}

TEST(ProfileCard, WritesNothingWhenLeftUnchanged) {
    // The Birthday field shows no year, so a stored year other than the usual one must survive it.
    const TDateTime birthday = TDateTime::FromDate(10, 11, 1997);
    Driver app(OnPeopleTab(PeopleTab::Profile, [&] {
        tPersInfoData info{.personId = AddPerson("Ada", "Lind"), .birthDate = birthday};
        TOpen<TDPersInfo>().Rewrite(info);
    }));
    EXPECT_EQ(app.ValueOf("Birthday"), "10/11");
    const tPersInfoData before = AllRecords<TDPersInfo>().front();
    app.Click("REPORTS");
    app.Run([&] { send::Close(app.Get<TReportWindow>()); });
    EXPECT_EQ(app.Title(), "People");
    EXPECT_FALSE(app.IsEnabled("UNDO"));
    EXPECT_FALSE(app.IsMenuEnabled("Edit>Can't Undo"));
    // Compares the whole record, so a year lost on the way through the field's 10/11 would show.
    EXPECT_EQ(AllRecords<TDPersInfo>().front(), before);

    app.Fill("Birthday", "10/12\t");
    // A typed birthday gets the year 1980, a leap year, so 2/29 is a date in it too.
    EXPECT_EQ(AllRecords<TDPersInfo>().front().birthDate, TDateTime::FromDate(10, 12, 1980));
}

TEST(ProfileCard, GivesAPersonTheFirstTitleWhenTheirsIsRemoved) {
    Driver app(OnPeopleTab(PeopleTab::Profile,
                           [] { AddPerson("Ada", "Lind", {.title = AddCode(LBL_TITLE, "Cook")}); }));
    app.Run([] {
        // Copies the label, so the note does not lean on the list's own entry. The test leaves the
        // list as it is: the note alone has to move Ada to title 0.
        const tLabelData cook = *Store().LabelList(LBL_TITLE).Front();
        BroadcastChange(NOTE_CODE_REMOVED, tCodeNote{LBL_TITLE, cook}, NoteMode::Immediate);
    });
    EXPECT_EQ(app.ValueOf("Job Title"), "Untitled");
    EXPECT_EQ(AllRecords<TDName>().front().title, 0);
}

TEST(TypicalWeek, IsTypedCheckedAndAddedUp) {
    Driver app(kAdaLind);
    ClickCell(app, 0, kAvailStart);
    // Availability 7 to 20, shift 8 to 18, then three breaks. Ten hours less half an hour give
    // 9.50, and the 1.50 above 8.00 is overtime.
    app.Type("7\t20\t8\t18\t10\t12\t1430\n");
    EXPECT_EQ(WeekRow(app, 0), "Mon|7:00|20:00|8:00|18:00|10:00|12:00|14:30|9.50");
    EXPECT_TRUE(app.Shows("Overtime     1.50      Total     9.50"));

    ClickCell(app, 0, kEnd);
    app.Type("noon?\t");
    app.ExpectBox("time");
    // The refused text leaves the editor open, so 12 goes into the same cell. The 10:00 break lies
    // inside the shortened shift and stays; those at 12:00 and 14:30 become None, and one undo
    // brings them back with the end.
    app.Type("12\n");
    EXPECT_EQ(WeekRow(app, 0), "Mon|7:00|20:00|8:00|12:00|10:00|None|None|4.00");
    app.Keys("Ctrl+Z");
    EXPECT_EQ(WeekRow(app, 0), "Mon|7:00|20:00|8:00|18:00|10:00|12:00|14:30|9.50");

    ClickCell(app, 0, kAvailEnd);
    // One n makes the whole day unavailable: both availability cells read None, shift and breaks
    // go blank, and the start no longer opens an editor.
    app.Type("n\n");
    EXPECT_EQ(WeekRow(app, 0), "Mon|None|None||||||0.00");
    ClickCell(app, 0, kStart);
    EXPECT_FALSE(app.Get<TPersHrsCells>().IsEditing());
}

TEST(TypicalWeek, ShowsTheStoredRowAgainAfterEveryUndo) {
    Driver app(kAdaLind);
    ClickCell(app, 0, kStart);
    app.Type("14\t19\n");
    const std::string stored = "Mon|Any|Any|14:00|19:00|Auto|Auto|None|4.50";
    ASSERT_EQ(DrawnWeekRow(app, 0), stored);

    // A field taken with Tab, or one still in the editor: its undo gives back the stored start, and the
    // breaks and hours that were worked out from the typed one must go with it.
    const std::function<void()> undos[] = {[&] { app.Keys("Ctrl+Z"); }, [&] { app.Menu("Edit>Undo Typing"); },
                                           [&] { app.Click("UNDO"); }};
    // With the Tab, 12 is already taken and the editor has moved on; without it, 11 is still being
    // typed. Each is undone in three ways.
    for (const char* typed : {"12\t", "11"}) {
        for (std::size_t way = 0; way < std::size(undos); ++way) {
            ClickCell(app, 0, kStart);
            app.Type(typed);
            undos[way]();
            EXPECT_EQ(DrawnWeekRow(app, 0), stored) << typed << ", undo " << way;
            app.Keys("Enter");
        }
    }
    EXPECT_EQ(WeekRow(app, 0), stored);
}

TEST(TypicalWeek, GetsFurtherRowsThatCanBePastedAndDeleted) {
    Driver app(kAdaLind);
    ClickCell(app, 0, kAvailStart);
    app.Type("6\t22\t7\t11");
    app.Menu("People>Add Shift");
    // Monday, the day of the current cell, gets a second row as well as Wednesday. The rows are
    // then 0 and 1 for Monday, 2 for Tuesday, 3 and 4 for Wednesday.
    app.Press("Wednesday");
    app.Press("OK");
    EXPECT_EQ(WeekRow(app, 1), "-2-|6:00|22:00|Off|Off||||0.00");
    EXPECT_EQ(WeekRow(app, 4), "-2-|Any|Any|Off|Off||||0.00");

    ClickCell(app, 1, kStart);
    // 10 to 15 runs into the 7 to 11 of Monday's first row, and Cancel puts the second row back as
    // it was.
    app.Type("10\t15\n");
    app.ExpectBox("overlap", "Cancel");
    EXPECT_EQ(WeekRow(app, 1), "-2-|6:00|22:00|Off|Off||||0.00");

    ClickCell(app, 0, kDay);
    // On the day cell, Copy takes the whole row. Two steps down is Tuesday, which receives the
    // times but keeps its own day name.
    app.Keys("Ctrl+C Down Down Ctrl+V");
    EXPECT_EQ(WeekRow(app, 2), "Tue|6:00|22:00|7:00|11:00|Auto|None|None|4.00");
    EXPECT_FALSE(app.IsMenuEnabled("Edit>Delete"));
    ClickCell(app, 1, kDay);
    app.Menu("Edit>Delete");
    // One row for each day and the two added, less the one deleted.
    EXPECT_EQ(CountTableRecords(DB_PERSHRS), kDaysPerWeek + 1);

    app.Click(app.Get<TLeftHdr>().FirstName());
    EXPECT_FALSE(app.IsMenuEnabled("Edit>Copy"));
}

}  // namespace
}  // namespace hv::test
