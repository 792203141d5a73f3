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

}  // namespace hv::isam
