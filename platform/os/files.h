#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace hv::os {

/// The paths of the entries of `folder`, in the order of their names, so that a step over them meets the same
/// file first on every file system. `error` says why the folder could not be read; what was read until then
/// is returned.
std::vector<std::filesystem::path> FolderEntries(const std::filesystem::path& folder, std::error_code& error);

/// The entry of `directory` with this name in any case of letters; `directory / name` when there is none.
std::filesystem::path FindIgnoringCase(const std::filesystem::path& directory, std::string_view name);

/// The bytes that the user can still write to the file system of `directory`; 0 when it cannot be told.
std::uint64_t FreeSpace(const std::filesystem::path& directory);

/// Puts a file's content, or a directory's entries, on the disk for good.
bool SyncToDisk(const std::filesystem::path& path);

/// Puts what was written to the stream on the disk for good.
bool SyncToDisk(std::FILE* stream);

/// A file that `CreateUniqueFile` made, open for reading and writing.
struct tNewFile {
    std::FILE* stream = nullptr;  ///< Null when none could be made; errno then says why.
    std::filesystem::path path;
};

/// Makes a new file in `directory` whose name is `stem`, ten letters and digits that nobody can foresee,
/// and `ending`. Nothing stood at that name before, not even a link. The file gets `permissions` when they
/// are given and the file system keeps any, else read and write for everybody less the umask. A stem too long
/// for a name is cut.
tNewFile CreateUniqueFile(const std::filesystem::path& directory, std::string_view stem,
                          std::string_view ending, std::optional<std::filesystem::perms> permissions = {});

/// Whether `CreateUniqueFile` may have given this name for that stem and ending.
bool IsUniqueName(std::string_view name, std::string_view stem, std::string_view ending);

/// How `OpenOwnFile` opens a file.
enum class OpenFor : std::uint8_t {
    Reading,
    Updating,  ///< Reading and writing a file that exists.
    Creating,  ///< Reading and writing a file that is made, or emptied.
    /// Reading a file that the program ships or the user chose, which a link at its name may stand in for.
    ReadingThroughLink,
};

/// A file that `OpenOwnFile` opened, or why it did not.
struct tOwnFile {
    std::FILE* stream = nullptr;
    int systemError = 0;  ///< Why the system refused to open it; 0 when it is there but no plain file.
    /// What stands at the path when that is not a plain file of this user's, a link among them; `none` when
    /// it is one, or nothing is there.
    std::filesystem::file_type found = std::filesystem::file_type::none;
};

/// Opens a file of the program's own as a stream, never through a link at its name, though the folders on its
/// way may be links. It never waits, as opening a named pipe or a device may, and keeps only a plain file of
/// this user's open, or for `ReadingThroughLink` anybody's: what else it found, it closes at once, unchanged.
tOwnFile OpenOwnFile(const std::filesystem::path& path, OpenFor mode);

/// The whole of a file that the program ships, opened as `OpenOwnFile` does for `ReadingThroughLink`; nothing
/// when it cannot be read.
std::optional<std::string> ReadOwnFile(const std::filesystem::path& path);

/// Whether the path names a folder of this user's, or a plain file of this user's. A link, to whatever it
/// leads, is neither.
bool IsOwnFolder(const std::filesystem::path& path);
bool IsOwnPlainFile(const std::filesystem::path& path);

/// Whether something stands at the path that is no plain file of this user's, a link or a folder say, which
/// the program neither writes through, moves nor removes where it keeps a file of its own.
bool IsInTheWay(const std::filesystem::path& path);

/// Removes a plain file of this user's, but never a link, a directory or a file of another user, which are
/// left as they are. False only when such a file was there and could not be removed.
bool RemoveOwnFile(const std::filesystem::path& path);

/// Swaps two entries of one folder in a single step, so that no moment is seen at which either name is
/// missing. False, with `errno` set, when they are as they were; `IsExchangeRefused` tells a file system that
/// cannot swap names at all.
bool ExchangeEntries(const std::filesystem::path& first, const std::filesystem::path& second);
bool IsExchangeRefused(int systemError);

}  // namespace hv::os
