#pragma once

#include <filesystem>
#include <vector>

#include "core/db/tables/table.h"
#include "core/services/config.h"

// Converting and recovering both write a backup of every table and restore it into new files. The old files
// stay as they are until the new ones are complete.
namespace hv {

std::filesystem::path ConversionBackupPath();

/// Brings a database of an earlier version up to date and opens it. A failure is shown and raised, and the
/// next start tries again.
void ConvertDatabase();

/// Tables that the user chose to go on without, in part or whole, and where their damaged files are kept.
struct tTableLosses {
    std::vector<tTableFault> faults;
    std::filesystem::path kept;  ///< Empty when there was no file to keep.
};

/// Shows and raises, before anything is changed, that something other than a folder of the program's own
/// stands where a recovery keeps the copy of the files or gathers the damaged ones.
void RefuseIfRecoveryFoldersTaken();

/// Moves the data files that cannot be opened, and copies those that lost records, into a new folder of the
/// data directory, so that the recovery can go on without them. Answers what it did.
tTableLosses KeepDamagedFiles(const std::vector<tTableFault>& faults);

/// Salvages what can be read of a damaged database, after copying its files to "DEBUG" in the program
/// directory; then opens it, has it checked and tells the user how it went. The verdict counts what was lost
/// of each table, what the check deleted, and where the damaged files are.
///
/// When that fails, or an earlier attempt never got through reading and the user wants no other, it moves the
/// files to a folder of their own, tells the user where, opens an empty database and answers false. A failure
/// that is not the data's fault, such as a full disk, is raised instead, and the next start tries again.
bool RecoverDatabase(const tTableLosses& losses = {});

}  // namespace hv
