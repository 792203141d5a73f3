#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace hv::isam {

/// Where a table lies on the disk.
struct TableFiles {
    TableFiles(const std::filesystem::path& directory, const std::string& tableName);

    /// Changes when either file is removed, replaced or written to.
    using Fingerprint = std::array<std::int64_t, 6>;
    Fingerprint TakeFingerprint() const;

    /// These delete the journals too, which would otherwise be played into the next files of these names.
    void RemoveIndex() const;
    void RemoveAll() const;

    std::string name;
    std::filesystem::path data;
    std::filesystem::path index;
};

/// Whether something stands at the path that is no plain file of this user's: a link, to whatever it leads, a
/// folder, a named pipe, a device or a file of another user. It is never read, written or removed as a file
/// of a table.
bool StandsInTheWay(const std::filesystem::path& path);

/// Removes each journal of a table in the directory that is an empty plain file of this user's, as a commit
/// leaves one that could not remove it: it has nothing to play back. One with content, and whatever is no
/// such file, stays. Only while no table of the directory is connected, which could still be using one.
void RemoveEmptyJournals(const std::filesystem::path& directory);

}  // namespace hv::isam
