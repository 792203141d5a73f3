#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace hv::os {

/// The entry of `directory` with this name in any case of letters; `directory / name` when there is none.
std::filesystem::path FindIgnoringCase(const std::filesystem::path& directory, std::string_view name);

/// The bytes that the user can still write to the file system of `directory`; 0 when it cannot be told.
std::uint64_t FreeSpace(const std::filesystem::path& directory);

/// Puts a file's content, or a directory's entries, on the disk for good.
bool SyncToDisk(const std::filesystem::path& path);

}  // namespace hv::os
