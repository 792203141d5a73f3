#pragma once

#include <filesystem>

namespace hv::os {

/// A claim on a directory that only one process can hold, whoever its user. It leaves nothing in the
/// directory, and ends with this object or with the process.
class DirectoryLock {
public:
    explicit DirectoryLock(std::filesystem::path directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    const std::filesystem::path& Directory() const { return directory_; }

    /// False also where the file system has no locks.
    bool HeldByAnother() const { return heldByAnother_; }

private:
    std::filesystem::path directory_;
    int descriptor_;
    bool heldByAnother_;
};

}  // namespace hv::os
