#pragma once

#include <filesystem>
#include <optional>

#include "core/services/command_id.h"
#include "ui/kit_types.h"

namespace hv {

class THVWindow;

/// Carries out a command or pull-down id that means the same in every window; false for any other. `window`
/// is the document window that got it, or null while there is none.
bool RunApplicationCommand(CommandId command, const Payload& data, THVWindow* window);

/// The file dialog of Restore in the File menu. Nothing when it is cancelled.
std::optional<std::filesystem::path> AskBackupToRestore();

}  // namespace hv
