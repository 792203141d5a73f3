#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/backup/packed_records.h"
#include "core/services/config.h"

// The frame of a backup file. All numbers are big-endian.
//
//     0    the CRC-32 of everything after it (the older layout lacks these four bytes)
//     4    the identification text
//     52   the header
//     128  the directory: an entry for each block
//          the blocks: one for each table, then the settings, then the preferences
namespace hv {

inline constexpr std::string_view kBackupIdentification = "Norvelle Software 1993 - Halvora HV backup data.";
inline constexpr int kBackupChecksumBytes = 4;
inline constexpr int kBackupRevision = 2;
inline constexpr std::size_t kConfigBlockSize = 512;

struct tBackupHeader {
    std::uint16_t directoryOffset = 128;
    std::uint32_t people = 0;
    std::uint32_t shifts = 0;
    std::uint32_t weeklyHours = 0;
    std::uint32_t totalRecords = 0;  ///< What the tables held, including what could not be written.
    TDateTime time;
    std::uint16_t entryCount = 0;
    std::uint16_t entrySize = 128;
    tBackupFormat format{DB_CURRENT_VERSION, kBackupRevision};

    std::size_t DirectoryEnd() const { return directoryOffset + std::size_t{entryCount} * entrySize; }
};

/// A directory entry's kind is read whole before it is checked.
enum BackupBlockKind : std::uint16_t {  // NOLINT(performance-enum-size): as wide as the stored word
    BKUP_TABLE,
    BKUP_CONFIG,
};
enum ConfigBlock : std::uint8_t { kSettingsBlock, kPrefsBlock };

struct tBackupDirEntry {
    BackupBlockKind kind = BKUP_TABLE;
    std::uint16_t number = 0;  ///< A `TableKind` or a `ConfigBlock`.
    std::uint32_t offset = 0;
    std::uint32_t count = 0;  ///< Of records.
};

enum class BackupLayout : std::uint8_t { Current, Older, NotABackup };

/// Tells from the first `kBackupSignatureBytes` of a file.
inline constexpr std::size_t kBackupSignatureBytes = kBackupChecksumBytes + kBackupIdentification.size();
BackupLayout LayoutOfBackup(std::string_view file);

/// For a whole file of the current layout.
bool IsBackupChecksumRight(std::string_view file);

/// These take the whole file. What does not fit it, or names a block that does not exist or one twice, raises
/// `FILE_ERR_READ`.
tBackupHeader ReadBackupHeader(std::string_view file);
std::vector<tBackupDirEntry> ReadBackupDirectory(std::string_view file, const tBackupHeader& header);

/// All that comes before the first block, with a checksum of 0.
std::string PackBackupFrame(const tBackupHeader& header, std::span<const tBackupDirEntry> directory);

std::string PackConfigBlock(ConfigBlock which, TConfig config);
void UnpackConfigBlock(ConfigBlock which, tByteReader& block, TConfig& config);

}  // namespace hv
