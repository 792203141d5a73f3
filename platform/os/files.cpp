#include "platform/os/files.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>

namespace hv::os {

namespace fs = std::filesystem;

fs::path FindIgnoringCase(const fs::path& directory, std::string_view name) {
    fs::path exact = directory / name;
    std::error_code error;
    if (fs::exists(exact, error)) return exact;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, error))
        if (strcasecmp(entry.path().filename().c_str(), exact.filename().c_str()) == 0) return entry.path();
    return exact;
}

std::uint64_t FreeSpace(const fs::path& directory) {
    std::error_code error;
    const fs::space_info space = fs::space(directory, error);
    return error ? 0 : space.available;
}

bool SyncToDisk(const fs::path& path) {
    const int file = open(path.empty() ? "." : path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    // Some file systems have nothing to sync for a directory and say so with EINVAL.
    const bool synced = fsync(file) == 0 || errno == EINVAL;
    close(file);
    return synced;
}

}  // namespace hv::os
