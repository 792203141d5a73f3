/*
 * Holds the claim as a non-blocking exclusive flock on the directory's own descriptor.
 */
#include "platform/os/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace hv::os {

// If open fails, flock on -1 gives EBADF, so heldByAnother_ is false.
DirectoryLock::DirectoryLock(std::filesystem::path directory)
    : directory_(std::move(directory)),
      descriptor_(open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      heldByAnother_(flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {}

DirectoryLock::~DirectoryLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace hv::os
