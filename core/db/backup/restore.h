#pragma once

#include <cstdint>
#include <optional>

#include "core/db/backup/backup_file.h"

namespace hv {

class TProgressDialog;

struct tRestorePlan {
    /// The configuration of the restored database.
    TConfig config;

    bool recomputeHours = false;
    bool rebuildTypicalWeeks = false;
};

/// Takes the settings and preferences from the backup, and recomputes what they or its age call for.
tRestorePlan PlanRestore(const TBackupFile& backup);

/// Makes the backup's tables the database, all at once, and starts the progress box over. Returns the number
/// of records that had to be left out. When it raises an error the database and the configuration are as they
/// were. Either way the database is closed afterwards: `SettleStagedDatabase` and `OpenDatabase` come next.
std::int64_t Restore(const TBackupFile& backup, const tRestorePlan& plan, TProgressDialog& progress);

/// The user's restore: replaces the database, its settings and the preferences, and opens it. On false the
/// user has been told, and all is as it was: the database is open again if it was open. Once every file is in
/// place the restore is made: if the tables cannot then be opened, or only for reading, the user is told so,
/// and in the first case it is raised as shown.
bool RestoreDatabase(const TBackupFile& backup, TProgressDialog& progress);

}  // namespace hv
