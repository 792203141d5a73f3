#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace hv::os {

/// What the clock on the wall shows, as seconds since 1 January 1970: time zone and daylight saving included.
std::int64_t LocalSeconds();

/// Milliseconds of a clock that never goes back, for intervals.
std::int64_t TickCount();

/// The bytes that this process can still allocate: free memory and swap, within its own limit.
std::uint64_t AvailableMemory();

/// An environment variable; nothing when it is missing or empty.
std::optional<std::string> Environment(const char* name);

std::filesystem::path ExecutablePath();
std::filesystem::path HomeDirectory();

}  // namespace hv::os
