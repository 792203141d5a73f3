#pragma once

#include <functional>
#include <string>

#include "core/db/records.h"

// The records as a backup holds them: each a 16-bit length and its big-endian fields, without its change
// counter and without an id that its table assigns.
namespace hv {

class tByteReader;
class tByteWriter;

/// The database versions that first had these.
inline constexpr int kVersionWithScheduleTypes = 3;
inline constexpr int kVersionWithSchedules = 4;
inline constexpr int kVersionWithFittedCodeNames = 5;
inline constexpr int kVersionWithEmptyTimes = 6;
inline constexpr int kVersionWithSingleDaysAway = 7;
inline constexpr int kVersionWithHalfDays = 10;

/// Before there were schedules, work groups served as such. Their schedules have ids higher by this much.
inline constexpr int kGroupToScheduleOffset = 30;

/// Who wrote a backup.
struct tBackupFormat {
    int version = 0;
    int revision = 0;
};

/// Append a record to its table's block. False for one that backups leave out: a person without a name.
bool Pack(const tShiftData& shift, tByteWriter& block);
bool Pack(const tPersHrsData& row, tByteWriter& block);
bool Pack(const tHoursData& hours, tByteWriter& block);
bool Pack(const tNameData& name, tByteWriter& block);
bool Pack(const tPersInfoData& info, tByteWriter& block);
bool Pack(const THistoryData& entry, tByteWriter& block);
bool Pack(const TNotesData& notes, tByteWriter& block);
bool Pack(const tLabelData& label, tByteWriter& block);
bool Pack(const tLimitsData& limits, tByteWriter& block);
bool Pack(const tListInfoData& list, tByteWriter& block);
bool Pack(const tListMemberData& member, tByteWriter& block);

/// Read the next record of a block into a new record. A length that does not fit raises `FILE_ERR_READ`.
/// False for values that the program cannot work with, such as a time of day beyond midnight.
bool Unpack(tShiftData& shift, tByteReader& block, const tBackupFormat& format);
bool Unpack(tPersHrsData& row, tByteReader& block, const tBackupFormat& format);
bool Unpack(tHoursData& hours, tByteReader& block, const tBackupFormat& format);
bool Unpack(tNameData& name, tByteReader& block, const tBackupFormat& format);
bool Unpack(tPersInfoData& info, tByteReader& block, const tBackupFormat& format);
bool Unpack(THistoryData& entry, tByteReader& block, const tBackupFormat& format);
bool Unpack(TNotesData& notes, tByteReader& block, const tBackupFormat& format);
bool Unpack(tLabelData& label, tByteReader& block, const tBackupFormat& format);
bool Unpack(tLimitsData& limits, tByteReader& block, const tBackupFormat& format);
bool Unpack(tListInfoData& list, tByteReader& block, const tBackupFormat& format);
bool Unpack(tListMemberData& member, tByteReader& block, const tBackupFormat& format);

/// A stay away, as backups before `kVersionWithSingleDaysAway` hold it.
struct tTimeAwayRange {
    PersonId personId = kNoPerson;
    DayNumber firstDay = 0;
    DayNumber lastDay = 0;
    CodeId code = kNoCode;
};

tTimeAwayRange UnpackTimeAwayRange(tByteReader& block);

/// Says how to shorten a code name of an old backup until it fits the screen's columns. Until then, and with
/// an empty function, names stay whole.
void SetCodeNameFitter(std::function<std::string(std::string_view)> fitter);

}  // namespace hv
