/*
 * Loads a backup into memory and hands out its blocks. `Load` goes from the cheapest test to the
 * most detailed: signature, checksum, version, then header and directory, which the constructor
 * parses. A failed test or file error ends in a message and no object, while errors of other
 * classes pass through. The blocks are views into the bytes held here, so they last only as long
 * as the object.
 */
#include "core/db/backup/backup_file.h"

#include <algorithm>

#include "core/db/tables/table.h"
#include "core/services/byte_stream.h"
#include "core/services/error.h"
#include "core/services/hv_file.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "platform/os/encoding.h"
#include "texts/backup.h"

namespace hv {
namespace {

// Returns `nullopt` so that `Load` can tell the user and give up in one statement.
std::nullopt_t Refuse(MessageId title, MessageFormat<'s'> text, const std::filesystem::path& path) {
    ShowMessageText(title, MessageText(text, os::PathText(path.filename())));
    return std::nullopt;
}

/// What a read returned from a file that raises its errors.
std::string Bytes(std::optional<std::string> read) {
    if (!read) InternalError();
    return std::move(*read);
}

}  // namespace

std::optional<TBackupFile> TBackupFile::Load(const std::filesystem::path& path) {
    try {
        THVFile file(path);
        file.Open(FileMode::ReadThroughLink);
        // The signature first: a file chosen by mistake may be of any size.
        const BackupLayout layout =
            LayoutOfBackup(Bytes(file.Read(std::min<std::size_t>(file.Length(), kBackupSignatureBytes))));
        if (layout == BackupLayout::NotABackup) return Refuse(Msg::NotABackupTitle, Msg::NotABackup, path);

        // The signature read has moved the position, and the offsets in the backup count from its
        // first byte.
        file.Seek(0);
        std::string bytes = Bytes(file.ReadRest());
        // Only the current layout carries a checksum.
        if (layout == BackupLayout::Current && !IsBackupChecksumRight(bytes))
            return Refuse(Msg::BackupDamagedTitle, Msg::BackupDamaged, path);
        // Tested before the directory is parsed, so that a later format is reported as too new and
        // not as damaged.
        if (ReadBackupHeader(bytes).format.version > DB_CURRENT_VERSION)
            return Refuse(Msg::RestoreTitle, Msg::BackupTooNew, path);
        return TBackupFile(path, std::move(bytes));
    } catch (const THVError& error) {
        if (error.Class() != ERR_CLASS_FILE) throw;
        ReportBackupError(error, path);
        return std::nullopt;
    }
}

// The members are initialized in the order of their declaration, which must stay as it is: the
// header is read from `bytes_`, and the directory from both.
TBackupFile::TBackupFile(std::filesystem::path path, std::string bytes)
    : path_(std::move(path)),
      bytes_(std::move(bytes)),
      header_(ReadBackupHeader(bytes_)),
      directory_(ReadBackupDirectory(bytes_, header_)) {
    if (IsOfOurOwn()) CheckComplete();
}

bool TBackupFile::IsOfOurOwn() const {
    return header_.format.version == DB_CURRENT_VERSION && header_.format.revision == kBackupRevision &&
           LayoutOfBackup(bytes_) == BackupLayout::Current;
}

void TBackupFile::CheckComplete() const {
    constexpr std::size_t kConfigBlocks = 2;
    // `ReadBackupDirectory` has refused unknown and repeated blocks, so the right number of
    // entries means that none is missing. A block reaches to the start of the next, so a first
    // block right behind the directory and rising offsets leave no gap.
    bool sound = directory_.size() == kTableKinds.size() + kConfigBlocks &&
                 directory_.front().offset == header_.DirectoryEnd() &&
                 std::ranges::is_sorted(directory_, {}, &tBackupDirEntry::offset);
    for (const tBackupDirEntry& entry : directory_) {
        if (entry.kind != BKUP_TABLE) continue;
        if (entry.number == DB_NAME) sound = sound && entry.count == header_.people;
        if (entry.number == DB_SHIFT) sound = sound && entry.count == header_.shifts;
        if (entry.number == DB_HOURS) sound = sound && entry.count == header_.weeklyHours;
    }
    if (!sound) RaiseError(FILE_ERR_READ);
}

/// Up to the block that comes next in the directory if that lies behind it, else up to the end of the file.
std::string_view TBackupFile::BlockOf(const tBackupDirEntry& entry) const {
    // Takes the index from the address, so `entry` must be an element of `directory_` and not a
    // copy.
    const std::size_t next = &entry - directory_.data() + 1;
    const bool bounded = next < directory_.size() && directory_[next].offset >= entry.offset;
    // With blocks at 500 and 800 in a file of 1200 bytes, the first gets 300 bytes and the last
    // 400. `substr` stops at the end of the file by itself.
    return std::string_view(bytes_).substr(entry.offset,
                                           bounded ? directory_[next].offset - entry.offset : bytes_.size());
}

void TBackupFile::ReadBlock(const tBackupDirEntry& entry,
                            const std::function<void(tByteReader&)>& read) const {
    tByteReader block(BlockOf(entry));
    read(block);
    // In other backups the end of a block is only an upper bound, so bytes left over prove nothing
    // there.
    if (IsOfOurOwn() && !block.AtEnd()) RaiseError(FILE_ERR_READ);
}

std::int64_t TBackupFile::MissingRecords() const {
    std::int64_t missing = header_.totalRecords;
    for (const tBackupDirEntry& entry : directory_) missing -= entry.kind == BKUP_TABLE ? entry.count : 0;
    // If the header tells of 1000 records and the tables list 990, 10 are missing. Tables that
    // list more than the header count as none missing.
    return std::max<std::int64_t>(missing, 0);
}

bool TBackupFile::IsSpaceForRestore() const {
    constexpr std::uint64_t kBytesPerTable = 6000;
    std::uint64_t needed = kDiskSpaceMargin;
    for (const tBackupDirEntry& entry : directory_) {
        if (entry.kind != BKUP_TABLE) continue;
        needed +=
            CreateTable(static_cast<TableKind>(entry.number))->SpaceNeeded(entry.count) + kBytesPerTable;
        // `SpaceNeeded` goes by the number of records alone, so the notes also count with their
        // size in the file.
        if (entry.number == DB_NOTES) needed += BlockOf(entry).size();
    }
    return CheckDiskSpace(needed);
}

void ReportBackupError(const THVError& error, const std::filesystem::path& path) {
    // The parsing code raises this code for malformed content too, so it is told as damage to the
    // backup.
    if (error.Code() == FILE_ERR_READ) {
        Refuse(Msg::BackupDamagedTitle, Msg::BackupDamaged, path);
    } else {
        ReportError(error);
    }
}

}  // namespace hv
