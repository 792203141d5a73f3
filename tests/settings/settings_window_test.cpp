/*
 * Works through the settings window as a user would and checks the controls, the stored codes and
 * limits, and the configuration, often after a restart. The first tests cover naming and the code
 * lists, the next the general, break and grid cards, and the last the limits panes. An entry is
 * generally committed by leaving its field, pane or card, so many tests press another control just
 * to bring that about. Open schedulers are watched as well, since some settings change them at
 * once and others close them.
 */
#include "settings/settings_window.h"

#include <gmock/gmock.h>

#include "core/db/store.h"
#include "core/services/memory_guard.h"
#include "scheduling/scheduler/sched_super.h"
#include "settings/codes/label_table.h"
#include "settings/codes/label_window.h"
#include "settings/limits/breaks_limits_window.h"
#include "settings/limits/hours_limits_window.h"
#include "shell/hv_frame.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/driver.h"
#include "ui/controls/check_button.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/hrs_mins_control.h"
#include "ui/controls/radio.h"
#include "ui/controls/string_field.h"
#include "ui/grid/ed_string.h"

namespace hv::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Copies the names in the list's own order, so a test can keep them and compare after the list has
// changed.
std::vector<std::string> Names(LabelKind kind) {
    std::vector<std::string> names;
    for (const tLabelData& label : Store().LabelList(kind)) names.push_back(label.name.Str());
    return names;
}

bool IsChecked(const Driver& app, std::string_view radio) {
    // Returns only at a match, so the text must be that of a radio button in the window.
    for (int index = 0;; ++index)
        if (const auto& button = app.Get<TRadio>(index); button.Text() == radio) return button.IsChecked();
}

void AddAdaWithAShift() {
    AddShift(AddPerson("Ada", "Lind"), At(kMonday, 14), At(kMonday, 23));
    // The shift ends at 23:00 and the view is centred on 18:00, so an open scheduler has a text
    // that tells the 24-hour clock from the 12-hour one.
    Config().state.sched.centreTime = At(kMonday, 18);
}

TEST(NewCodeName, CountsOnFromTheHighestUntitled) {
    // The highest number after "Untitled" is raised by one, and text behind the number is ignored:
    // "Untitled10 old" leads to 11. A lower-case entry doesn't count towards the highest but still
    // blocks its own name, so "untitled2" pushes the result from 2 to 3. A number too long to read
    // is passed over, which leaves 4 as the highest and gives 5.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"Cook"}, "Untitled"},
        {{"Untitled"}, "Untitled2"},
        {{"Untitled", "Untitled3", "Untitled10 old"}, "Untitled11"},
        {{"untitled5"}, "Untitled"},
        {{"Untitled", "untitled2"}, "Untitled3"},
        {{"Untitled4", "Untitled99999999999999999999"}, "Untitled5"},
    };
    for (const auto& [names, expected] : cases) {
        TLabelList list;
        for (const char* name : names) {
            tLabelData label;
            // Codes must differ within a list, so each label takes the first free one before it is
            // inserted.
            label.code = list.FirstFreeCode();
            label.name = name;
            list.Insert(label);
        }
        EXPECT_EQ(NewCodeName(list), expected);
    }
}

TEST(SettingsWindow, ANewUserSetsUpAndFindsItAllAgain) {
    Driver app;
    ASSERT_EQ(app.Title(), "Settings");
    // The first job title is already open for typing, so a new user can start without a click.
    app.Type("Waiter\n");
    app.Press("Add");
    app.Click("Untitled");
    // The spaces around the name are dropped when it is stored, and pressing another list is
    // enough to store it.
    app.Type("  Cook ");
    app.Press("Work Groups");
    app.Press("Add");
    app.Choose("Monday", "Sunday");
    app.ExpectBox("begin on Sunday", "Proceed");
    app.Press("12-hour");
    app.Press("End Day");
    app.ExpectBox("count on its End Day", "Proceed");
    app.Press("Automatic Breaks");
    app.Press("Place only missing breaks");
    app.Press("Never place breaks");
    EXPECT_EQ(app.Get<TSettingsWindow>().HelpContext(), 6);

    app.Restart();
    // The window reopens on the card that was last in use, so these buttons are there without
    // choosing it again.
    EXPECT_TRUE(IsChecked(app, "Never place breaks"));
    EXPECT_EQ(Config().prefs.autoBreakOnCommand, AutoBreakMode::OnlyEmpty);
    EXPECT_EQ(Config().prefs.autoBreakOnChange, AutoBreakMode::Never);
    app.Press("General");
    app.Fill(app.Get<TString>(), "Harbour Inn");
    // The field still has the focus here, so closing has to store its text as well.
    app.Restart();
    for (const char* text : {"Harbour Inn", "Sunday", "Untitled"}) EXPECT_TRUE(app.Shows(text)) << text;
    for (const char* radio : {"12-hour", "End Day", "Work Groups"})
        EXPECT_TRUE(IsChecked(app, radio)) << radio;
    // Cook was added last and comes first, so the list is kept by name.
    EXPECT_THAT(Names(LBL_TITLE), ElementsAre("Cook", "Waiter"));
}

TEST(SettingsWindow, AClickOnAnEntryAndTypingStoresJustTheTypedName) {
    // The card opens the first entry for typing at every start; Add and a click open the others.
    Driver app;
    const auto at = [&app](bool pastTheText) {
        // Asked for on each call, because after a restart or a change of row the editor is another
        // object.
        const auto& editor = app.Get<TEdString>();
        return SpotOf(editor, {pastTheText ? editor.Width() - 3 : 2, editor.Height() / 2});
    };
    app.Click("Untitled");
    app.Type("Barista\n");
    EXPECT_THAT(Names(LBL_TITLE), ElementsAre("Barista"));

    app.Restart();
    ASSERT_TRUE(app.Get<TLabelCells>().IsEditingRow(0));
    // The first click on the waiting editor selects its text, so "Cook" replaces "Barista"
    // wherever in the field the click lands.
    app.Click(at(true));
    app.Type("Cook\n");
    EXPECT_THAT(Names(LBL_TITLE), ElementsAre("Cook"));

    // Once the editor has the focus, a click places the caret.
    app.Restart();
    // The first of these clicks only gives the focus. The second puts the caret before the text,
    // so "Head " is inserted in front of "Cook".
    app.Click(at(true));
    app.Click(at(false));
    app.Type("Head \n");
    app.Press("Add");
    app.Click("Untitled");
    app.Type("Waiter\n");
    EXPECT_THAT(Names(LBL_TITLE), ElementsAre("Head Cook", "Waiter"));
}

TEST(SettingsWindow, TheCompanyNameIsOnDiskAsSoonAsItsFieldIsLeft) {
    Driver app;
    // Tab leaves the field, and the file is read while the application is still running.
    app.Fill(app.Get<TString>(), "Harbour Inn\t");
    TConfig onDisk;
    LoadSettingsFile(onDisk);
    EXPECT_EQ(onDisk.settings.companyName, "Harbour Inn");
}

TEST(SettingsWindow, ABadNameIsExplainedAndKeepsTheUserInItsCell) {
    Driver app([] { AddCode(LBL_TITLE, "Zookeeper"); });
    const auto before = Names(LBL_TITLE);
    // Names are compared without surrounding spaces and without regard to case, so " all "
    // collides with the "All" of the filters and "ZOOKEEPER" with the entry that exists.
    const std::pair<const char*, const char*> cases[] = {
        {"  ", "cannot be empty"}, {" all ", "your Job Title."}, {"ZOOKEEPER", "(Job Titles)"}};
    for (const auto& [name, message] : cases) {
        app.Type(name);
        // Going to another card would commit the name. As it is refused, the card stays and the
        // same row remains open.
        app.Press("Grid");
        app.ExpectBox(message);
        EXPECT_TRUE(app.Get<TLabelCells>().IsEditingRow(0));
    }
    EXPECT_EQ(Names(LBL_TITLE), before);

    app.Keys("Down");
    // An entry doesn't collide with itself, so a change of case alone is accepted.
    app.Type("ZooKeeper\t");
    EXPECT_THAT(Names(LBL_TITLE), ElementsAre(before[0], "ZooKeeper"));
    EXPECT_FALSE(app.IsMenuEnabled("Edit>Can't Undo"));
}

TEST(SettingsWindow, ListsAreAddedToUntilTheyAreFull) {
    Driver app([] {
        while (Store().LabelList(LBL_LIMCODE).Count() < 26)
            AddCode(LBL_LIMCODE, "Type " + std::to_string(Store().LabelList(LBL_LIMCODE).Count()));
    });
    for (const auto& [list, kind] :
         {std::pair{"Attendance Codes", LBL_ATTCODE}, {"Time Away Codes", LBL_VACCODE}}) {
        app.Press(list);
        // Counts from the codes that a new database already has. The press after the loop is the
        // eleventh entry and is refused.
        for (auto count = Names(kind).size(); count < 10; ++count) app.Press("Add");
        app.Press("Add");
        app.ExpectBox("at most 10");
        EXPECT_EQ(Names(kind).size(), 10U);
    }
    // The list shown last is still open, so this deletes from the time away codes.
    app.Click("Untitled2");
    app.Press("Delete");
    EXPECT_THAT(Names(LBL_VACCODE), Not(Contains("Untitled2")));
    EXPECT_FALSE(app.Shows("Untitled2"));

    app.Press("Schedule Type");
    app.Press("Add");
    app.ExpectBox("at most 25");
}

TEST(SettingsWindow, DeletingACodeWithItsRecordsIsAskedAsWhatCannotBeUndone) {
    Driver app([] {
        const PersonId ada = AddPerson("Ada", "Lind");
        // Each code has a record that uses it, and this is what makes the deletion ask first.
        AddShift(ada, At(kMonday, 9), At(kMonday, 17), AddCode(LBL_SCHED, "Night"));
        AddHistory(DB_ATTEND, ada, kMonday, AddCode(LBL_ATTCODE, "Sick"));
        AddHistory(DB_VACATION, ada, kMonday, AddCode(LBL_VACCODE, "Leave"));
    });
    for (const auto& [list, code] :
         {std::pair{"Schedules", "Night"}, {"Attendance Codes", "Sick"}, {"Time Away Codes", "Leave"}}) {
        app.Press(list);
        app.Click(code);
        app.Press("Delete");
        app.ExpectBox("This cannot be undone.", "Proceed");
        EXPECT_FALSE(app.Shows(code));
        // Deleting the records can't be taken back, so nothing may be left in the undo list that
        // promises it.
        EXPECT_FALSE(app.IsMenuEnabled("Edit>Can't Undo"));
    }
}

TEST(SettingsWindow, ADeclinedRecountPutsTheControlBackAndAnAcceptedOneClosesTheOtherWindows) {
    Driver app(AddAdaWithAShift);
    app.Menu("Window>3 Scheduler");
    app.Menu("Window>1 Settings");
    // The list already shows Friday when the question appears, so Cancel has to set it back as
    // well as leave the setting alone.
    app.Choose("Monday", "Friday");
    app.ExpectBox("Friday", "Cancel");
    EXPECT_TRUE(app.Shows("Monday"));
    app.Press("End Day");
    app.ExpectBox("End Day", "Cancel");
    EXPECT_TRUE(IsChecked(app, "Start Day"));
    EXPECT_FALSE(IsChecked(app, "End Day"));

    // Makes sure that the time was visible before, as its absence after the next press would prove
    // nothing otherwise. The clock needs no recount, so it changes without a question and with the
    // scheduler still open.
    ASSERT_THAT(Driver::Text(*TSchedSuper::Find()), HasSubstr("23:00"));
    app.Press("12-hour");
    EXPECT_THAT(Driver::Text(*TSchedSuper::Find()), Not(HasSubstr("23:00")));

    app.Choose("Monday", "Friday");
    app.ExpectBox("Friday", "Proceed");
    // The recount replaces the totals that open windows are showing, so only the settings window
    // is left.
    EXPECT_EQ(Frame().Documents().size(), 1U);
    EXPECT_TRUE(app.Shows("Friday"));
    EXPECT_TRUE(HoursAgreeWithShifts());
}

TEST(SettingsWindow, WithoutBreaksTheirControlsAreGray) {
    Driver app;
    app.Press("No");
    EXPECT_FALSE(app.IsEnabled("Automatic Breaks"));
    app.Press("Schedule Type");
    EXPECT_FALSE(app.IsEnabled("Break 1"));
    app.Press("Grid");
    // The controls are gray after a restart too, so they follow the saved setting and not just the
    // press of the button.
    app.Restart();
    EXPECT_FALSE(app.IsEnabled("Breaks View"));
    EXPECT_FALSE(app.IsEnabled("Automatic Breaks"));
    app.Press("General");
    app.Press("Yes");
    // Switching breaks on again doesn't bring any back into the shifts, and the box says so.
    app.ExpectBox("Breaks are not added");
    EXPECT_TRUE(app.IsEnabled("Automatic Breaks"));
}

TEST(SettingsWindow, TheGridCardKeepsAnIncrementForEachScaleAndAnOpenSchedulerFollows) {
    Driver app(AddAdaWithAShift);
    app.Menu("Window>3 Scheduler");
    const std::string atFirst = app.Text();
    app.Menu("Window>1 Settings");
    app.Press("Grid");
    // The two hours belong to the scale in use at first. Choosing 300% then shows that scale's own
    // 15 minutes, and the 120 stays stored with the other.
    app.Choose("Grid lines every", "2 hours");
    app.Choose("Time scale", "300%");
    EXPECT_EQ(app.ValueOf("Grid lines every"), "15 minutes");
    EXPECT_NE(Driver::Text(*TSchedSuper::Find()), atFirst);
    app.Choose("Dragging snaps to", "None");
    app.Choose(app.Get<TComboBox>(5), "1 hour");

    // Starts from the defaults and sets just what was chosen above, so a preference changed by
    // mistake makes the comparison fail.
    tPreferences expected;
    expected.schedulesGrid.slotMinutes[5] = 120;
    expected.schedulesGrid.zoomLevel = 3;
    expected.schedulesGrid.dragStep = 0;
    expected.breaksGrid.dragStep = 60;
    EXPECT_EQ(Config().prefs, expected);

    // The open scheduler would have to load more at 50%. When memory doesn't allow it, the control
    // and the preferences keep 300%.
    LimitFreeMemory(20'000);
    app.Choose("Time scale", "50%");
    app.ExpectBox("memory");
    EXPECT_EQ(app.ValueOf("Time scale"), "300%");
    EXPECT_EQ(Config().prefs, expected);
}

TEST(SettingsWindow, PrintReportChoosesEverybodysDetails) {
    Driver app([] {
        AddPerson("Ada", "Lind");
        // A group left over from an earlier report must not narrow this one, which is to cover
        // everybody.
        Config().state.reportSelection.filter.group = AddCode(LBL_GROUP, "Kitchen");
    });
    app.Keys("Ctrl+P");
    EXPECT_EQ(Frame().ActiveDocument()->Kind(), WK_PRINTREP);
    EXPECT_EQ(Config().state.reportSelection.report, ReportId::PeopleDetail);
    EXPECT_EQ(Config().state.reportSelection.filter.group, kNoCode);
}

/// Ada has a shift of the first schedule type; nobody has the second, "Youth".
class LimitsCard : public testing::Test {
protected:
    THoursLimitsWindow& Hours() const { return app.Get<THoursLimitsWindow>(); }
    TBreaksLimitsWindow& Breaks() const { return app.Get<TBreaksLimitsWindow>(); }

    // The click gives the control the focus; the arrow keys then change its value by one step
    // each.
    void Step(const THrsMinsControl& spin, std::string_view keys) {
        app.Click(SpotOf(spin, {5, 10}));
        app.Keys(keys);
    }

    // Has to be declared before the driver. The seed below sets it while the driver is being
    // built, and an initializer that ran later would put it back to kNoCode.
    CodeId youth = kNoCode;
    Driver app{[this] {
        AddAdaWithAShift();
        youth = AddCode(LBL_LIMCODE, "Youth");
        Config().state.settingsWindow.tab = SettingsTab::Limits;
    }};
};

TEST_F(LimitsCard, APaneIsStoredForItsOwnTypeWhenItIsLeft) {
    // A copy, so that it still holds the old limits at the end of the test.
    const tLimitsData first = Store().LimitsOf(0);
    app.Click("Youth");
    // Two steps of five minutes lead from 720 to 710. The box clicked next is in the same pane, so
    // 720 is still stored; only a click in the breaks pane stores the hours.
    Step(Hours().Spin(HourLimit::DayMax), "Down Down");
    app.Click(Hours().Box(HourLimit::WeekMax));
    EXPECT_EQ(Store().LimitsOf(youth).dayMax, 720);
    app.Click(Breaks().PaidBox(0));
    EXPECT_EQ(Store().LimitsOf(youth).dayMax, 710);
    Step(Breaks().Spin(1, BreakField::Length), "Up");
    // The other type's limits come into view. Its maximum of 720 proves that the 710 was not
    // carried over.
    app.Click(Store().CodeName(LBL_LIMCODE, 0));
    EXPECT_EQ(Hours().Spin(HourLimit::DayMax).Value(), 720);

    app.Click("Youth");
    app.Type("Under 18\t");
    // Break 3 was on, so pressing it switches it off and leaves a count of two. The restart is
    // what stores this last change.
    app.Press("Break 3");
    app.Restart();
    EXPECT_TRUE(app.Shows("Hours: Under 18"));
    EXPECT_FALSE(Hours().Spin(HourLimit::WeekMax).IsEnabled());
    const tLimitsData& stored = Store().LimitsOf(youth);
    EXPECT_EQ(stored.breakRules[0].paid, 0);
    EXPECT_EQ(stored.breakRules[1].length, 35);
    EXPECT_EQ(stored.breakCount, 2);
    EXPECT_EQ(Store().LimitsOf(0), first);
}

TEST_F(LimitsCard, ADeclinedChangeComesBackAsStoredAndKeepsTheFocus) {
    const THrsMinsControl& overtime = Hours().Spin(HourLimit::DayOvertime);
    Step(overtime, "Up");
    // Leaving the hours pane raises the question before the button acts. After Cancel the press
    // has no effect, so Break 4 is still on.
    app.Press("Break 4");
    app.ExpectBox("overtime limit", "Cancel");
    EXPECT_EQ(overtime.Value(), 480);
    EXPECT_TRUE(overtime.HasFocus());
    EXPECT_TRUE(Breaks().PaidBox(3).IsEnabled());

    // Needs no click first, because the focus went back to the overtime control: 480 becomes 485,
    // and this time it is accepted.
    app.Keys("Up");
    app.Press("General");
    app.ExpectBox("overtime limit", "Proceed");
    EXPECT_EQ(Store().LimitsOf(0).dayOvertimeLimit, 485);
    EXPECT_TRUE(HoursAgreeWithShifts());
}

TEST_F(LimitsCard, ValuesStayWithinEachOthersBounds) {
    app.Run([this] {
        tLimitsData limits = Store().LimitsOf(youth);
        // A maximum of 60 that is switched off may lie below the minimum of 120. Switching it on
        // raises it to 120, and so a minimum one step higher is refused.
        limits.dayMax = 60;
        limits.dayMaxOn = 0;
        limits.breakCount = 1;
        limits.breakRules[1] = limits.breakRules[2] = {};
        SetLimits(limits);
    });
    app.Click("Youth");
    app.Click(Hours().Box(HourLimit::DayMax));
    EXPECT_EQ(Hours().Spin(HourLimit::DayMax).Value(), 120);
    Step(Hours().Spin(HourLimit::DayMin), "Up");
    app.ExpectBox("cannot be more than the daily maximum");

    // Goes from one break to three, so Break 2 comes on along with it. Their empty rules are
    // filled with values that fit together: Break 2 can end at 125 at the earliest, and Break 3
    // starts there. A step down would bring it before that and is refused.
    app.Press("Break 3");
    Step(Breaks().Spin(2, BreakField::Earliest), "Down");
    app.ExpectBox("Break 3 cannot start before the earliest end of Break 2");
    app.Press("Grid");
    const tLimitsData& stored = Store().LimitsOf(youth);
    EXPECT_EQ(stored.dayMin, 120);
    EXPECT_EQ(stored.breakCount, 3);
    EXPECT_EQ(stored.breakRules[2],
              (tBreakRule{.length = 5, .earliest = 125, .latest = 125, .minShift = 180}));
}

TEST_F(LimitsCard, ThePanesFollowTypesThatAreAddedAndDeleted) {
    app.Press("Add");
    EXPECT_TRUE(app.Shows("Breaks: Untitled"));
    // The added type was selected, and after its deletion the panes go to a type that still
    // exists.
    app.Press("Delete");
    EXPECT_TRUE(app.Shows("Hours: Youth"));
    // After everything is reloaded the selection must still be valid, since the next press deletes
    // the selected type and the one after it meets the last entry.
    app.Run([] { BroadcastChange(NOTE_RELOAD_ALL); });
    app.Press("Delete");
    app.Press("Delete");
    app.ExpectBox("only entry in the Schedule Types list");
    EXPECT_TRUE(app.Shows("Hours: " + Store().CodeName(LBL_LIMCODE, 0)));
}

}  // namespace
}  // namespace hv::test
