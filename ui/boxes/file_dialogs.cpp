/*
 * Both functions wrap their arguments in a request for kit::RunFileDialog, differing only in its
 * kind, and return the answer unchanged.
 */
#include "ui/boxes/file_dialogs.h"

#include "platform/kit/system_dialogs.h"

namespace hv {

std::optional<std::filesystem::path> AskSaveFileName(const std::filesystem::path& initial,
                                                     std::string_view title, std::string_view filter,
                                                     std::string_view defaultExtension) {
    // The fields are filled by position. Title, filter and extension have the same type, so a
    // swapped pair would still compile.
    return kit::RunFileDialog({kit::FileDialogKind::Save, initial, title, filter, defaultExtension});
}

std::optional<std::filesystem::path> AskOpenFileName(const std::filesystem::path& initial,
                                                     std::string_view title, std::string_view filter,
                                                     std::string_view defaultExtension) {
    return kit::RunFileDialog({kit::FileDialogKind::Open, initial, title, filter, defaultExtension});
}

}  // namespace hv
