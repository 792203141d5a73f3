#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "core/services/message_id.h"

// The database as a whole: the table files in the data directory, and the configuration that says what state
// they are in. The functions that start the record manager load its library if that has not been done.
namespace hv {

/// Claims the data directory for this process until `CloseDatabase`; it is a fatal error if another has it.
/// Then finishes or drops a restore that was cut short, and reads "PREF.DAT" and "SETTINGS.DAT".
void LoadConfiguration();

/// Asks the user for a backup to restore. Nothing when the user would rather not.
using BackupChooser = std::function<std::optional<std::filesystem::path>()>;

/// The last step of the start-up: converts the database if it is of an earlier version, recovers it if the
/// last run left it marked, or else just opens it. The database is open unless an error is raised. Data that
/// may not be written are said first.
///
/// When table files are missing, empty or unreadable in a database that holds records, or before a recovery
/// hold records that cannot be read, the user chooses first: to restore a backup, to quit with every file as
/// it was, or to go on with what could be read, which the recovery then follows, to repair what referred to
/// the rest.
void StartDatabase(const BackupChooser& chooseBackup = {});

/// Starts the record manager, creates the tables of a new database, rebuilds damaged indexes, loads the
/// store, and computes the weekly hours anew if there is reason to doubt them. If the settings by which
/// shifts are counted are not those of the tables, it brings the typical weeks in line as well. A table that
/// is missing from a database that holds records is reported and raised, and not made anew.
void OpenDatabase();

/// Ends the record manager and gives up the data directory. It does no harm when the database is not open.
void CloseDatabase();

/// Removes all tables and both configuration files, and resets the configuration. Leaves the database closed.
void DeleteDatabase();

/// A file or folder that may not be written, and the system's reason: `EEXIST` when something that is no
/// plain file of this user's stands at the name of a file of the program's own, which must be moved away.
struct tWriteRefusal {
    std::filesystem::path file;
    int systemError;
};

/// The first of the data folder and the database's files in it that may not be written, if any: first
/// whatever stands in the way at the name of a table's file or the commit marker, then a refusal.
std::optional<tWriteRefusal> FindWriteRefusal();

/// Whether the refusal is for something that stands in the way at the name, which is to be moved away.
bool IsInTheWay(const tWriteRefusal& refusal);

/// Why, for a box: what stands in the way, or what the system said.
std::string RefusalReason(const tWriteRefusal& refusal);

/// The first table that could only be opened for reading, and why, while the record manager runs. With
/// `reopen`, each such table is opened for writing again first, unless it is open.
std::optional<tWriteRefusal> FindTableOpenedForReading(bool reopen);

/// What a table that could only be opened for reading means for a change, by why it was not opened for
/// writing: each change opens it for writing again first, so none is refused for good.
MessageId OpenedForReadingConsequence(int systemError);

/// Tells the user when a table could only be opened for reading, and why.
void TellTablesOpenedForReading();

/// Tells the user why the data cannot be changed now, and answers true: while a change waits for the next
/// start, or while a file of the database cannot be written. Every edit, import and setting of the data asks
/// this before it begins, so that all are refused alike.
bool RefuseWhileNotWritable();

/// Whether the name is that of a table's file, or of one of their journals, whatever its case.
bool IsTableFile(std::string_view name);

/// Whether the database keeps its tables, its settings, its preferences or its state in that file, whatever
/// the case of its name. A table's journals count too.
bool IsDatabaseFile(const std::filesystem::path& file);

/// Whether a file of this name in the data folder is one of the program's own: a table's, its journal's, the
/// settings' or a mark's.
bool IsOwnDataFileName(std::string_view name);

/// "Reindex Tables" of the debug menu.
void RebuildAllTables();

/// For the debug menu: asks for a place in a table file and overwrites it.
void CorruptTableBytes();

}  // namespace hv
