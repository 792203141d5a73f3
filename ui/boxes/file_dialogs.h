#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// The dialogs that ask for a file. `initial` is a folder to start in, a name to suggest, both, or empty.
// `filter` is pairs of a description and its patterns: "Text files|*.txt;*.csv|All files|*.*". Case does not
// matter in patterns. Both answer nothing when cancelled, and leave the current directory alone.
namespace hv {

/// Adds the extension (given without a dot) to a name that has none, and asks before an existing file is
/// taken.
std::optional<std::filesystem::path> AskSaveFileName(const std::filesystem::path& initial,
                                                     std::string_view title, std::string_view filter,
                                                     std::string_view defaultExtension);

/// Takes only a file that exists.
std::optional<std::filesystem::path> AskOpenFileName(const std::filesystem::path& initial,
                                                     std::string_view title, std::string_view filter,
                                                     std::string_view defaultExtension = "txt");

}  // namespace hv
