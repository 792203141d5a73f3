/*
 * Asks whether the effective user may write to a path, and passes on only refusals: a missing path
 * gives 0.
 */
#include "platform/os/write_access.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace hv::os {

int WriteRefusal(const std::filesystem::path& path) {
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) return 0;
    const int error = errno;
    return error == EACCES || error == EPERM || error == EROFS ? error : 0;
}

}  // namespace hv::os
