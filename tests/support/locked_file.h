#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace hv::test {

/// Makes a file immutable while it lives, where the system lets the test do that.
class Locked {
public:
    explicit Locked(std::filesystem::path file) : file_(std::move(file)) { locked_ = Set(true); }
    ~Locked() {
        if (locked_) Set(false);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

    bool IsLocked() const { return locked_; }
    /// Why a test that needs it is skipped.
    std::string WhyNot() const {
        const std::string cannot = "files cannot be locked here: ";
        if (error_ == EPERM)
            return cannot + "making a file immutable (chattr +i) needs root, or CAP_LINUX_IMMUTABLE";
        return cannot + "the file system of " + file_.parent_path().string() + " has no immutable files (" +
               std::strerror(error_) + ")";
    }

private:
    bool Set(bool on) {
        const int file = open(file_.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool done = file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
        if (!done) error_ = errno;
        if (file >= 0) close(file);
        return done;
    }

    std::filesystem::path file_;
    bool locked_ = false;
    int error_ = 0;
};

}  // namespace hv::test
