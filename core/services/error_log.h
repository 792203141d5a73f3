#pragma once

#include <filesystem>
#include <string_view>

namespace hv {

inline constexpr int kErrorLogLimit = 20000;

/// In the program's directory.
inline constexpr std::string_view kErrorLogFile = "ERROR.LOG";

/// Opens or creates the log and marks the beginning of this run. A log that has grown past `sizeLimit` starts
/// again at its top. False when the file cannot be written, which is no reason to stop.
bool OpenErrorLog(const std::filesystem::path& path, int sizeLimit = kErrorLogLimit);

/// Writes the text at once, with long lines broken. Does nothing before the log is opened.
bool AppendErrorLog(std::string_view text);

void CloseErrorLog();

}  // namespace hv
