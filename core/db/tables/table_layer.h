#pragma once

#include <filesystem>
#include <string>

#include "core/services/config.h"
#include "core/services/error.h"
#include "core/services/message_id.h"
#include "platform/isam/record_manager.h"

namespace hv {

/// The switches with which the database's lifecycle steers all tables.
struct tTableLayer {
    /// Where the record manager runs; empty while it does not.
    std::filesystem::path directory;

    /// Tables open their data file alone, and can only be walked in physical order.
    bool recoveryMode = false;

    /// An empty code or limits table gets its default record when it is opened.
    bool addsDefaults = true;

    /// The tables are a copy in the making, so an error in them is no reason to recover the database.
    bool staging = false;

    /// A table whose data file is missing is made anew, empty: the database is new, or the user has chosen
    /// to go on without what the table held. Otherwise opening it reports the file as lost. A copy in the
    /// making, and the weekly hours, which are counted anew, always have their tables made.
    bool createsMissing = false;

    /// Set when a table had to be rebuilt to be opened.
    bool tableRebuilt = false;
};

tTableLayer& TableLayer();

/// Starts the record manager on a directory, ending it first if it runs.
void StartRecordManager(const std::filesystem::path& directory);
void EndRecordManager();

/// Stores the state at once, so that a crash leaves it behind. `errors` says how a failure is told.
void SetDatabaseState(DatabaseState state, FileErrors errors = FileErrors::ShowAndRaise);

/// Tells the user about the record manager's last failure, and raises `code`, or `FILE_ERR_DISK_FULL`, as
/// shown. A failure that may mean damage has the next start recover the database; a write that the system
/// refused, a full disk, and a change that the next start completes do not.
[[noreturn]] void ReportTableError(ErrorCode code);

/// Why no file of a table or of the program's own can be used at the name where that entry stands, which is
/// no plain file of this user's, for a box.
std::string EntryInTheWayReason(const std::filesystem::path& entry);

/// Whether the system's error number says that it refused a write, rather than that the disk failed.
bool IsRefusal(int systemError);

/// What a box says of a write to a file of the database that was not made, with the file and the reason:
/// that the system refused it, or that the file could not be opened for writing. A refusal of a folder
/// speaks of the folder.
MessageFormat<'s', 's'> WriteFailureText(int systemError, const std::filesystem::path& file);

/// True while a change is decided but only partly written, until the record manager is started again: then
/// nothing may be written, nor read as a whole.
bool IsChangeUnfinished();

/// Tells the user that nothing can be saved before a restart, and answers true, while that is so.
bool RefuseWhileUnfinished();

/// Reports any result but `Ok` as that error.
inline void RequireOk(isam::Result result, ErrorCode code) {
    if (result != isam::Result::Ok) ReportTableError(code);
}

/// What went wrong with a table, the record manager's numbers, and, in a recovery, that it was given up.
std::string FormatIsamError(ErrorCode code, const std::filesystem::path& path);

}  // namespace hv
