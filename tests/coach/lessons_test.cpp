/*
 * Plays the Coach's lessons from start to end in the running program and checks, after a user
 * action, which step the Coach is at and what it advises. CoachTest seeds the database, starts the
 * program and opens a lesson from the menu; the tests then act through the Driver and read the
 * Coach window, which they reach through the global Coach(). The step is the highlighted region of
 * that window, and it can go back as well as forward. The CoachBeside tests repeat some lessons on
 * several screens to check where the windows stand.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QWidget>

#include "coach/window/coach_dialog.h"
#include "commands/people_list_operations.h"
#include "core/services/config.h"
#include "people/lists/new_list.h"
#include "scheduling/add_shift/add_shift.h"
#include "scheduling/find_schedule/find_sched.h"
#include "scheduling/find_schedule/fs_cal_cells.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/driver.h"
#include "ui/view_hooks.h"

namespace hv::test {
namespace {

using kit::kCtrl;
using testing::HasSubstr;

// A finished lesson highlights no region, so Advises compares its step with this value.
constexpr int kFinished = kNoRegion;

/// Ada works on Monday and Wednesday. Ben, a casual cook of the Kitchen, works on Tuesday in the Annex. Cy
/// has no shifts. The Scheduler shows that Monday.
class CoachTest : public testing::Test {
protected:
    // Seeds, starts the program, then opens the lesson; the data must be there first, because a
    // lesson without people or shifts is refused. The name may be just the beginning of the menu
    // entry, as "Duplicating" is for "Duplicating Schedules".
    void Start(
        std::string_view lesson, const std::function<void()>& more = [] {}) {
        app.Seed([&] {
            ada = AddPerson("Ada", "Lind");
            ben = AddPerson(
                "Ben", "Moss",
                {AddCode(LBL_GROUP, "Kitchen"), AddCode(LBL_TITLE, "Cook"), AddCode(LBL_LIMCODE, "Casual")});
            AddPerson("Cy", "Nash", {.title = AddCode(LBL_TITLE, "Trainee")});
            // The counts in the tests come from these three shifts: three from Monday to
            // Wednesday, two from Monday to Tuesday, two for Ada alone.
            AddShift(ada, At(kMonday, 9), At(kMonday, 12));
            AddShift(ada, At(kMonday + 2, 9), At(kMonday + 2, 12));
            AddShift(ben, At(kMonday + 1, 7), At(kMonday + 1, 10), AddCode(LBL_SCHED, "Annex"));
            Config().state.sched.centreTime = At(kMonday, 12);
            Config().state.lastMainWindow = WK_SCHED;
            // Runs last, so that a test can override the settings above, as the repeating lesson
            // does with the main window.
            more();
        });
        app.Start();
        app.Menu("Coach>" + std::string(lesson));
    }

    // Needs a running lesson, since the pointer is dereferenced here. The cast throws if the Coach
    // window is of another type.
    static TCoachDialog& Window() { return dynamic_cast<TCoachDialog&>(*Coach().CoachWindow()); }

    /// Whether the Coach is at that step, and shows the whole of an advice that holds the text.
    static testing::AssertionResult Advises(int step, std::string_view text) {
        if (!Coach().CoachWindow()) return testing::AssertionFailure() << "The lesson has ended.";
        const std::string shown = Driver::Text(Window());
        std::string advice;
        // The lines are the advice as wrapped for its box. A line that is missing from the text
        // actually drawn means that the advice was cut off. Joining the lines with blanks lets the
        // expected text run across a line break.
        for (const std::string& line : Window().BoxLines()) {
            if (shown.find(line) == std::string::npos)
                return testing::AssertionFailure() << "Not shown: " << line;
            advice += line + ' ';
        }
        if (Window().HighlightedRegion() == step && advice.find(text) != std::string::npos)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "Step " << Window().HighlightedRegion() << ": " << advice;
    }

    // Ends the lesson by the window's first child, its button, and checks that the window is gone.
    // The button reads "Done" once the goal is reached and "Cancel" before that, so the label also
    // tells how far the lesson got.
    void EndWith(std::string_view button) {
        auto& only = dynamic_cast<kit::PushButton&>(*Window().Children().front());
        EXPECT_EQ(only.Text(), button);
        app.Click(only);
        EXPECT_EQ(Coach().CoachWindow(), nullptr);
    }

    /// A day of the Find Schedule calendar, counted from the Monday.
    Spot Day(int offset) const {
        // The Find Schedule window must be open. The offset may go past the first week: 7 is the
        // next Monday.
        const auto& days = app.Get<TFSCalCells>();
        return SpotOf(days, days.CellRect(days.Span().CellOfDay(kMonday + offset)).Centre());
    }

    // Clicking the name checks it in the dialog; the filter changes with OK.
    void ChoosePerson(const char* name) {
        app.Choose("People", "Choose People...");
        app.Click(name);
        app.Press("OK");
    }

    // Not started yet, so that Start can seed the data first.
    Driver app{Driver::kNotStarted};
    PersonId ada = kNoPerson;
    PersonId ben = kNoPerson;
};

TEST_F(CoachTest, TeachesDuplicatingSchedules) {
    Start("Duplicating");
    EXPECT_TRUE(Advises(0, "Choose Find Schedule from the Edit menu"));
    // A dialog that the lesson did not ask for leaves the step alone, but the advice first deals
    // with that window.
    app.Menu("Lists>New");
    EXPECT_TRUE(Advises(0, "\"New List\" window is in the way"));
    app.Press("Cancel");
    EXPECT_TRUE(Advises(0, "Ctrl+F"));

    app.Keys("Ctrl+F");
    EXPECT_TRUE(Advises(1, "click the day that you want to copy"));
    // Friday has no shifts, so the lesson stays at selecting days.
    app.Click(Day(4));
    EXPECT_TRUE(Advises(1, "nothing to copy"));
    app.Drag(Day(0), Day(2));
    EXPECT_TRUE(Advises(2, "Shifts selected: 3, from Mon, Mar 2 to Wed, Mar 4."));
    // The advice is read while the question is still open. Once it is answered with OK, the shifts
    // are really gone and the Coach asks for Undo; the count of 3 afterwards shows that they are
    // back.
    app.Menu("Edit>Cut");
    EXPECT_TRUE(Advises(2, "Cut removes"));
    app.ExpectBox("Shifts to cut", "OK");
    EXPECT_TRUE(Advises(2, "choose Edit > Undo"));
    app.Menu("Edit>Undo");
    EXPECT_TRUE(Advises(2, "Shifts selected: 3"));

    app.Menu("Edit>Copy");
    EXPECT_TRUE(Advises(3, "Shifts copied: 3"));
    // With another window in front the lesson falls back to step 0, but it remembers the copy: on
    // return it is at step 3 again. Tuesday lies within the copied Monday to Wednesday, hence the
    // overlap.
    app.Menu("Window>2 People");
    EXPECT_TRUE(Advises(0, "Click the Find Schedule window"));
    app.Menu("Window>Find Schedule");
    app.Click(Day(1));
    EXPECT_TRUE(Advises(3, "overlap"));

    app.Drag(Day(0), Day(1));
    app.Keys("Ctrl+C");
    EXPECT_TRUE(Advises(3, "Shifts copied: 2"));
    // Three days are selected for a copy of two, so Paste asks first. Cancel leaves the data
    // alone, which the count of 3 stored shifts below confirms.
    app.Drag(Day(7), Day(9));
    app.Keys("Ctrl+V");
    app.ExpectBox("2", "Cancel");
    EXPECT_TRUE(Advises(3, "Nothing was pasted"));

    app.Click(Day(7));
    EXPECT_TRUE(Advises(4, "Choose Paste"));
    EXPECT_EQ(StoredShifts().size(), 3U);
    app.Menu("Edit>Paste");
    EXPECT_TRUE(Advises(kFinished, "Shifts pasted: 2."));
    EndWith("Done");
    // The 3 shifts of the seed and the 2 pasted ones.
    EXPECT_EQ(StoredShifts().size(), 5U);
}

TEST_F(CoachTest, TeachesFindingAPersonsShifts) {
    Start("Find Schedules", [this] { AddPeopleList("Pair", {ada, ben}); });
    app.Menu("Edit>Find Schedule");
    EXPECT_TRUE(Advises(1, "open the People list and pick \"Choose People...\""));
    // A list of two people does not do for a lesson about one person's shifts.
    app.Choose("People", "Pair");
    EXPECT_TRUE(Advises(1, "just one person"));

    app.Choose("People", "Choose People...");
    EXPECT_TRUE(Advises(1, "Check the person whose shifts"));
    app.Click("Lind");
    EXPECT_TRUE(Advises(1, "One person is checked. Click OK"));
    // This checks a second name from the keyboard, and the advice then speaks of the space bar
    // instead of clicking.
    app.Keys("Down Space");
    EXPECT_TRUE(Advises(1, "Press the space bar on a checked name"));
    app.Press("UNCHECK_ALL");
    EXPECT_TRUE(Advises(1, "takes all checks away"));
    // Cancel leaves the filter at "Pair", so the earlier advice returns.
    app.Press("Cancel");
    EXPECT_TRUE(Advises(1, "just one person"));

    ChoosePerson("Lind");
    EXPECT_TRUE(Advises(2, "drag over the days"));
    // Ada is free on Tuesday, with shifts on the day before and the day after. Of two equally near
    // days the earlier one is named.
    app.Click(Day(1));
    EXPECT_TRUE(Advises(2, "The nearest one is on Mon, Mar 2, 1998"));
    app.Choose("Schedule Type", "Casual");
    EXPECT_TRUE(Advises(2, "Set Schedule Type to All"));
    // Both filters now hide her shifts, so the advice must name both; resetting one would not be
    // enough.
    app.Choose("Schedule", "Annex");
    EXPECT_TRUE(Advises(2, "Set Schedule and Schedule Type to All"));
    app.Choose("Schedule", "All");
    app.Choose("Schedule Type", "All");
    app.Drag(Day(0), Day(6));
    EXPECT_TRUE(Advises(3, "on these days: 2."));

    // Closing the window sends the lesson back to its first step, and the person and days are
    // chosen again.
    app.Menu("File>Close");
    EXPECT_TRUE(Advises(0, "Ctrl+F"));
    app.Keys("Ctrl+F");
    ChoosePerson("Lind");
    app.Drag(Day(0), Day(6));
    // The List button completes the lesson just as Find does in the next test.
    app.Press("List");
    EXPECT_TRUE(Advises(kFinished, "Shifts found: 2"));
    EndWith("Done");
}

TEST_F(CoachTest, DoesNotCreditAPersonWithTheShiftsOfTheOneBefore) {
    Start("Find Schedules", [this] { AddPeopleList("Solo", {ada}); });
    app.Keys("Ctrl+F");
    app.Choose("People", "Solo");
    app.Drag(Day(0), Day(6));
    // Ada is not in the Kitchen. The step stays at 3, but the advice explains the conflict instead
    // of repeating the count of 2 from before.
    app.Choose("Work Group", "Kitchen");
    EXPECT_TRUE(Advises(3, "on the list \"Solo\" is not in the work group \"Kitchen\""));
    app.Choose("Work Group", "All");
    EXPECT_TRUE(Advises(3, "on these days: 2."));

    ChoosePerson("Nash");
    EXPECT_TRUE(Advises(3, "has no shifts on any day"));
    // Finding nothing also completes the lesson, because this person has no shifts to find.
    app.Press("Find");
    EXPECT_TRUE(Advises(kFinished, "Shifts found: 0"));
}

TEST_F(CoachTest, CountsAndExplainsWhatFiltersMatch) {
    Start("How to Use", [this] {
        AddCode(LBL_GROUP, "Garden");
        AddPeopleList("Nobody", {});
        AddPeopleList("Pair", {ada, ben});
    });
    // Builds the two table rows to look for. Each argument holds two numbers parted by a tab: the
    // matches on the selected days, then those on any day. With just Monday selected, "1\t3" is
    // one shift out of three.
    const auto counts = [](const std::string& shifts, const std::string& people) {
        return HasSubstr("Shifts\t" + shifts + "\nPeople with shifts\t" + people + "\n");
    };
    app.Keys("Ctrl+F");
    EXPECT_LE(Window().Bounds().right, kit::ScreenArea().right);
    EXPECT_THAT(Driver::Text(Window()), counts("1\t3", "1\t2"));
    EXPECT_THAT(Window().BoxText(), testing::StartsWith("A shift must meet"));

    // The choices add up, as no round resets the one before. "Kitchen" still holds when "Trainee"
    // is chosen, so the third advice names both, and "Pair" is then tested against both. The empty
    // list is reported by itself, whatever the other filters say. In the last round the trainee
    // remains, who has no shifts at all.
    const struct {
        const char* list;
        const char* choice;
        const char* advice;
    } rounds[] = {
        {"Work Group", "Garden", "Nobody is in the work group \"Garden\"."},
        {"Work Group", "Kitchen", "selected days. The nearest match is on Tue, Mar 3, 1998."},
        {"Job Title", "Trainee", "Nobody in the work group \"Kitchen\" has the job title \"Trainee\"."},
        {"People", "Pair", "Nobody on the list \"Pair\" has both"},
        {"People", "Nobody", "Nobody is on the list \"Nobody\"."},
        {"People", "All", "Nobody in the work group"},
        {"Work Group", "All", "for anybody with the job title \"Trainee\", on any day."},
    };
    for (const auto& round : rounds) {
        app.Choose(round.list, round.choice);
        EXPECT_TRUE(Advises(1, round.advice));
    }

    // While the dialog is open the advice is about picking people; Cancel brings back the advice
    // for the unchanged filters.
    app.Choose("People", "Choose People...");
    EXPECT_TRUE(Advises(1, "Click the people"));
    app.Press("Cancel");
    EXPECT_TRUE(Advises(1, "with the job title \"Trainee\""));
    ChoosePerson("Lind");
    // Ada was not given the title "Trainee", yet her shifts count again: choosing a person has
    // lifted that filter.
    EXPECT_THAT(Driver::Text(Window()), counts("1\t2", "1\t1"));
    app.Choose("People", "All");
    app.Drag(Day(0), Day(1));
    EXPECT_THAT(Driver::Text(Window()), counts("2\t3", "2\t2"));

    // The button falls back to "Cancel" while another window is in front, and is "Done" again on
    // return.
    app.Menu("Window>3 Scheduler");
    EXPECT_TRUE(Advises(0, "Click the Find Schedule window"));
    EXPECT_THAT(Driver::Text(Window()), HasSubstr("Cancel"));
    app.Menu("Window>Find Schedule");
    EndWith("Done");
}

TEST_F(CoachTest, TeachesMakingAList) {
    Start("How to Create a List", [] { AddPerson("Maximiliane", "Featherstonehaugh"); });
    app.Menu("Lists>New");
    app.Click("Lind");
    EXPECT_TRUE(Advises(1, "One person is checked"));
    // Esc closes the dialog without saving, and the lesson returns to its first step instead of
    // ending.
    app.Keys("Esc");
    EXPECT_TRUE(Advises(0, "You cancelled"));

    app.Menu("Lists>New");
    EXPECT_TRUE(Advises(1, "Click each person"));
    app.Press("CHECK_ALL");
    EXPECT_TRUE(Advises(1, "Everybody shown is checked"));
    // From here on the advice follows the keyboard focus. Each Tab moves to the next control, so
    // the hints below must come in the tab order of the dialog.
    app.Keys("Tab");
    EXPECT_TRUE(Advises(1, "takes all checks away"));
    app.Keys("Tab");
    for (const char* hint : {"arrow keys", "work group", "schedule type", "job title", "notes"}) {
        app.Keys("Tab");
        EXPECT_TRUE(Advises(1, hint));
    }

    // The tab ends each entry by leaving the field, so the remark is about a complete name. A
    // single blank counts as no name.
    const std::pair<const char*, const char*> names[] = {{"Crew\t", "easier to remember"},
                                                         {"All\t", "Type another one"},
                                                         {"Team\t", "will do"},
                                                         {" \t", "no name now"}};
    for (const auto& [typed, remark] : names) {
        app.Fill("List Name", typed);
        EXPECT_TRUE(Advises(1, remark));
    }
    // The name is still blank, so OK asks whether to save without one. Cancel returns to the
    // dialog with the name field focused; otherwise the typing below, which clicks nothing first,
    // would go elsewhere.
    app.Press("OK");
    app.ExpectBox("without a name", "Cancel");
    EXPECT_TRUE(Advises(1, "A list needs a name"));

    app.Type("Weekend\n");
    EXPECT_TRUE(Advises(kFinished, "The list \"Weekend\" is saved."));
    EndWith("Done");
}

TEST_F(CoachTest, TeachesRepeatingSchedules) {
    // The program opens with the People window, so the lesson must first lead the user to the
    // Scheduler.
    Start("How to Create Repeating", [] { Config().state.lastMainWindow = WK_PEOPLE; });
    EXPECT_TRUE(Advises(0, "Choose Scheduler from the Window menu"));
    app.Menu("Window>3 Scheduler");
    EXPECT_TRUE(Advises(0, "Choose Schedule People"));
    app.Menu("Scheduler>Schedule People");
    EXPECT_TRUE(Advises(0, "Click the name"));
    app.Click("Lind");
    app.Click("Moss", kCtrl);
    EXPECT_TRUE(Advises(1, "Show Only Selected People"));
    app.Menu("Scheduler>Show Only Selected");
    app.Menu("Lists>Delete");
    EXPECT_TRUE(Advises(2, "\"Delete List\" window is in the way"));
    app.Press("Close");
    EXPECT_TRUE(Advises(2, "Ctrl+F"));

    app.Keys("Ctrl+F");
    // Moving the filter off the selected people holds the lesson at step 2, although the window is
    // open.
    app.Choose("People", "All");
    EXPECT_TRUE(Advises(2, "pick \"Selected People\""));
    app.Choose("People", "Selected People");
    EXPECT_TRUE(Advises(3, "Select the days of the pattern"));
    // The whole week is the pattern: 7 days with Ada's two shifts and Ben's one.
    app.Drag(Day(0), Day(6));
    EXPECT_TRUE(Advises(3, "Days in the pattern: 7. Shifts: 3."));
    app.Menu("Edit>Delete");
    EXPECT_TRUE(Advises(3, "Delete removes"));
    app.ExpectBox("Shifts to delete", "OK");
    app.Keys("Ctrl+Z");
    EXPECT_TRUE(Advises(3, "Days in the pattern: 7. Shifts: 3."));
    app.Keys("Ctrl+C");
    EXPECT_TRUE(Advises(4, "Now drag over the days to fill"));

    // Day 6 is the last day of the pattern, so these days overlap it.
    app.Drag(Day(6), Day(12));
    EXPECT_TRUE(Advises(4, "overlap"));
    // One day is enough as a target: the pattern is then pasted once from there.
    app.Click(Day(7));
    EXPECT_TRUE(Advises(5, "adds the shifts (3) once"));
    // Days 7 to 16 are 10 days, no multiple of 7. After Cancel the lesson is back at selecting the
    // days.
    app.Drag(Day(7), Day(16));
    app.Keys("Ctrl+V");
    app.ExpectBox("10", "Cancel");
    EXPECT_TRUE(Advises(4, "The 10 selected days cannot be filled evenly"));
    // Days 7 to 20 are 14 days, so the pattern fits twice and 2 times 3 shifts are pasted.
    app.Drag(Day(7), Day(20));
    EXPECT_TRUE(Advises(5, "hold 2 \xD7 the 7-day pattern"));
    app.Keys("Ctrl+V");
    EXPECT_TRUE(Advises(kFinished, "Shifts pasted: 6. Days filled: 14."));
    EndWith("Done");
}

TEST_F(CoachTest, StartsTheRepeatingLessonAgainWhenItsListIsDeleted) {
    Start("How to Create Repeating");
    app.Keys("Ctrl+E Ctrl+A");
    app.Menu("Scheduler>Show Only Selected");
    app.Keys("Ctrl+F");
    // The filter holds the list behind "Selected People". Deleting it takes away what the later
    // steps rest on, so the lesson begins again.
    app.Run([] { DeletePeopleList(Config().state.findScheduleFilter.person); });
    EXPECT_TRUE(Advises(0, "has been deleted"));
    // The notice lasts until the next action; then the usual advice for step 0 takes its place.
    app.Click(Day(0));
    EXPECT_TRUE(Advises(0, "Click the Add Shift window"));
}

TEST_F(CoachTest, RunsOneLessonAtATimeAndCanBeLeftBesideADialog) {
    Start("How to Create a List");
    EXPECT_FALSE(CoachWindowHasFocus());
    EXPECT_FALSE(app.IsMenuEnabled("Coach"));
    // The menu is disabled during a lesson, so the command is sent directly to reach the refusal.
    app.Run([] { Coach().RunCommand(CMD_COACH_COPY_SCHED); });
    app.ExpectBox("one lesson at a time");

    app.Menu("Lists>New");
    // The Coach window must take clicks and focus even beside an open dialog. Esc goes to the
    // window with the focus, so the name field is clicked first to close the dialog and not the
    // lesson.
    app.Click(Window());
    EXPECT_TRUE(CoachWindowHasFocus());
    app.Click(app.Get<TNewList>().NameField());
    app.Keys("Esc");
    EXPECT_FALSE(CoachWindowHasFocus());

    app.Menu("Lists>New");
    // Leaving the lesson must not close the dialog; Esc does that afterwards.
    EndWith("Cancel");
    app.Keys("Esc");

    app.Menu("Coach>Duplicating");
    // The Window menu lists the Coach under the lesson's title and gives it the focus, so that Esc
    // ends the lesson. Closing by message, closing all windows and leaving the program follow as
    // further ways to end one.
    app.Menu("Window>Duplicating");
    app.Keys("Esc");
    EXPECT_EQ(Coach().CoachWindow(), nullptr);

    app.Menu("Coach>Duplicating");
    app.Run([] { Window().Post({.type = WM_CLOSE}); });
    EXPECT_EQ(Coach().CoachWindow(), nullptr);

    app.Menu("Coach>Duplicating");
    app.Run([] {
        BroadcastChange(NOTE_CLOSE_ALL_WINDOWS);
        ReopenLastMainWindow();
    });
    EXPECT_EQ(Coach().CoachWindow(), nullptr);

    app.Menu("Coach>Duplicating");
    app.Exit();
    EXPECT_EQ(app.ExitCode(), 0);
}

TEST_F(CoachTest, TitlesEachLessonWithItsMenuEntryWhereTheWindowHasRoomForIt) {
    constexpr int kIconAndCaptionButtons = 90;  // the title bar's icon, three buttons and margins
    const std::vector<std::string> entries{"Duplicating Schedules", "Find Schedules for a Person",
                                           "How to Use Display Filters", "How to Create a List",
                                           "How to Create Repeating Schedules"};
    Start(entries.front());
    for (const std::string& entry : entries) {
        // Start has already opened the first lesson. The comparison is by address, so the loop
        // must go by reference.
        if (&entry != &entries.front()) app.Menu("Coach>" + entry);
        const std::string title = Window().Title();
        const int room = Window().Width() - kIconAndCaptionButtons;
        EXPECT_LE(kit::TextWidth(kit::kSystemFont, title), room) << title;
        // An entry that is too wide may have a shorter title, but that title must still fit.
        if (kit::TextWidth(kit::kSystemFont, entry) <= room) {
            EXPECT_EQ(title, entry);
        }
        EndWith("Cancel");
    }
}

/// Whether a window with these bounds on the screen and the Coach window are both shown whole, side by side.
testing::AssertionResult ClearOfTheCoach(std::string_view name, const Rect& bounds) {
    // Outer bounds include frame and caption, so the other window's bounds must include its own
    // and be in screen coordinates.
    const Rect coach = Coach().CoachWindow()->OuterBounds();
    const Rect screen = kit::ScreenArea();
    if (!bounds.Overlaps(coach) && screen.Contains(bounds) && screen.Contains(coach))
        return testing::AssertionSuccess();
    const auto text = [](const Rect& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + " to " + std::to_string(r.right) + "," +
               std::to_string(r.bottom);
    };
    return testing::AssertionFailure()
           << name << " " << text(bounds) << ", the Coach " << text(coach) << ", the screen " << text(screen);
}

/// Runs the program with Ada's shift in the Scheduler on each screen that the windows are made for, also
/// where each pixel is drawn as four.
void OnEachScreen(const std::function<void(Driver&)>& test) {
    for (const auto& [size, scale] :
         {std::pair{Size{1024, 768}, 1}, {Size{1280, 1024}, 1}, {Size{1024, 768}, 2}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height) + " at " +
                     std::to_string(scale));
        // The screen must exist before the program starts on it, and as the earlier local it also
        // outlives the program.
        const OffscreenScreen screen(size, scale);
        Driver app([] {
            AddShift(AddPerson("Ada", "Lind"), At(kMonday, 9), At(kMonday, 12));
            Config().state.lastMainWindow = WK_SCHED;
        });
        // The size is in the program's own pixels, so it stays 1024 x 768 at scale 2.
        ASSERT_EQ(kit::ScreenArea().Extent(), size);
        test(app);
    }
}

TEST(CoachBeside, DialogsThatLessonsPointAtAndTheCoachKeepApartAndTheCoachGoesBack) {
    const auto apart = [](const kit::Window& dialog) {
        return ClearOfTheCoach(dialog.Title(), dialog.OuterBounds());
    };
    OnEachScreen([&](Driver& app) {
        app.Menu("Coach>How to Create a List");
        const Rect coach = Coach().CoachWindow()->Bounds();
        app.Menu("Lists>New");
        EXPECT_TRUE(apart(app.Get<TNewList>()));
        app.Keys("Esc");
        EXPECT_EQ(Coach().CoachWindow()->Bounds(), coach);

        // The file dialogs of the window system keep apart from it too.
        app.Menu("File>Backup");
        const QWidget* fileDialog = QApplication::activeModalWidget();
        ASSERT_NE(fileDialog, nullptr);
        // Qt's geometry leaves out the window frame, so the frame and, at the top, the caption are
        // added by hand.
        const QRect inside = fileDialog->geometry();
        EXPECT_TRUE(ClearOfTheCoach(
            "Backup",
            {inside.left() - kit::kFrameWidth, inside.top() - kit::kFrameWidth - kit::kCaptionHeight,
             inside.right() + kit::kFrameWidth, inside.bottom() + kit::kFrameWidth}));
        app.ExpectBox("Backup", "Cancel");
        EXPECT_EQ(Coach().CoachWindow()->Bounds(), coach);
        // The lesson has to stop before the next one can be opened from the menu.
        app.Run([] { Coach().RunCommand(CMD_COACH_STOP); });

        app.Menu("Coach>Find Schedules for a Person");
        app.Keys("Ctrl+F");
        app.Choose("People", "Choose People...");
        EXPECT_TRUE(apart(app.Get<TChoosePeople>()));
        app.Keys("Esc");
        app.Run([] { Coach().RunCommand(CMD_COACH_STOP); });
    });
}

/// The document windows that the lessons point at are shown whole beside the Coach window, and come back
/// where the user had them.
TEST(CoachBeside, DocumentWindowsThatLessonsPointAtStandClearOfTheCoachAndKeepTheirRememberedPlaces) {
    const auto clear = [](const kit::Window& document) {
        // The place is converted to screen coordinates, because the Coach's bounds are compared
        // there.
        return ClearOfTheCoach(document.Title(), Rect::At(document.ToScreen({}), document.Bounds().Extent()));
    };
    const auto corners = [] {
        std::vector<std::pair<int, int>> each;
        for (const tPlacement& place : Config().state.windows) each.emplace_back(place.left, place.top);
        return each;
    };
    OnEachScreen([&](Driver& app) {
        const auto remembered = corners();
        app.Menu("Coach>How to Create Repeating");
        app.Keys("Ctrl+E");
        EXPECT_TRUE(clear(app.Get<TAddShift>()));
        app.Keys("Ctrl+F");
        EXPECT_TRUE(clear(app.Get<TFindSched>()));
        app.Run([] { Coach().RunCommand(CMD_COACH_STOP); });
        // The places that the windows took for the lesson must not replace those in the settings.
        EXPECT_EQ(corners(), remembered);
    });
}

TEST_F(CoachTest, NeedsPeopleAndMostlyShifts) {
    // Started without a seed, so there is nobody in the database. One person is enough for the
    // list lesson, while duplicating still lacks shifts.
    app.Start();
    app.Menu("Coach>How to Create a List");
    app.ExpectBox("your own people");
    app.Run([] { AddPerson("Ada", "Lind"); });
    app.Menu("Coach>Duplicating");
    app.ExpectBox("your own shifts");
    EXPECT_EQ(Coach().CoachWindow(), nullptr);
    app.Menu("Coach>How to Create a List");
    EXPECT_TRUE(Advises(0, "Choose New"));
}

}  // namespace
}  // namespace hv::test
