/*
 * Reads and packs the frame of a backup, which is its signature, header and directory, and the
 * blocks that hold the configuration. In reading, `LayoutOfBackup` tells where the header starts,
 * and the header tells where the directory lies and how large its entries are. Content that breaks
 * a rule raises `FILE_ERR_READ`, whereas data that does not fit when packing is an internal error.
 * Reader and packer must keep the same order and width of fields.
 */
#include "core/db/backup/backup_format.h"

#include <set>

#include "core/db/tables/table_definition.h"
#include "core/services/byte_stream.h"
#include "core/services/hv_file.h"

namespace hv {
namespace {

/// A length and one byte.
constexpr std::size_t kShortestRecord = 3;

void Require(bool sound) {
    if (!sound) RaiseError(FILE_ERR_READ);
}

void PadTo(tByteWriter& writer, std::size_t size) {
    // Also keeps the unsigned subtraction below from wrapping.
    if (writer.Size() > size) InternalError();
    writer.WriteBytes(std::string(size - writer.Size(), '\0'));
}

bool NamesABlock(const tBackupDirEntry& entry) {
    if (entry.kind == BKUP_TABLE) return IsTableKind(entry.number);
    return entry.kind == BKUP_CONFIG && entry.number <= kPrefsBlock && entry.count == 1;
}

}  // namespace

BackupLayout LayoutOfBackup(std::string_view file) {
    if (file.starts_with(kBackupIdentification)) return BackupLayout::Older;
    // The size is tested first because `substr` throws if it starts behind the end of the file.
    const bool current = file.size() >= kBackupSignatureBytes &&
                         file.substr(kBackupChecksumBytes).starts_with(kBackupIdentification);
    return current ? BackupLayout::Current : BackupLayout::NotABackup;
}

bool IsBackupChecksumRight(std::string_view file) {
    const auto stored = static_cast<std::uint32_t>(tByteReader(file).ReadInt32());
    // Covers everything behind the checksum itself. Of use only for the current layout, as the
    // older one starts with the identification.
    return stored == UpdateCRC(file.substr(kBackupChecksumBytes), kCRCStart);
}

tBackupHeader ReadBackupHeader(std::string_view file) {
    tByteReader in(file);
    in.ReadBytes(LayoutOfBackup(file) == BackupLayout::Older ? kBackupIdentification.size()
                                                             : kBackupSignatureBytes);
    // `PackBackupFrame` writes a zero here, and the value is read only to step over it.
    in.ReadInt16();
    tBackupHeader header;
    header.directoryOffset = in.ReadInt16();
    header.people = in.ReadInt32();
    header.shifts = in.ReadInt32();
    header.weeklyHours = in.ReadInt32();
    header.totalRecords = in.ReadInt32();
    header.time = in.ReadDateTime();
    header.entryCount = in.ReadInt16();
    header.entrySize = in.ReadInt16();
    // The cast keeps a version above 32767 from counting as negative and so passing for an old
    // one.
    header.format.version = static_cast<std::uint16_t>(in.ReadInt16());
    header.format.revision = static_cast<std::uint16_t>(in.ReadInt16());
    // The difference is the number of bytes read so far, so the directory cannot start inside the
    // header.
    Require(header.directoryOffset >= file.size() - in.Remaining());
    return header;
}

std::vector<tBackupDirEntry> ReadBackupDirectory(std::string_view file, const tBackupHeader& header) {
    Require(header.entryCount > 0);
    tByteReader in(file);
    in.ReadBytes(header.directoryOffset);
    std::vector<tBackupDirEntry> directory(header.entryCount);
    std::set<std::pair<int, int>> named;
    for (tBackupDirEntry& entry : directory) {
        // Each entry gets a reader of its own over `entrySize` bytes. The fields take 12, so with
        // a size of 16 the last 4 are passed over and the next entry still starts in the right
        // place.
        tByteReader fields(in.ReadBytes(header.entrySize));
        entry.kind = static_cast<BackupBlockKind>(fields.ReadInt16());
        entry.number = fields.ReadInt16();
        entry.offset = fields.ReadInt32();
        entry.count = fields.ReadInt32();
        // `emplace` reports false for a block that was named before.
        Require(NamesABlock(entry) && named.emplace(entry.kind, entry.number).second);
        // Holds the count against the file: 100 records take at least 300 bytes, so in a file of
        // 1000 they must start at 700 or earlier.
        Require(entry.offset >= header.DirectoryEnd() &&
                entry.offset + entry.count * kShortestRecord <= file.size());
    }
    return directory;
}

std::string PackBackupFrame(const tBackupHeader& header, std::span<const tBackupDirEntry> directory) {
    tByteWriter out;
    // Leaves the place of the checksum zero, since it depends on the bytes that follow the frame
    // as well.
    PadTo(out, kBackupChecksumBytes);
    out.WriteBytes(kBackupIdentification);
    out.WriteInt16(0);
    out.WriteInt16(header.directoryOffset);
    for (const std::uint32_t count : {header.people, header.shifts, header.weeklyHours, header.totalRecords})
        out.WriteInt32(static_cast<std::int32_t>(count));
    out.WriteDateTime(header.time);
    out.WriteInt16(header.entryCount);
    out.WriteInt16(header.entrySize);
    out.WriteInt16(header.format.version);
    out.WriteInt16(header.format.revision);

    std::size_t place = header.directoryOffset;
    for (const tBackupDirEntry& entry : directory) {
        // With the directory at 64 and a size of 16, the entries start at 64, 80 and 96. An entry
        // size below the 12 bytes written ends in an internal error at the next padding.
        PadTo(out, place);
        out.WriteInt16(entry.kind);
        out.WriteInt16(entry.number);
        out.WriteInt32(static_cast<std::int32_t>(entry.offset));
        out.WriteInt32(static_cast<std::int32_t>(entry.count));
        place += header.entrySize;
    }
    // Fills up the last entry, so that the first block can follow at `DirectoryEnd()`, where
    // `CheckComplete` looks for it.
    PadTo(out, header.DirectoryEnd());
    return out.Bytes();
}

std::string PackConfigBlock(ConfigBlock which, TConfig config) {
    tByteWriter block;
    if (which == kSettingsBlock) {
        config.WriteSettings(block);
    } else if (config.WritePrefs(block); block.Size() > kConfigBlockSize) {
        // Preferences that are too long go without their two paths. `config` is a copy, so the
        // caller's paths stay. The block is cleared because a second write would otherwise be
        // appended to the first, and if it is still too long, `PadTo` raises an internal error.
        config.prefs.importPath.clear();
        config.prefs.exportPath.clear();
        block.Clear();
        config.WritePrefs(block);
    }
    PadTo(block, kConfigBlockSize);
    return block.Bytes();
}

void UnpackConfigBlock(ConfigBlock which, tByteReader& block, TConfig& config) {
    // Takes the whole block with its padding, so that `ReadBlock` finds nothing left over and the
    // fields cannot run past the block.
    tByteReader fields(block.ReadBytes(kConfigBlockSize));
    const int version = fields.ReadInt16();
    // Each kind of block counts its versions separately. Earlier ones are let through, and the
    // version goes along to the function that reads the fields.
    Require(version >= 0 && version <= (which == kSettingsBlock ? kSettingsVersion : kPrefsVersion));
    if (which == kSettingsBlock) {
        config.ReadSettings(fields, version);
    } else {
        config.ReadPrefs(fields, version);
    }
}

}  // namespace hv
