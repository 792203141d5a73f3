/*
 * Carries out command texts on the application menu, one at a time. Connect accepts the service
 * and finds the two base directories; Execute then parses the text, locks the item directory, and
 * lets Dispatch call the matching ApplicationMenu operation. The lock lasts for a single Execute,
 * while the chosen group outlives it in a static variable. Refusals and file system errors both
 * come back as Rejected.
 */
#include "platform/dde/conversation.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "platform/dde/application_menu.h"
#include "platform/dde/command.h"

namespace hv::dde {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::string_view kProgramManager = "PROGMAN";

/// Keeps other processes from changing the menu at the same time.
class DirectoryLock {
public:
    explicit DirectoryLock(const fs::path& directory)
        : handle_(open(directory.c_str(), O_RDONLY | O_CLOEXEC)) {}
    // A copy would close the same handle a second time.
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock() {
        if (handle_ >= 0) close(handle_);
    }

    // Tries at least once, even with a timeout of zero, and then about every 10 ms until the
    // deadline. If the directory could not be opened, the handle is -1 and flock fails with an
    // error other than EWOULDBLOCK, which gives Rejected. The destructor's close releases the
    // lock.
    ExecuteResult Acquire(std::chrono::milliseconds timeout) const {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (flock(handle_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK) return ExecuteResult::Rejected;
            if (std::chrono::steady_clock::now() >= deadline) return ExecuteResult::TimedOut;
            std::this_thread::sleep_for(10ms);
        }
        return ExecuteResult::Done;
    }

private:
    int handle_;
};

/// The directory that a base-directory variable names, else its default under the home folder.
std::optional<fs::path> BaseDirectory(const char* variable, const char* underHome) {
    // An empty or relative value counts as unset.
    if (const char* value = std::getenv(variable); value && fs::path(value).is_absolute()) return value;
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute())
        return fs::path(home) / underHome;
    return std::nullopt;
}

bool Dispatch(const Command& command, const ApplicationMenu& menu) {
    // Changes only after CreateGroup or ShowGroup has succeeded, so a refused command leaves the
    // earlier choice standing. Deleting the chosen group does not clear it, but AddItem then
    // refuses because HasGroup is false.
    static std::string activeGroup;
    const auto argument = [&](std::size_t index) {
        // A missing argument reads as empty, so AddItem may be sent with a command line alone.
        return index < command.arguments.size() ? command.arguments[index] : std::string();
    };
    const auto activate = [&] {
        activeGroup = argument(0);
        return true;
    };

    if (command.name == "ReloadGroup" || command.name == "ExitProgman") return true;
    if (argument(0).empty()) return false;
    if (command.name == "CreateGroup") return menu.CreateGroup(argument(0)) && activate();
    if (command.name == "ShowGroup") return menu.HasGroup(argument(0)) && activate();
    if (command.name == "DeleteGroup") return menu.DeleteGroup(argument(0));
    if (command.name == "AddItem") return menu.AddItem(activeGroup, {argument(0), argument(1), argument(2)});
    // A menu sorts itself, so there is no place to keep for the item that replaces this one.
    if (command.name == "DeleteItem" || command.name == "ReplaceItem")
        return menu.DeleteItem(activeGroup, argument(0));
    return false;
}

}  // namespace

Conversation::Conversation(fs::path dataHome, fs::path configHome)
    : dataHome_(std::move(dataHome)), configHome_(std::move(configHome)) {}

std::optional<Conversation> Conversation::Connect(std::string_view service, std::string_view topic) {
    const auto dataHome = BaseDirectory("XDG_DATA_HOME", ".local/share");
    const auto configHome = BaseDirectory("XDG_CONFIG_HOME", ".config");
    if (service != kProgramManager || topic != kProgramManager || !dataHome || !configHome)
        return std::nullopt;
    return Conversation(*dataHome, *configHome);
}

ExecuteResult Conversation::Execute(std::string_view commandText, std::chrono::milliseconds timeout) const {
    const std::optional<Command> command = Command::Parse(commandText);
    if (!command) return ExecuteResult::Rejected;

    try {
        const ApplicationMenu menu(dataHome_, configHome_);
        // The directory has to exist before the lock can open it, and DeleteGroup iterates over
        // it.
        fs::create_directories(menu.ItemDirectory());
        const DirectoryLock lock(menu.ItemDirectory());
        if (const ExecuteResult result = lock.Acquire(timeout); result != ExecuteResult::Done) return result;
        return Dispatch(*command, menu) ? ExecuteResult::Done : ExecuteResult::Rejected;
    } catch (const fs::filesystem_error&) {
        return ExecuteResult::Rejected;
    }
}

}  // namespace hv::dde
