/*
 * Writes each table and then the configuration as a block, noting where it starts and how many
 * records it holds. The frame in front is written twice: first to take up its room, then again
 * once offsets and counts are known, followed by the checksum. The commit comes last, so a failure
 * before it leaves an earlier backup in place. `BkupDB` turns file errors into false and lets
 * other errors pass.
 */
#include "core/db/backup/backup_writer.h"

#include <algorithm>

#include "core/db/backup/backup_format.h"
#include "core/db/tables/table.h"
#include "core/db/tables/table_layer.h"
#include "core/services/byte_stream.h"
#include "core/services/hv_file.h"
#include "core/services/messages.h"
#include "core/services/progress.h"
#include "core/services/prompts.h"
#include "platform/os/encoding.h"
#include "texts/backup.h"
#include "texts/database.h"

namespace hv {
namespace {

class TBackupWriter {
public:
    TBackupWriter(const std::filesystem::path& path, TProgressDialog& progress)
        : file_(path), progress_(progress) {}

    void Write() {
        constexpr std::array kConfigBlocks{kSettingsBlock, kPrefsBlock};
        header_.time = TDateTime::Now();
        // Must be set before the first frame is written, since the directory's size depends on it:
        // a second frame of another length would not end where the first block starts.
        header_.entryCount = kTableKinds.size() + kConfigBlocks.size();
        std::int64_t total = 0;
        for (const TableKind kind : kTableKinds) total += IsWanted(kind) ? CountTableRecords(kind) : 0;
        progress_.Start(total);

        file_.Open(FileMode::ReplaceThroughLink);
        file_.Write(PackBackupFrame(header_, directory_));
        for (const TableKind kind : kTableKinds) {
            // An unwanted table still gets its entry, with a count of 0, so the directory agrees
            // with `entryCount`.
            tBackupDirEntry& entry = BeginBlock(BKUP_TABLE, kind);
            if (IsWanted(kind)) entry.count = WriteTable(*CreateTable(kind));
            if (kind == DB_NAME) header_.people = entry.count;
            if (kind == DB_SHIFT) header_.shifts = entry.count;
            if (kind == DB_HOURS) header_.weeklyHours = entry.count;
        }
        for (const ConfigBlock which : kConfigBlocks) {
            BeginBlock(BKUP_CONFIG, which).count = 1;
            file_.Write(PackConfigBlock(which, Config()));
        }

        file_.Seek(0);
        file_.Write(PackBackupFrame(header_, directory_));
        // Has to follow the last change to the contents, because the checksum covers all that
        // comes after it.
        file_.WriteCRC(0, kBackupChecksumBytes);
        file_.Commit();
    }

private:
    /// A recovery computes the weekly hours anew, so damage to them need not stand in its way.
    static bool IsWanted(TableKind kind) { return kind != DB_HOURS || !TableLayer().recoveryMode; }

    // Takes the offset from the file's position, so the block before must be fully written. The
    // reference holds only until the next call, which may move the entries.
    tBackupDirEntry& BeginBlock(BackupBlockKind kind, int number) {
        directory_.push_back(
            {kind, static_cast<std::uint16_t>(number), static_cast<std::uint32_t>(file_.Tell())});
        return directory_.back();
    }

    std::uint32_t WriteTable(TTable& table) {
        constexpr std::size_t kChunkBytes = 32 * 1024;
        const TOpenTable open(table);
        tByteWriter chunk;
        std::uint32_t written = 0;
        const auto flush = [&] {
            file_.Write(chunk.Bytes());
            chunk.Clear();
            progress_.Step(header_.totalRecords + written);
        };
        for (TableResult read = table.FirstPhysical(); read == TBL_OK; read = table.NextPhysical()) {
            if (table.PackRecord(chunk)) ++written;
            if (chunk.Size() >= kChunkBytes) flush();
        }
        // Writes the rest that stayed below the chunk size; the next block's offset relies on it.
        flush();
        // If 10 records include one person without a name, the entry counts 9 and this total grows
        // by 10. Should the walk find more than the table counts, the larger number is taken.
        header_.totalRecords += std::max<std::uint32_t>(table.RecordCount(), written);
        return written;
    }

    THVFile file_;
    TProgressDialog& progress_;
    tBackupHeader header_;
    std::vector<tBackupDirEntry> directory_;
};

}  // namespace

bool RefuseWhileNotBackedUp() {
    // It would hold only part of that change.
    if (RefuseWhileUnfinished()) return true;
    // A table that cannot be read would end the backup, and the program with it, half way.
    const auto entries = TableEntriesInTheWay(TableLayer().directory);
    if (entries.empty()) return false;
    const std::filesystem::path& entry = entries.front().entry;
    ShowMessageText(Msg::BackupTitle,
                    MessageText(Msg::BackupInTheWay, os::PathText(entry), DescribeEntry(entry)));
    return true;
}

bool BkupDB(const std::filesystem::path& path, TProgressDialog& progress) {
    if (RefuseWhileNotBackedUp()) return false;
    try {
        TBackupWriter(path, progress).Write();
        return true;
    } catch (const THVError& error) {
        if (error.Class() != ERR_CLASS_FILE) throw;
        return false;
    }
}

}  // namespace hv
