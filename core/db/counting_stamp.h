#pragma once

#include <filesystem>
#include <string_view>

// The weekly hours and the typical weeks depend on the first day of the week, on the day that a shift belongs
// to and on whether there are breaks. Those settings are saved apart from the tables, one of them in the
// preferences that all data directories share, and a crash or a lost file can change them too. So a stamp
// beside the tables says by which settings they were counted.
namespace hv {

inline constexpr std::string_view kCountingStampFile = "COUNTED.DAT";

/// Whether the tables of the data directory were counted by the present settings. False without a stamp.
bool IsCountingStampCurrent();

/// Call it once the tables in `directory` follow the present settings. A failure is passed over: it only has
/// the next start count again.
void SaveCountingStamp(const std::filesystem::path& directory);

}  // namespace hv
