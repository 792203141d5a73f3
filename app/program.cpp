#include "app/program.h"

#include <cstdlib>
#include <optional>

#include "app/installation.h"
#include "commands/edit_cmd.h"
#include "commands/filter_registry.h"
#include "core/db/backup/packed_records.h"
#include "core/db/backup/staged_database.h"
#include "core/db/database.h"
#include "core/db/store.h"
#include "core/db/tables/isam_library.h"
#include "core/services/app_state.h"
#include "core/services/config.h"
#include "core/services/directories.h"
#include "core/services/error_log.h"
#include "core/services/memory_guard.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "core/services/startup_notices.h"
#include "core/services/text_utils.h"
#include "platform/kit/application.h"
#include "platform/kit/call_watcher.h"
#include "platform/kit/storage.h"
#include "platform/os/encoding.h"
#include "platform/os/instance_lock.h"
#include "platform/os/system.h"
#include "shell/app_commands.h"
#include "shell/exit.h"
#include "shell/hv_frame.h"
#include "shell/window_manager.h"
#include "texts/database.h"
#include "texts/shell.h"
#include "texts/startup.h"
#include "ui/boxes/screen_prompter.h"
#include "ui/boxes/splash.h"
#include "ui/main_loop.h"
#include "ui/metrics.h"
#include "ui/text_fit.h"

namespace hv {
namespace {

constexpr int kStartMemoryKb = 250;
constexpr std::uint64_t kStartDiskBytes = 500000;
constexpr std::string_view kSampleArgument = "sample";

/// The outermost error frame: runs a step, and tells the user about an error that ends it.
template <typename Step>
bool Succeeds(Step step) {
    try {
        step();
        return true;
    } catch (const THVError& error) {
        ReportError(error);
    } catch (const FatalError& error) {
        ShowSystemMessage(error.what());
    } catch (const std::exception& error) {
        AppendErrorLog(error.what());
        ReportError(THVError(dynamic_cast<const std::bad_alloc*>(&error) ? ERR_OUT_OF_MEMORY : ERR_INTERNAL));
    }
    return false;
}

/// False when the start said that the data folder, or the settings in it, may not be written.
bool CanWriteSettings() {
    // A start replaces them, or puts back the ones that are there: what is written now would be mixed in. A
    // restore whose files are all in place, and whose preferences alone wait, replaces nothing more.
    if (IsStagedDatabasePending()) return false;
    const auto refusal = FindWriteRefusal();
    return !refusal || (refusal->file != DataDirectory() && refusal->file.filename() != kSettingsFile);
}

void RequireStartDiskSpace() {
    constexpr std::uint64_t kKilobyte = 1024;
    const std::uint64_t free = FreeDiskSpace(DataDirectory());
    if (free >= kStartDiskBytes) return;
    ShowMessageText(Msg::DiskSpaceTitle, MessageText(Msg::StartDiskSpaceShort, os::PathText(DataDirectory()),
                                                     free / kKilobyte, kStartDiskBytes / kKilobyte));
    RaiseError(AlreadyShown(FILE_ERR_DISK_FULL));
}

/// The subdirectory for the data that the command line asks for; empty for the usual one.
std::string_view DataSubdirectory(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return {};
    if (arguments.size() > 1 || !EqualIgnoringCase(arguments.front(), kSampleArgument))
        throw FatalError(MessageText(Msg::BadArgument));
    return kSampleArgument;
}

/// One run of the program. It builds the program-wide objects, and takes down those that it got as far as.
class TProgram {
public:
    TProgram(const tRunOptions& options, os::InstanceLock& lock) : options_(options), lock_(lock) {}
    ~TProgram();

    /// False when the user chose to quit before the database opened.
    bool InitMain();
    void RunMainLoop();
    /// Closes the windows and saves the configuration. False if that failed.
    bool Shutdown();

private:
    void InitFiles();
    void InitWindows();
    void CloseWindows();

    const tRunOptions& options_;
    os::InstanceLock& lock_;
    std::optional<kit::Application> application_;
    std::optional<kit::CallWatcher> secondStarts_;
    std::optional<kit::UI_STORAGE> pictures_;
    std::optional<TMainLoop> loop_;
    std::optional<HV_WINDOW_MANAGER> windowManager_;
    ScreenPrompter prompter_;
    std::unique_ptr<THVFrame> frame_;
    std::unique_ptr<CoachHooks> coach_;
};

bool TProgram::InitMain() {
    AppState() = {.testLevel = std::atoi(os::Environment("HVTEST").value_or("0").c_str())};
    ClearStartupNotices();
    InitMemoryGuard();
    AppState().Set(APP_POOLS_MADE);
    if (!CheckFreeMemory(kStartMemoryKb, Report::Silent))
        throw FatalError("Not enough memory to run Halvora.");

    InitFiles();
    InitWindows();
    if (!ShowStartupNotices()) return false;
    StartDatabase(AskBackupToRestore);
    AppState().Set(APP_DB_OPEN);
    CreateAllFilter();
    return true;
}

void TProgram::InitFiles() {
    if (options_.programDirectory.empty()) {
        InitProgramDirectory();
    } else {
        SetProgramDirectory(options_.programDirectory);
    }
    InitDataDirectory(DataSubdirectory(options_.arguments));
    RequireStartDiskSpace();
    CheckRequiredFiles();
    AppState().versionText = ReadVersionText();
    OpenErrorLog(ProgramFile(kErrorLogFile));
    LoadIsamLibrary();
    LoadConfiguration();
}

void TProgram::InitWindows() {
    if (!kit::Application::Exists()) application_.emplace();
    secondStarts_.emplace([this] { return lock_.TakeCall(); });
    pictures_.emplace(ProgramFile("DAYBTMP.DAT")).MakeDefault();
    ShowSplash();
    SetCodeNameFitter(
        [](std::string_view name) { return FitTextToWidth(kNormalFont, metrics::kNameWidth, name); });

    loop_.emplace();
    windowManager_.emplace();
    AppState().Set(APP_WM_MADE);
    if (Links().makeCoach) coach_ = Links().makeCoach();
    SetCoachHooks(coach_.get());
    BeginBusyCursor();
    frame_ = std::make_unique<THVFrame>();
    // The splash must not cover what the database may have to ask.
    CloseSplash(options_.waitForSplash ? SplashWait::Yes : SplashWait::No);
    windowManager_->Open(*frame_);
}

void TProgram::RunMainLoop() {
    ReopenLastMainWindow();
    AppState().Set(APP_LOOP_STARTED);
    do {
        MainLoopTurn();
    } while (!QuitConfirmed());
}

bool TProgram::Shutdown() {
    FreeMemoryReserve();
    if (!AppState().Has(APP_LOOP_STARTED)) return true;

    // The windows go first, as some leave their state in the configuration when they are deleted.
    const bool closed = Succeeds([this] { CloseWindows(); });
    const bool settingsSaved = !CanWriteSettings() || Succeeds([] { SaveSettingsFile(Config()); });
    const bool prefsSaved = Succeeds([] { SavePrefsFile(Config()); });
    return closed && settingsSaved && prefsSaved;
}

void TProgram::CloseWindows() {
    Coach().RunCommand(CMD_COACH_STOP);
    EventManager().Clear();
    frame_->DeleteDocuments();
}

TProgram::~TProgram() {
    CloseSplash(SplashWait::No);
    if (frame_) CloseWindows();
    SetCoachHooks(nullptr);
    coach_.reset();
    HideWaitMessage();
    EndBusyCursor();
    frame_.reset();
    windowManager_.reset();
    if (loop_) EventManager().Clear();
    loop_.reset();
    if (Links().resetReportFonts) Links().resetReportFonts();

    if (AppState().Has(APP_DB_OPEN)) DestroyAllFilter();
    ResetLastEditCmd();
    SetCodeNameFitter(nullptr);
    CloseDatabase();
    FreeStore();
    CloseErrorLog();
    FreeMessageTexts();
    ExitMemoryGuard();
    FreeIsamLibrary();
}

}  // namespace

int RunProgram(const tRunOptions& options) {
    os::InstanceLock lock("HVDeluxe");
    if (lock.HeldByAnother()) return EXIT_SUCCESS;

    const ScopedValue<tLinks> links(Links(), options.links);
    TProgram program(options, lock);
    const bool ran = Succeeds([&program] {
        if (program.InitMain()) program.RunMainLoop();
    });
    return program.Shutdown() && ran ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace hv
