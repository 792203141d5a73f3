/*
 * Drives the running program through ProbeDriver, by keys, menus, button labels and file dialogs,
 * and checks which command ids reach the active window and how menus, tips and stored data follow.
 * Probe windows note the commands they receive in `commands`, which the tests compare or empty
 * between steps. Where a test needs to see a dialog, window or setting being used, it puts a
 * lambda into Links() before taking the step that calls it. The DebugMenu fixture starts its
 * program late, because the entries it tests depend on how the environment looks during the start.
 */
#include <gtest/gtest.h>

#include "commands/backup_cmd.h"
#include "core/db/store.h"
#include "core/services/app_state.h"
#include "core/services/config.h"
#include "core/services/directories.h"
#include "platform/os/system.h"
#include "shell/balloon_help.h"
#include "shell/hv_frame.h"
#include "tests/shell/probe_window.h"
#include "tests/support/database_fixture.h"
#include "ui/modal_window.h"

namespace hv::test {
namespace {

using Commands = std::vector<CommandId>;
using Texts = std::vector<std::string>;

/// Has a selection, and can undo, once `ready` is set.
struct ReadyCmd : TEditCmd {
    using TEditCmd::TEditCmd;
    // Both overrides read the one flag, so a test flips selection and undo together. Setting it
    // announces nothing; the program sees the change when it next asks.
    bool HasSelection() const override { return ready; }
    // An empty optional means there is nothing to undo. The tool bar test sees that as the tip
    // "Can't Undo", and "Move" as "Undo Move".
    void UpdateUndoItem() override { ShowUndoItem(ready ? std::optional("Move") : std::nullopt); }
    bool ready = false;
};

TEST(Commands, FollowTheIdOfTheirPullDownByEveryRoad) {
    ProbeDriver app;
    // The reference stays bound to the window active now, so every comparison below is about what
    // this one window received.
    Commands& commands = app.Active().commands;
    // Each key is expected to give two ids, the pull-down's first and the item's after it: Ctrl+N
    // gives CMD_PEOPLE_MENU, then CMD_NEW_PERSON.
    const std::pair<const char*, Commands> keys[] = {
        {"Ctrl+Z", {CMD_EDIT_MENU, CMD_UNDO}},
        {"Ctrl+N", {CMD_PEOPLE_MENU, CMD_NEW_PERSON}},
        {"Ctrl+=", {CMD_SCHEDULER_MENU, CMD_AUTOSCHEDULE_BREAKS}},
        {"Ctrl+H", {CMD_SCHEDULER_MENU, CMD_SCHEDULES_VIEW}},
        {"Ctrl+W", {CMD_SCHEDULER_MENU, CMD_TOTALS_WEEK}},
        {"Alt+S L", {CMD_SCHEDULER_MENU, CMD_LOCK}},
    };
    for (const auto& [key, expected] : keys) {
        app.Keys(key);
        // The exchange empties the list while reading it. Without that, the second key would be
        // compared with four ids instead of its own two.
        EXPECT_EQ(std::exchange(commands, {}), expected) << key;
    }
    app.Menu("Scheduler>Show Totals>Day");
    app.Press("COPY");
    app.Run([] { PostMenuCommand(CMD_SELECT_ALL); });
    // This Ctrl+Z, sent with a final true, must leave no trace: the three steps before it account
    // for all six ids expected below.
    app.Run([] { send::KeyDown(CharKey('Z'), kit::kCtrl, true); });
    EXPECT_EQ(commands, (Commands{CMD_SCHEDULER_MENU, CMD_TOTALS_DAY, CMD_EDIT_MENU, CMD_COPY, CMD_EDIT_MENU,
                                  CMD_SELECT_ALL}));
    // Shows that the field still has the focus after the menu, the button and the posted command.
    app.Type("still here");
    EXPECT_EQ(app.ValueOf("Name"), "still here");
}

TEST(Commands, OfGrayItemsGoNoFurtherButFieldsKeepTheirKeys) {
    ProbeDriver app;
    app.Keys("Ctrl+I");
    EXPECT_FALSE(app.IsMenuEnabled("Scheduler"));
    EXPECT_FALSE(app.IsEnabled("PASTE"));
    app.Type("ab");
    // The cut empties the field and each paste puts "ab" back, so "abab" shows the field handling
    // these keys itself while the PASTE button is gray.
    app.Keys("Ctrl+E Ctrl+A Ctrl+X Ctrl+V Ctrl+V");
    EXPECT_EQ(app.ValueOf("Name"), "abab");
    // Compares the ids by number, so this rests on their order in the enumeration. A window that
    // received nothing passes as well.
    for (const CommandId command : app.Active().commands) EXPECT_GT(command, CMD_REFRESH_EDIT);

    app.Press("SETTINGS");
    EXPECT_TRUE(app.IsMenuEnabled("Scheduler>Lock"));
    EXPECT_TRUE(app.IsEnabled("PASTE"));
}

TEST(Commands, DoNotReachTheWindowBehindAModalOne) {
    ProbeDriver app;
    ProbeWindow& behind = app.Active();
    // The modal window lives on this handler's stack, so it exists only until RunModalWindow
    // returns. Press comes back while the handler is still in there, which lets the next keys
    // arrive with the modal window open.
    behind.onGo = [] {
        THVModalWindow modal(Rect::At(50, 50, 200, 100));
        RunModalWindow(modal);
    };
    app.Press("Go");
    app.Keys("Ctrl+Z");
    app.Get<THVModalWindow>().EndModal();
    app.Keys("Ctrl+L");
    // Only the pair from Ctrl+L is there; the Ctrl+Z pressed under the modal window was not kept
    // for later either.
    EXPECT_EQ(behind.commands, (Commands{CMD_SCHEDULER_MENU, CMD_LOCK}));
}

TEST(Commands, PeopleEntryAsksTheSchedulerForItsPerson) {
    ProbeDriver app;
    app.Press("SCHEDULER");
    // Held from before the menu choice, since Active() may name another window afterwards, while
    // the command is expected in the scheduler.
    const ProbeWindow& scheduler = app.Active();
    app.Menu("Window>2 People");
    EXPECT_EQ(scheduler.commands.back(), CMD_TOOL_PEOPLE);
}

TEST(Menus, FollowTheStateOfTheProgram) {
    ProbeDriver app;
    int dialogs = 0;
    // Puts a counter in place of the dialog, so that choosing Lists>Delete can be observed without
    // one opening.
    Links().dialogs[CMD_LIST_DELETE] = [&] { ++dialogs; };
    EXPECT_EQ(app.MenuItems("Lists"),
              (Texts{"New...", "(Open...)", "(Modify...)", "(Delete...)", "(Rename...)"}));
    // Parentheses in the expected texts mark gray items. After this list only Delete comes alive;
    // Rename follows once the second list is added.
    AddPeopleList("Chosen", {}, 0);
    EXPECT_EQ(app.MenuItems("Lists"),
              (Texts{"New...", "(Open...)", "(Modify...)", "Delete...", "(Rename...)"}));
    AddPeopleList("Cooks", {});
    EXPECT_TRUE(app.IsMenuEnabled("Lists>Rename"));
    app.Menu("Lists>Delete");
    EXPECT_EQ(dialogs, 1);

    // Holding Ctrl while the File menu opens adds an entry at its end; without it the menu ends
    // with Exit.
    EXPECT_EQ(app.MenuItems("File", kit::kCtrl).back(), "Recalc Hourly Totals");
    EXPECT_EQ(app.MenuItems("File").back(), "Exit");
    EXPECT_FALSE(app.IsMenuEnabled("File>Undo Import"));
    EXPECT_EQ(app.MenuItems("Help").back(), "About Halvora Deluxe...");

    THVMenu& menu = Frame().Menu();
    // The ampersand has to survive as text and the tilde is shown as a hyphen, so "R&D~Lab" reads
    // "R&D-Lab".
    menu.Item(CMD_CHANGE_SCHEDULE_TYPE).items = {TSettingsMenuItem(CMD_SCHEDULE_TYPE_FIRST, "R&D~Lab", 4)};
    EXPECT_EQ(app.MenuItems("Scheduler>Change Schedule Type"), Texts{"R&D-Lab"});
    // A pull-down takes its state from its items: with these three disabled, People as a whole is
    // gray, and enabling one of them brings it back. The same is checked for Lists below.
    menu.DisableItems({CMD_NEW_PERSON, CMD_DELETE_PERSON, CMD_ADD_SHIFT});
    EXPECT_FALSE(app.IsMenuEnabled("People"));
    menu.EnableItem(CMD_ADD_SHIFT);
    EXPECT_TRUE(app.IsMenuEnabled("People>Add Shift"));
    menu.DisableItems({CMD_LIST_NEW, CMD_LIST_OPEN, CMD_LIST_MODIFY, CMD_LIST_DELETE, CMD_LIST_RENAME});
    EXPECT_FALSE(app.IsMenuEnabled("Lists"));
    menu.EnableItem(CMD_LIST_NEW);
    EXPECT_TRUE(app.IsMenuEnabled("Lists>New"));
}

TEST(ToolBar, FollowsTheEditCommandAndShowsTips) {
    ProbeDriver app;
    ReadyCmd command(&Frame().Menu());
    const TBalloonHelp& tip = Frame().BalloonHelp();
    app.Run([&] { app.Active().SetEditCmd(&command); });
    app.MouseMove("UNDO");
    EXPECT_FALSE(app.IsEnabled("CUT"));
    // The first tip comes after a delay, so it must not be there yet; the wait below gives it time
    // to appear.
    EXPECT_FALSE(tip.IsVisible());
    ASSERT_TRUE(app.WaitUntil([&] { return tip.IsVisible(); }));
    EXPECT_EQ(Driver::Text(tip), "Can't Undo");

    command.ready = true;
    // There is no wait from here on: while a tip is showing, moving to another button changes its
    // text at once.
    app.MouseMove("SETTINGS");
    EXPECT_EQ(Driver::Text(tip), "Settings");
    EXPECT_TRUE(Frame().LocalRect().Contains(tip.Bounds()));
    app.MouseMove("UNDO");
    EXPECT_EQ(Driver::Text(tip), "Undo Move");
    EXPECT_TRUE(app.IsEnabled("CUT"));

    // Typing takes the tip away and the delay applies again, so moving onto CUT does not show one
    // immediately.
    app.Type("x");
    app.MouseMove("CUT");
    EXPECT_FALSE(tip.IsVisible());

    app.Menu("Help>Smart Cursor");
    app.MouseMove("COPY");
    // Leaves time for a tip to come up, so that its absence means the tips are switched off and
    // not merely late.
    app.Wait(800);
    EXPECT_FALSE(tip.IsVisible());
    // The name without a leading star means that the entry is no longer ticked.
    EXPECT_EQ(app.MenuItems("Help")[3], "Smart Cursor");
    // `command` is declared after `app` and therefore destroyed before it, so the window has to
    // let go of the pointer first.
    app.Active().SetEditCmd(nullptr);
}

TEST(Backup, AndRestoreGoThroughTheFileDialogs) {
    ProbeDriver app([] { AddPerson("Ada", "Lind"); });
    app.Press("BACKUP");
    EXPECT_TRUE(app.Shows(BackupFileName()));
    app.Press("Cancel");
    app.Press("PEOPLE");
    app.Menu("File>Backup");
    // Two folder names of 200 characters each push the path past 400, so both backup and restore
    // are tried with a very long path.
    const auto folder = app.temp / std::string(200, 'a') / std::string(200, 'b');
    std::filesystem::create_directories(folder);
    // Chosen without an extension, yet restored below as "monday.HVB": the backup adds the ending
    // itself.
    app.ChooseFile(folder / "monday");
    AddPerson("Ben", "Berg");

    app.Keys("Ctrl+F");
    app.Menu("File>Restore");
    app.ChooseFile(folder / "monday.HVB");
    app.ExpectBox("Restore");
    app.ExpectBox("Replace All Data");
    // Ada was in the backup and Ben was added after it, so a count of 1 shows that the data were
    // replaced and not merged.
    EXPECT_EQ(Store().names.Count(), 1);
    // Restoring leaves one document, People, although Ctrl+F had put another window in front of
    // it.
    EXPECT_EQ(Frame().Documents().size(), 1U);
    EXPECT_EQ(app.Title(), "People");
    EXPECT_TRUE(app.IsEnabled("BACKUP"));
}

TEST(Backup, DialogsStartWhereTheLastBackupWentAndNeverInTheData) {
    ProbeDriver app;
    // Opens the dialog, reads its folder and cancels, so that asking writes nothing. Both sides of
    // the comparisons are canonical paths, or a symbolic link could make the same folder look
    // different.
    const auto folderOfNext = [&app](const char* item) {
        app.Menu(item);
        const std::filesystem::path folder = app.FileDialogFolder();
        app.Press("Cancel");
        return std::filesystem::canonical(folder);
    };
    const auto home = std::filesystem::canonical(os::HomeDirectory());
    // If home and the data directory were the same, the last expectation of this test could not
    // tell them apart, so it stops here.
    ASSERT_NE(home, std::filesystem::canonical(DataDirectory()));
    EXPECT_EQ(folderOfNext("File>Backup"), home);
    EXPECT_EQ(folderOfNext("File>Restore"), home);

    const auto away = app.temp / "other disk";
    std::filesystem::create_directories(away);
    app.Menu("File>Backup");
    app.ChooseFile(away / "monday.HVB");
    EXPECT_EQ(folderOfNext("File>Backup"), std::filesystem::canonical(away));
    EXPECT_EQ(folderOfNext("File>Restore"), std::filesystem::canonical(away));

    // One written into the data, which the user may choose, is no place to start the next from.
    std::filesystem::create_directories(DataDirectory() / "old");
    app.Menu("File>Backup");
    app.ChooseFile(DataDirectory() / "old" / "tuesday.HVB");
    // The answer is home and not "other disk", so the folder used before is not fallen back on.
    EXPECT_EQ(folderOfNext("File>Backup"), home);
}

TEST(Backup, UndoImportRestoresTheImportsOwn) {
    ProbeDriver app;
    Config().prefs.importPath = app.temp.Path();
    // Stands in for a real import: the backup is taken while nobody is stored, then Ben is added
    // and importBackup names the file. Undo Import must bring the count back to 0.
    app.Run([] {
        TBackupCmd backup;
        backup.SetFileName(ImportBackupFile());
        backup.DoBackup();
    });
    AddPerson("Ben", "Berg");
    AppState().importBackup = ImportBackupFile();
    app.Press("PEOPLE");
    app.Menu("File>Undo Import");
    app.ExpectBox("Restore");
    app.ExpectBox("Replace All Data");
    EXPECT_EQ(Store().names.Count(), 0);
}

// Runs each test in a program started with HVTEST set. `app` is built unstarted before the
// constructor's body runs, so the variable is in place when Start is called. It is removed
// straight after, so that later tests in the same process start without it.
class DebugMenu : public testing::Test {
protected:
    DebugMenu() {
        setenv("HVTEST", "1", 1);
        app.Start();
        unsetenv("HVTEST");
    }

    ProbeDriver app{Driver::kNotStarted};
};

TEST_F(DebugMenu, MaintainsTheDatabase) {
    AddShift(AddPerson("Ada", "Lind"), At(kMonday, 9), At(kMonday, 17));
    app.Menu("Help>Reindex Tables");
    app.Menu("Help>Recalc Hourly Totals");
    app.Menu("Help>Check DB Consistency");
    app.Menu("Help>Force DB Failure");
    app.ExpectBox("", "Cancel");
    // The one shift and its totals must come through the reindexing, the recalculation and the
    // forced failure unharmed.
    EXPECT_EQ(StoredShifts().size(), 1U);
    EXPECT_TRUE(HoursAgreeWithShifts());
}

TEST_F(DebugMenu, FlashesAWindowAndSignalsAnError) {
    int made = 0;
    // Set before Ctrl+F, so a window made for that key counts too. The comma operator raises the
    // counter and leaves the new window as the result.
    Links().windows[WK_FINDSCH] = [&] { return ++made, std::make_unique<ProbeWindow>(WK_FINDSCH); };
    app.Keys("Ctrl+F");
    app.Menu("Help>Flasher");
    EXPECT_EQ(made, 20);
    app.Menu("Help>Test Error Signalling");
    app.ExpectBox("Error handling test succeeded");
    EXPECT_FALSE(app.IsRunning());
}

TEST_F(DebugMenu, TakesOnlyAUsableFontScale) {
    double scale = 1;
    int resets = 0;
    Links().fontScale = [&] { return scale; };
    Links().setFontScale = [&](double factor) { scale = factor; };
    Links().resetReportFonts = [&] { ++resets; };
    // Only the first entry is usable. "none" and "-2" must leave the scale at 0.85 and cause no
    // second reset of the fonts.
    for (const char* entry : {"0.85\n", "none\n", "-2\n"}) {
        app.Menu("Help>Tighten Font Selection");
        app.Type(entry);
    }
    EXPECT_EQ(scale, 0.85);
    EXPECT_EQ(resets, 1);
    // `resets` ends with this test body, before the fixture destroys `app`, so the hook that
    // counts in it is emptied here.
    Links().resetReportFonts = {};
}

TEST_F(DebugMenu, MonitorsResources) {
    app.Menu("Help>Resources");
    app.Menu("Update>Now");
    const std::string before = app.Text();
    AddPerson("Ada", "Lind");
    app.Menu("Display>Off");
    app.Menu("Log>On");
    // The window keeps its old text although a person was added, while the log does receive a
    // count, written with eight digits.
    EXPECT_EQ(app.Text(), before);
    EXPECT_NE(ReadFile(ProgramFile("ERROR.LOG")).find("Items:\t00000001"), std::string::npos);

    app.Menu("Display>On");
    app.Menu("Max>On");
    EXPECT_TRUE(app.Shows("Max\tMemory"));
    EXPECT_EQ(app.MenuItems("Max"), (Texts{"*On", "Off"}));
    app.Menu("Help>Resources");
    EXPECT_EQ(app.Title(), "Resources");
    // Choosing Resources again brings the open window forward instead of making another, so asking
    // for a further text edit throws.
    EXPECT_THROW(app.Get<kit::TextEdit>(1), std::runtime_error);
}

}  // namespace
}  // namespace hv::test
