/*
 * Opens the program's windows, cards and dialogs one after another, presses F1 in them and checks
 * that the help comes up at the matching page. Both tests go through F1Opens, which closes the
 * help again, so the next step continues in the window that was in front before. The fixture
 * supplies one person with one shift, and the Scheduler as the window to start in.
 */
#include <gtest/gtest.h>

#include "coach/window/coach_dialog.h"
#include "core/services/config.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/driver.h"

namespace hv::test {
namespace {

class HelpTopics : public testing::Test {
protected:
    /// Whether F1 opens the page that has this heading, and not the contents, which list them all.
    testing::AssertionResult F1Opens(std::string_view heading) {
        app.Keys("F1");
        const bool right =
            app.Title() == "Halvora Deluxe Help" && app.Shows(heading) && !app.Shows("Finding your way");
        // The text has to be read before Esc, because a failure prints what the help showed, not
        // the window behind it.
        const std::string shown = app.Text();
        app.Keys("Esc");
        return right ? testing::AssertionSuccess() : testing::AssertionFailure() << shown;
    }

    Driver app{[] {
        const PersonId ada = AddPerson("Ada", "Lind");
        AddShift(ada, At(kMonday, 9), At(kMonday, 12));
        Config().state.sched.centreTime = At(kMonday, 12);
        // EveryOtherWindowHasOne presses F1 before it chooses any menu command, so the Scheduler
        // must already be open.
        Config().state.lastMainWindow = WK_SCHED;
    }};
};

TEST_F(HelpTopics, EveryCardHasOne) {
    const struct {
        const char* window;
        const char* card;
        const char* heading;
    } cards[] = {
        {"Window>1 Settings", "General", "General settings and code lists"},
        {"Window>1 Settings", "Schedule Type", "Schedule types"},
        {"Window>1 Settings", "Grid", "The Scheduler's grid"},
        {"Window>1 Settings", "Automatic Breaks", "Automatic breaks"},
        {"Window>2 People", "Profile", "The Profile card"},
        {"Window>2 People", "Attendance", "The Attendance card"},
        {"Window>2 People", "Time Away", "The Time Away card"},
        {"Window>2 People", "Lists", "The Notes & Lists card"},
    };
    for (const auto& [window, card, heading] : cards) {
        app.Menu(window);
        app.Click(card);
        EXPECT_TRUE(F1Opens(heading)) << card;
    }
}

// The order matters: List is pressed in the window that Find Schedule opened, and Preview in the
// one that Print Report opened.
TEST_F(HelpTopics, EveryOtherWindowHasOne) {
    EXPECT_TRUE(F1Opens("The Scheduler shows who works when"));
    app.Menu("Scheduler>Schedule People");
    EXPECT_TRUE(F1Opens("Scheduling people"));
    app.Menu("Edit>Find Schedule");
    EXPECT_TRUE(F1Opens("Finding and copying schedules"));
    app.Press("List");
    EXPECT_TRUE(F1Opens("Schedule lists"));
    app.Menu("File>Print Report");
    EXPECT_TRUE(F1Opens("Printing and exporting reports"));
    app.Press("Preview");
    EXPECT_TRUE(F1Opens("Printing and exporting reports"));
    app.Menu("Edit>Find People");
    EXPECT_TRUE(F1Opens("Finding people"));

    app.Menu("Lists>New");
    EXPECT_TRUE(F1Opens("People lists"));
    app.Click("Lind");
    app.Press("OK");
    EXPECT_TRUE(F1Opens("People lists"));

    WriteFile(app.temp / "staff.csv", "Moss,Ben\n");
    app.Menu("File>Import People");
    app.ChooseFile(app.temp / "staff.csv");
    EXPECT_TRUE(F1Opens("Importing people from a file"));

    app.Menu("Coach>Duplicating Schedules");
    // An open lesson does not take F1 over from the import window. Only after a click on the coach
    // dialog does F1 lead to the lessons' page.
    EXPECT_TRUE(F1Opens("Importing people from a file"));
    app.Click(app.Get<TCoachDialog>());
    EXPECT_TRUE(F1Opens("Coach menu has five short lessons"));
}

}  // namespace
}  // namespace hv::test
