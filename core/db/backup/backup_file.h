#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "core/db/backup/backup_format.h"
#include "core/services/error.h"

namespace hv {

/// A backup that has been read into memory, and whose checksum and frame are sound.
class TBackupFile {
public:
    /// Nothing, with the user told why, for a file that cannot be read, is no backup, is damaged, or is of a
    /// later version.
    static std::optional<TBackupFile> Load(const std::filesystem::path& path);

    const std::filesystem::path& Path() const { return path_; }
    const tBackupHeader& Header() const { return header_; }
    const std::vector<tBackupDirEntry>& Directory() const { return directory_; }

    /// The records that the tables held but that did not get into the file.
    std::int64_t MissingRecords() const;

    /// Whether the disk of the data directory has room to restore it. If not, the user is told.
    bool IsSpaceForRestore() const;

    /// Has `read` take the block of an entry of the directory. Taking too much or, where the layout tells,
    /// too little raises `FILE_ERR_READ`.
    void ReadBlock(const tBackupDirEntry& entry, const std::function<void(tByteReader&)>& read) const;

private:
    TBackupFile(std::filesystem::path path, std::string bytes);

    /// Of a backup of our own version more is known: it has every block, and they follow without a gap.
    bool IsOfOurOwn() const;
    void CheckComplete() const;
    std::string_view BlockOf(const tBackupDirEntry& entry) const;

    std::filesystem::path path_;
    std::string bytes_;
    tBackupHeader header_;
    std::vector<tBackupDirEntry> directory_;
};

/// Tells the user of an error that was met in reading a backup, unless that has been done.
void ReportBackupError(const THVError& error, const std::filesystem::path& path);

}  // namespace hv
