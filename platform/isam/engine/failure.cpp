/*
 * Sorts system error numbers into the engine's results and finds out whether files and their
 * folder admit writing.
 */
#include "platform/isam/engine/failure.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace hv::isam {

Result ResultOfSystemError(int systemError) {
    if (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG) return Result::DiskFull;
    if (systemError == EACCES || systemError == EPERM || systemError == EROFS) return Result::Denied;
    return Result::IoError;
}

Failure SystemFailure(int systemError) {
    return {.result = ResultOfSystemError(systemError), .systemError = systemError};
}

// Asked without opening the files: closing a file that SQLite has open would give up its locks.
std::optional<Failure> FindRefusal(const std::vector<std::filesystem::path>& files) {
    const auto refusal = [](const std::filesystem::path& path) -> std::optional<Failure> {
        // Judged by the effective user, as a real open would be.
        if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) return std::nullopt;
        const int error = errno;
        // A missing file gives ENOENT, not a refusal, so it passes.
        if (ResultOfSystemError(error) != Result::Denied) return std::nullopt;
        return Failure{.result = Result::Denied, .systemError = error, .file = path};
    };
    for (const std::filesystem::path& file : files)
        if (auto found = refusal(file)) return found;
    // SQLite puts its journal beside the database, so the folder must be writable as well.
    return files.empty() ? std::nullopt : refusal(files.front().parent_path());
}

}  // namespace hv::isam
