#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hv {

/// Finds the program's directory: the executable's own, else the first in `PATH` that holds the program.
/// Then goes on as `SetProgramDirectory`.
void InitProgramDirectory();

/// Loads the texts from the directory and deletes the temporary files of earlier runs. Failures are fatal.
void SetProgramDirectory(const std::filesystem::path& directory);

/// The directory that `HVFILES` names, if data can be kept in it or in the one that would be made there;
/// else `subdirectory` of the program's, and when `HVFILES` names one that cannot be used, a start-up notice
/// says why and asks whether to go on with that. Neither is made here but by `MakeDataDirectory`, once the
/// start goes on to the database.
void InitDataDirectory(std::string_view subdirectory = {});
/// Takes the directory, and makes it unless it is there.
void SetDataDirectory(const std::filesystem::path& directory);
/// Makes the data directory unless it is there.
void MakeDataDirectory();

const std::filesystem::path& ProgramDirectory();
const std::filesystem::path& DataDirectory();

/// Where temporary files go. Those whose names end in ".$$$" are deleted at the next start.
const std::filesystem::path& WorkDirectory();

/// Deletes the files of this user whose names end in ".$$$", but no link, folder or file of another user.
/// The first file that could not be deleted, if any.
std::optional<std::filesystem::path> DeleteLeftovers(const std::filesystem::path& directory);

/// The file of that name in any case of letters; where it would be when there is none.
std::filesystem::path ProgramFile(std::string_view name);
std::filesystem::path DataFile(std::string_view name);

/// A remembered folder if it is still there, else the home folder.
std::filesystem::path FolderOrHome(const std::filesystem::path& folder);

/// Where the Backup and Restore dialogs start: the folder of the backup last written or restored in this run,
/// else the home folder. Never the data directory or a folder inside it, as a backup there dies with the
/// data.
std::filesystem::path BackupFolder();
void RememberBackupFolder(const std::filesystem::path& backup);

/// Whether there is a file, and not a directory, of that name in any case of letters.
bool FileExistsIn(const std::filesystem::path& directory, std::string_view name);

/// The backup that an import writes before it changes anything, in the folder of the last import.
std::filesystem::path ImportBackupFile();

/// The name to suggest for today's backup: "HV030596.HVB" on 5 March 1996.
std::string BackupFileName();

/// In bytes, on the file system of the directory, or of the one where it would be made.
std::uint64_t FreeDiskSpace(const std::filesystem::path& directory);

/// Makes `FreeDiskSpace` answer at most `bytes`, to try out a shortage; none lifts the limit.
void LimitFreeDiskSpace(std::optional<std::uint64_t> bytes);

/// Copies the plain files of `source` whose names do not begin with a dot into `target`, which is made if
/// need be. False when any of them could not be copied, or `target` is not a real folder of this user's.
bool CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& target);

/// Make a folder unless it exists, and rename a file or folder, in place of any file of the new name. A
/// failure is shown and raised. A folder is the program's own only when it is a real folder of this user's:
/// what else stands at its name is in the way, and left as it is.
void MakeFolder(const std::filesystem::path& folder);
void MoveFile(const std::filesystem::path& source, const std::filesystem::path& target);

/// Shows and raises that anything, even a link that leads nowhere, stands where the program would put a
/// folder of its own.
void RefuseIfTaken(const std::filesystem::path& path);

/// Copies a plain file of the program's own into a plain file of this user's, which takes the place of what
/// stood at the target's name, a link included, without writing through it. The copy is on the disk when this
/// returns true.
bool CopyOneFile(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace hv
