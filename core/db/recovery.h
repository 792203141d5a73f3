#pragma once

#include <filesystem>

#include "core/services/config.h"

// Converting and recovering both write a backup of every table and restore it into new files. The old files
// stay as they are until the new ones are complete.
namespace hv {

std::filesystem::path ConversionBackupPath();

/// Brings a database of an earlier version up to date and opens it. A failure is shown and raised, and the
/// next start tries again.
void ConvertDatabase();

/// Salvages what can be read of a damaged database, after copying its files to "DEBUG" in the program
/// directory; then opens it, has it checked and tells the user how it went.
///
/// When that fails, or an earlier attempt never got through reading and the user wants no other, it moves the
/// files to a folder of their own, tells the user where, opens an empty database and answers false. A failure
/// that is not the data's fault, such as a full disk, is raised instead, and the next start tries again.
bool RecoverDatabase();

}  // namespace hv
