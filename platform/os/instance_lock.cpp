/*
 * Lets one process hold a lock by flock on a ".lock" file, while a process that finds it taken
 * leaves a ".call" file for the holder. The holder notices a call by removing that file. The lock
 * file stays on the disk, since what counts is the kernel's lock on the open descriptor, which
 * closing it gives up.
 */
#include "platform/os/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace hv::os {
namespace {

/// A folder that belongs to this user, so that nobody else can plant or take the lock.
std::optional<std::filesystem::path> PrivateDirectory() {
    std::error_code error;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && std::filesystem::is_directory(runtime, error)) return runtime;

    const auto folder = std::filesystem::temp_directory_path(error) / ("halvora-" + std::to_string(getuid()));
    if (error) return std::nullopt;
    // The result does not matter, since the folder may be there from an earlier run; the look that
    // follows decides.
    mkdir(folder.c_str(), S_IRWXU);
    struct stat status {};
    const bool ours =
        lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid();
    return ours ? std::optional(folder) : std::nullopt;
}

}  // namespace

InstanceLock::InstanceLock(std::string_view name) {
    const auto folder = PrivateDirectory();
    if (!folder) return;
    const std::string stem = *folder / name;
    callFile_ = stem + ".call";
    descriptor_ = open((stem + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor_ < 0) return;

    heldByAnother_ = flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (heldByAnother_) {
        const std::ofstream call(callFile_);
    } else {
        TakeCall();  // One that an earlier holder never took.
    }
}

InstanceLock::~InstanceLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool InstanceLock::TakeCall() {
    // Removing the file asks and resets in one step; several calls before it count as one.
    return unlink(callFile_.c_str()) == 0;
}

}  // namespace hv::os
