#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

// The window system's own dialogs. Each runs over the front window, and the event queue waits for it.
namespace hv::kit {

/// A box with a stop sign, a plain text and an OK button. It works before the application is made and after
/// it is gone; without a desktop the text goes to the standard error.
void ShowSystemBox(std::string_view caption, std::string_view text);

/// A box with an information sign, a plain text, OK and Cancel: true for OK. Needs the application.
bool AskSystemQuestion(std::string_view caption, std::string_view text);

enum class FileDialogKind : std::uint8_t {
    Open,  ///< The file must exist.
    Save,  ///< The user is asked before an existing file is taken.
};

struct FileDialog {
    FileDialogKind kind = FileDialogKind::Open;
    std::filesystem::path initial;  ///< A folder, a file name, both or neither.
    std::string_view title;
    std::string_view filter;            ///< "Description|pattern;pattern|Description|pattern".
    std::string_view defaultExtension;  ///< Without the dot.
};

/// The chosen file; nothing when the user cancels.
std::optional<std::filesystem::path> RunFileDialog(const FileDialog& dialog);

}  // namespace hv::kit
