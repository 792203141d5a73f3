/*
 * Drives the whole program through its starts, its exits and the boxes that it shows when files,
 * folders or settings are not as it needs them. The program runs inside the test's process, so the
 * tests read Config(), Frame() and Store() directly. Tests that must spoil something before the
 * first start create the Driver with kNotStarted, change files or the environment, and call Start
 * themselves. ExpectBox checks the text of a box and can name the button that answers it. The exit
 * code then separates a start that failed, 1, from an end that the user chose, 0.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QMessageBox>

#include "core/db/store.h"
#include "core/services/config.h"
#include "core/services/directories.h"
#include "platform/kit/event_queue.h"
#include "platform/kit/window_manager.h"
#include "platform/os/write_access.h"
#include "shell/hv_frame.h"
#include "shell/tool_bar.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/driver.h"
#include "tests/support/driver/screen_reader.h"
#include "tests/support/process.h"
#include "tests/support/whole_database.h"
#include "ui/controls/button.h"
#include "ui/modal_window.h"

namespace hv::test {
namespace {

namespace fs = std::filesystem;

TEST(Program, AsksBeforeItExitsAndRemembersItsFrame) {
    // The edges are inclusive: 5699 - 5000 + 1 is 700 wide and 499 + 40 + 1 is 540 high. The frame
    // lies off the screen, so the start must move it into view without changing its size.
    Driver app([] { Config().state.frame = {5000, -40, 5699, 499}; });
    const Rect fitted = Frame().Menu().Placement();
    EXPECT_EQ(fitted.Extent(), (Size{700, 540}));
    EXPECT_TRUE(kit::ScreenArea().Contains(fitted));

    app.Run([] { Frame().Menu().Place(Rect::At(30, 40, 650, 500)); });
    app.Run([] { send::Close(Frame()); });
    const auto* question = qobject_cast<QMessageBox*>(FrontBox());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->windowTitle(), "Exit Halvora Deluxe");
    EXPECT_EQ(question->icon(), QMessageBox::Information);
    EXPECT_FALSE(question->iconPixmap().isNull());
    EXPECT_EQ(question->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
    // Cancel keeps the program running, which is why Exit can still be called after it.
    app.ExpectBox("Do you want to end", "Cancel");
    app.Exit();
    EXPECT_EQ(app.ExitCode(), 0);
    app.Start();
    EXPECT_EQ(Frame().Menu().Placement(), Rect::At(30, 40, 650, 500));
}

TEST(Program, EndsWithTheDesktopWithoutAsking) {
    Driver app;
    // The message goes through the event queue as the desktop's would. No box is answered here, so
    // a question would keep the program from ending with code 0.
    app.Run([] { kit::Events().Put({.type = WM_QUERYENDSESSION}); });
    EXPECT_EQ(app.ExitCode(), 0);
    EXPECT_TRUE(fs::exists(app.temp / "program/PREF.DAT"));
}

TEST(Program, ReportsAnErrorFromUnderAModalWindowAndShutsDownInOrder) {
    // Its only button raises the error from within a command, while RunModalWindow is still on the
    // stack.
    struct Failing : THVModalWindow {
        Failing() : THVModalWindow(Rect::At(50, 50, 200, 100)) {
            Add<TButton>(Rect::At(10, 10, 80, 24), "Fail", 1);
        }
        void ControlCommand(int, kit::Object*) override { InternalError(); }
    };
    Driver app;
    // This changes a preference before the error. The last check reads it after a new start, so it
    // holds only if the preferences were saved on the way out.
    app.Menu("Help>Smart Cursor");
    app.Run([] {
        Failing window;
        RunModalWindow(window);
    });
    app.Press("Fail");
    app.ExpectBox("program_test");
    EXPECT_EQ(app.ExitCode(), 1);
    EXPECT_NE(ReadFile(app.temp / "program/ERROR.LOG").find("program_test"), std::string::npos);
    app.Start();
    EXPECT_FALSE(Config().prefs.toolTipsOn);
}

TEST(Program, TakesOnlySampleAsAnArgument) {
    Driver app(Driver::kNotStarted);
    // HVFILES names the data folder, so it has to go before the argument can decide where the data
    // is.
    unsetenv("HVFILES");
    // One wrong word is refused, and so is the right word with another after it.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"samples"}, {"sample", "x"}}) {
        app.options.arguments = arguments;
        app.Start();
        app.ExpectBox("command-line argument");
        EXPECT_EQ(app.ExitCode(), 1);
    }
    // Upper and lower case make no difference, and the folder is still called sample.
    app.options.arguments = {"SaMpLe"};
    app.Start();
    EXPECT_EQ(DataDirectory(), app.temp / "program/sample");
}

TEST(Program, DoesNotStartOrSaveWithAFileMissing) {
    Driver app(Driver::kNotStarted);
    fs::remove(app.temp / "program/DAYBTMP.DAT");
    app.Start();
    app.ExpectBox("daybtmp.dat is missing from the folder " + (app.temp / "program").string());
    EXPECT_EQ(app.ExitCode(), 1);
    EXPECT_FALSE(fs::exists(app.temp / "program/PREF.DAT"));
    EXPECT_FALSE(fs::exists(app.temp / "data")) << "a start that ended makes no data folder";
}

TEST(Program, DoesNotStartWithDamagedButtonPictures) {
    Driver app(Driver::kNotStarted);
    const fs::path pictures = app.temp / "program/DAYBTMP.DAT";
    const std::string whole = ReadFile(pictures);
    // Removing the file first makes WriteFile create a new one. If the entry were a link, writing
    // through it would cut the file that it leads to.
    fs::remove(pictures);
    WriteFile(pictures, whole.substr(0, whole.size() / 2));
    app.Start();
    app.ExpectBox("DAYBTMP.DAT in the folder " + (app.temp / "program").string() +
                  " is damaged. Please install Halvora Deluxe again.");
    EXPECT_EQ(app.ExitCode(), 1);
    EXPECT_FALSE(fs::exists(app.temp / "program/PREF.DAT"));
    EXPECT_FALSE(fs::exists(app.temp / "data"));
}

TEST(Program, SaysWhyItCannotUseTheDataFolderAndLetsTheUserQuit) {
    Driver app(Driver::kNotStarted);
    // A plain file stands where a folder is needed, so nothing can be created below it and the
    // system answers "Not a directory".
    WriteFile(app.temp / "drive", "");
    setenv("HVFILES", (app.temp / "drive/data").c_str(), 1);
    const fs::path other = app.temp / "program/HVFILES";
    app.Start();
    app.ExpectBox(
        "HVFILES names cannot be used: " + (app.temp / "drive/data").string() + " (Not a directory)", "Quit");
    EXPECT_EQ(app.ExitCode(), 0);
    EXPECT_FALSE(fs::exists(app.temp / "program/PREF.DAT"));
    // The folder beside the program may appear only after Go On, not when the user quits.
    EXPECT_FALSE(fs::exists(other));

    // HVFILES still names the same place, so the same box returns and is answered with the other
    // button.
    app.Start();
    app.ExpectBox("go on with the data folder beside the program: " + other.string(), "Go On");
    EXPECT_EQ(DataDirectory(), other);
    app.Exit();
    EXPECT_TRUE(fs::exists(other / "NAME.DAT"));
}

/// Locks a folder against changes, for root too, until the end of the scope; false if the system does not let
/// the test.
class LockedFolder {
public:
    explicit LockedFolder(fs::path folder) : folder_(std::move(folder)) {
        fs::create_directories(folder_);
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        // Permissions do not hold root back, but the immutable flag does. It comes last because a
        // folder that has it refuses a change of permissions.
        if (geteuid() == 0) Process({"chattr", "+i", folder_.string()}).Wait();
    }
    ~LockedFolder() {
        // The flag must go first, or the permissions could not be given back and the folder could
        // not be removed later.
        if (geteuid() == 0) Process({"chattr", "-i", folder_.string()}).Wait();
        fs::permissions(folder_, fs::perms::owner_all);
    }
    // A copy would unlock the folder at the end of its own scope, while the other still counts on
    // the lock.
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

    /// Why it cannot be written, as the system says it.
    std::string Refusal() const {
        // Zero means that the folder can be written after all, for example where chattr is not
        // permitted. The empty text then tells the callers to leave out their locked cases.
        const int refusal = os::WriteRefusal(folder_);
        return refusal ? std::error_code(refusal, std::generic_category()).message() : "";
    }

private:
    fs::path folder_;
};

TEST(Program, NamesTheDataFolderThatCannotBeUsedAndWhy) {
    Driver app(Driver::kNotStarted);
    WriteFile(app.temp / "plain", "");
    // The target is never created, so the link leads nowhere and a folder below it fails with
    // ENOENT, not ENOTDIR.
    fs::create_symlink(app.temp / "unmounted", app.temp / "link");
    const LockedFolder locked(app.temp / "locked");
    const std::string notAFolder = std::error_code(ENOTDIR, std::generic_category()).message();
    std::vector<std::pair<fs::path, std::string>> cases{
        {app.temp / "plain", notAFolder},
        {app.temp / "plain/data", notAFolder},
        {app.temp / "link/data", std::error_code(ENOENT, std::generic_category()).message()},
        {"/proc", "It is on no disk, so nothing can be kept in it"},
        {"/proc/halvora", "It is on no disk, so nothing can be kept in it"},
    };
    if (!locked.Refusal().empty()) {
        cases.emplace_back(app.temp / "locked", locked.Refusal());
        cases.emplace_back(app.temp / "locked/data", locked.Refusal());
    }
    for (const auto& [folder, reason] : cases) {
        setenv("HVFILES", folder.c_str(), 1);
        app.Start();
        app.ExpectBox("Data Folder Not Available The data folder that HVFILES names cannot be used: " +
                          folder.string() + " (" + reason + ")",
                      "Quit");
        EXPECT_EQ(app.ExitCode(), 0) << folder;
    }
    EXPECT_FALSE(fs::exists(app.temp / "program/HVFILES"));
}

TEST(Program, SaysHowMuchRoomTheStartNeedsOnTheDiskOfTheDataFolder) {
    Driver app(Driver::kNotStarted);
    // 100 * 1024 bytes are the "Free: 100 KB" of the message. The limit is lifted as soon as the
    // start has met it, so that it does not reach into what follows.
    LimitFreeDiskSpace(100 * 1024);
    app.Start();
    LimitFreeDiskSpace(std::nullopt);
    app.ExpectBox(
        "Not Enough Disk Space There is not enough room to start Halvora Deluxe on the disk of the "
        "data folder " +
        (app.temp / "data").string() + " Free: 100 KB. Needed: 488 KB.");
    EXPECT_EQ(app.ExitCode(), 1);
    EXPECT_FALSE(fs::exists(app.temp / "data"));
}

TEST(Program, TellsOfADamagedSettingsFileAndKeepsIt) {
    Driver app([] { Config().settings.companyName = "Corner Bakery"; });
    app.Exit();
    // Ten bytes leave a file that exists but ends too early, which is a different case from a
    // missing one.
    const std::string cut = ReadFile(app.temp / "data/SETTINGS.DAT").substr(0, 10);
    WriteFile(app.temp / "data/SETTINGS.DAT", cut);
    app.Start();
    app.ExpectBox("Damaged File The settings file " + (app.temp / "data/SETTINGS.DAT").string() +
                  " is damaged or cannot be read: it ends too early.");
    EXPECT_EQ(Config().settings, tSettings{});
    app.Exit();
    // The damaged file is kept byte for byte under another name, while the exit saves good
    // settings under the usual one. That is why the next start has nothing to report.
    EXPECT_EQ(ReadFile(app.temp / "data/SETTINGS-DAMAGED1.DAT"), cut);
    app.Start();
    EXPECT_EQ(app.Box(), "");
}

TEST(Program, TellsOfAMissingSettingsFileOnlyBesideRecords) {
    Driver app(Driver::kNotStarted);
    app.Start();
    EXPECT_EQ(app.Box(), "") << "a new database has no settings yet";
    // From here on the database holds records, which is what makes a missing settings file worth a
    // message.
    app.Run([] {
        AddPerson("Ada", "Lind");
        Config().SetFirstDayOfWeek(0);
    });
    app.Exit();
    const fs::path settings = app.temp / "data/SETTINGS.DAT";
    fs::remove(settings);
    app.Start();
    app.ExpectBox(
        "Settings File Missing The settings file " + settings.string() +
        " is missing, though the database in its folder holds records. Halvora Deluxe starts with "
        "the default settings: the week begins on Monday, breaks are scheduled automatically, and "
        "there is no company name. Check them on the General card of the Settings window. When you quit, "
        "they are saved as the settings of this database.");
    EXPECT_EQ(Config().settings, tSettings{});
    app.Exit();
    app.Start();
    EXPECT_EQ(app.Box(), "");
    app.Exit();

    // Nor can they be saved where nothing may be written.
    fs::remove(settings);
    const LockedFolder locked(app.temp / "data");
    if (locked.Refusal().empty()) return;
    app.Start();
    // This has to come before ExpectBox, which answers the box and so takes its text away. The
    // promise to save at exit must be absent, since nothing can be written here.
    EXPECT_EQ(app.Box().find("When you quit"), std::string::npos) << app.Box();
    app.ExpectBox("Settings File Missing");
    app.ExpectBox("Your data can be looked at, but not changed");
    app.Exit();
    EXPECT_FALSE(fs::exists(settings));
}

TEST(Program, NeedsTheReportTemplates) {
    Driver app(Driver::kNotStarted);
    fs::remove(app.temp / "program/WEEKOVER.RQT");
    app.Start();
    app.ExpectBox("WEEKOVER.RQT is missing");
    EXPECT_EQ(app.ExitCode(), 1);
}

TEST(Program, ShowsTheFirstLineOfTheVersionFile) {
    // The first line ends before the CR, and "^b" and "%" are shown as they stand. Of 70 nines 63
    // remain, the most that is shown. An empty first line counts as no version.
    const std::pair<std::string, std::string> cases[] = {
        {"Version 2 ^b 100%\r\nsecond", "Version 2 ^b 100%"},
        {std::string(70, '9'), std::string(63, '9')},
        {"\n", "Unknown version"},
    };
    Driver app(Driver::kNotStarted);
    for (const auto& [file, shown] : cases) {
        fs::remove(app.temp / "program/VERSION.DAT");
        WriteFile(app.temp / "program/VERSION.DAT", file);
        app.Start();
        app.Menu("Help>About");
        app.ExpectBox("Deluxe " + shown + " Schedules");
        app.Exit();
    }
}

TEST(Program, HasADatabaseAfterARecoveryCutShortIsNotTriedAgain) {
    Driver app([] { Config().settings.databaseState = DBSTATE_RECOVERING; });
    // Behind the box, nothing on the tool bar seems possible.
    for (const std::unique_ptr<kit::Object>& tool : Frame().ToolBar().Children()) {
        // The cast relies on the tool bar having no children but buttons.
        const int command = static_cast<const TButton&>(*tool).Command();
        if (command == CMD_CUT || command == CMD_COPY || command == CMD_PASTE || command == CMD_UNDO) {
            EXPECT_FALSE(tool->IsEnabled()) << command;
        }
    }
    app.ExpectBox("cut short", "Start Empty");
    app.ExpectBox("not recovered, as you chose");
    AddPerson("Ada", "Lind");
    app.Restart();
    // The person survives the restart, so the database was not emptied a second time. A box about
    // the recovery would mean that its state had not been cleared.
    EXPECT_EQ(Store().names.Count(), 1);
}

// The settings of a restore that waits to be moved in are on their way: the exit would mix its own into files
// that the next start replaces, or puts back. A restore whose preferences alone wait has its settings in
// place.
TEST(Program, SavesNoSettingsAtExitWhileARestoreWaits) {
    for (const char* waiting : {"SETTINGS.DAT", "PREF.DAT"}) {
        SCOPED_TRACE(waiting);
        Driver app;
        const fs::path committed = DataDirectory() / "RESTORE.NEW";
        fs::create_directory(committed);
        // The content is the same in both rounds. Only the name under which the file waits decides
        // whether the exit may save the settings.
        fs::copy_file(DataDirectory() / "SETTINGS.DAT", committed / waiting);
        MarkAsCommitted(committed);
        const std::string settings = ReadFile(DataDirectory() / "SETTINGS.DAT");
        // Without an edit, a saved file would equal the old one and the comparison below could not
        // tell the two cases apart.
        Config().settings.companyName = "Edited";
        app.Exit();
        // With SETTINGS.DAT waiting, the file must be unchanged, so both sides are true. With
        // PREF.DAT waiting, "Edited" is saved and both are false. The std::string makes this a
        // comparison of text, not of pointers.
        EXPECT_EQ(ReadFile(DataDirectory() / "SETTINGS.DAT") == settings,
                  waiting == std::string("SETTINGS.DAT"));
        fs::remove_all(committed);
    }
}

TEST(Program, ASecondStartBringsTheFirstToTheFront) {
    Driver app;
    // The help covers the frame, so the title shows when the second start has brought the frame
    // forward.
    app.Menu("Help>Contents");
    EXPECT_EQ(RunProgram(app.options), 0);
    // The second start may return before the first program has reacted, hence the wait.
    EXPECT_TRUE(app.WaitUntil([&] { return app.Title() != "Halvora Deluxe Help"; }));
}

}  // namespace
}  // namespace hv::test
