/*
 * Turns records into length-prefixed bytes and back. Each record type has one field list, a
 * template that runs with either `TPacker` or `TUnpacker`, so both directions share the same
 * order; changing a list changes the file format. The `Pack` and `Unpack` overloads run these
 * lists through `PackWith` and `UnpackWith`, except for notes, whose text is handled apart. After
 * reading, `Unpack` also converts what older versions stored differently. A bad length raises an
 * error, while a bad value only makes the result false, so the caller can go on with the next
 * record.
 */
#include "core/db/backup/packed_records.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "core/services/byte_stream.h"
#include "core/services/config.h"
#include "core/services/error.h"

namespace hv {
namespace {

// Both the size of the packing buffer and the longest record length accepted on reading. The
// largest record, with all its texts full, has to fit, so check this when a field is added.
constexpr std::size_t kMaxPackedLength = 512;
constexpr std::size_t kTextLengthBytes = 4;

std::function<std::string(std::string_view)> fitCodeName;

/// Gathers the fields of one record. It is the inner loop of a backup, hence the buffer of its own.
class TPacker {
public:
    // Packing uses the current version, so the fields that a list reads only from some version on
    // are all written.
    int Version() const { return DB_CURRENT_VERSION; }

    // The fold over the comma runs from left to right, which makes the order of the arguments the
    // order in the file.
    template <class... Fields>
    void operator()(const Fields&... fields) {
        (Put(fields), ...);
    }

    /// `extra` counts bytes that the caller appends as part of the record.
    void AppendTo(tByteWriter& block, std::size_t extra = 0) const {
        // The length leaves out its own two bytes but includes `extra`, which the caller must then
        // append right after this call.
        block.WriteInt16(static_cast<int>(size_ + extra));
        block.WriteBytes({bytes_.data(), size_});
    }

private:
    template <std::integral Number>
    void Put(Number number) {
        // Claims the room and advances `size_` in one step, then stores the highest byte first: a
        // 16-bit 0x0102 becomes 01 02, and -2 becomes FF FE.
        char* place = &bytes_[std::exchange(size_, size_ + sizeof number)];
        for (std::size_t byte = sizeof number; byte-- > 0;)
            *place++ = static_cast<char>(number >> (8 * byte));
    }
    void Put(TDateTime time) { (*this)(time.Day(), static_cast<std::int16_t>(time.Minute())); }

    template <std::size_t Size>
    void Put(const FixedText<Size>& text) {
        // The closing zero is stored too, and unused room is not: "Ann" takes 4 bytes whatever
        // `Size` is. Records of one type therefore differ in length.
        const std::size_t length = text.View().size() + 1;
        std::memcpy(&bytes_[size_], text.CStr(), length);
        size_ += length;
    }

    template <class Item, std::size_t Count>
    void Put(const std::array<Item, Count>& items) {
        // No count is stored, so the array's size is part of the format.
        for (const Item& item : items) Put(item);
    }

    std::array<char, kMaxPackedLength> bytes_;
    std::size_t size_ = 0;
};

/// Takes the fields of one record apart.
class TUnpacker {
public:
    /// `extra` counts bytes that belong to the record's length, but that the caller reads.
    TUnpacker(tByteReader& block, int version, std::size_t extra = 0)
        : record_(block.ReadBytes(ReadLength(block, extra))), version_(version) {}

    int Version() const { return version_; }

    /// Whether every time so far was a time of day.
    bool IsSound() const { return sound_; }

    template <class... Fields>
    void operator()(Fields&... fields) {
        (Take(fields), ...);
    }

private:
    static std::size_t ReadLength(tByteReader& block, std::size_t extra) {
        // Read as unsigned, so a length above 32767 does not turn negative but fails the upper
        // limit. With an `extra` of 4, a length of 6 leaves 2 bytes for the fields, and a length
        // of 4 is refused because it leaves none.
        const std::size_t length = static_cast<std::uint16_t>(block.ReadInt16());
        if (length <= extra || length > kMaxPackedLength) RaiseError(FILE_ERR_READ);
        return length - extra;
    }

    // The references must match the field's type exactly: a field of another integer type can be
    // packed but does not compile here until it gets an overload.
    void Take(std::int16_t& number) { number = record_.ReadInt16(); }
    void Take(std::uint16_t& number) { number = static_cast<std::uint16_t>(record_.ReadInt16()); }
    void Take(std::int32_t& number) { number = record_.ReadInt32(); }

    void Take(TDateTime& time) {
        time = record_.ReadDateTime();
        // One bad time marks the whole record, and later good ones do not clear it. Minute 1439
        // passes; 1440 and -1 do not.
        sound_ = sound_ && time.Minute() >= 0 && time.Minute() < kMinutesPerDay;
    }

    template <std::size_t Size>
    void Take(FixedText<Size>& text) {
        text = record_.ReadString(Size);
    }

    template <class Item, std::size_t Count>
    void Take(std::array<Item, Count>& items) {
        for (Item& item : items) Take(item);
    }

    // Covers this record's bytes only. The constructor has already moved the block past them, so
    // the next record starts at the right place even if fields are left unread.
    tByteReader record_;
    int version_;
    bool sound_ = true;
};

// The order of the fields, once for packing and unpacking. A record is const when it is packed.

void ShiftFields(auto& io, auto& shift) {
    // Up to version 2 the start time follows `personId` directly. `reserved` is a local of zeros:
    // packing writes zeros and unpacking drops what it reads, which keeps `shiftLock` in its
    // place.
    io(shift.value, shift.schedule, shift.personId);
    if (io.Version() >= kVersionWithScheduleTypes) io(shift.scheduleType);
    decltype(tShiftData::reserved) reserved{};
    io(shift.start, shift.end, shift.breaks, reserved, shift.shiftLock);
}

// Begins with the complete layout of a shift, so a change to `ShiftFields` changes these rows as
// well.
void PersHrsFields(auto& io, auto& row) {
    ShiftFields(io, row);
    io(row.availStart, row.availEnd, row.status);
}

void HoursFields(auto& io, auto& hours) {
    io(hours.value, hours.weekStart, hours.schedule, hours.personId);
    if (io.Version() >= kVersionWithScheduleTypes) io(hours.scheduleType);
    io(hours.dayMinutes, hours.dayCounts, hours.weekMinutes, hours.overtime, hours.shiftCount);
}

void NameFields(auto& io, auto& name) {
    io(name.personId, name.value, name.group, name.title);
    if (io.Version() >= kVersionWithScheduleTypes) io(name.scheduleType);
    io(name.lastName, name.firstName, name.initial, name.nickname);
}

void InfoFields(auto& io, auto& info) {
    io(info.personId, info.street, info.city, info.state, info.zip, info.phone, info.companyId, info.hireDate,
       info.birthDate);
}

// For a version before 10, `extra` keeps the value it had in the record passed in.
void HistoryFields(auto& io, auto& entry) {
    io(entry.personId, entry.day, entry.code);
    if (io.Version() >= kVersionWithHalfDays) io(entry.extra);
}

void LabelFields(auto& io, auto& label) {
    io(label.keyValue, label.code, label.value, label.name);
}

// All break rules are stored, each with its five fields together, however many `breakCount` says
// are in use.
void LimitsFields(auto& io, auto& limits) {
    io(limits.limitsCode);
    for (auto& rule : limits.breakRules)
        io(rule.length, rule.earliest, rule.latest, rule.minShift, rule.paid);
    io(limits.breakCount, limits.dayMin, limits.dayMinOn, limits.dayMax, limits.dayMaxOn, limits.weekMax,
       limits.weekMaxOn, limits.dayOvertimeLimit, limits.dayOvertimeOn, limits.weekOvertimeLimit,
       limits.weekOvertimeOn);
}

void ListFields(auto& io, auto& list) {
    io(list.listId, list.name, list.group, list.title, list.scheduleType, list.searchText, list.flags);
}

void MemberFields(auto& io, auto& member) {
    io(member.listId, member.personId);
}

// `Record` is deduced from the second argument; the pointer's type then picks the matching
// instance of the field list.
template <class Record>
bool PackWith(void (*fields)(TPacker&, const Record&), const Record& record, tByteWriter& block) {
    TPacker packer;
    fields(packer, record);
    packer.AppendTo(block);
    return true;
}

template <class Record>
bool UnpackWith(void (*fields)(TUnpacker&, Record&), Record& record, tByteReader& block,
                const tBackupFormat& format) {
    // Shifts, typical rows, hours and names have both members. Their older records lack the
    // schedule type, so it is set to 0 here instead of being read.
    if constexpr (requires { record.scheduleType, record.personId; }) {
        if (format.version < kVersionWithScheduleTypes) record.scheduleType = 0;
    }
    TUnpacker unpacker(block, format.version);
    fields(unpacker, record);
    return unpacker.IsSound();
}

/// Old versions had midnight of day 0 where no time was set.
void EmptyZeroTime(TDateTime& time, const tBackupFormat& format) {
    if (format.version < kVersionWithEmptyTimes && time == TDateTime()) time = TDateTime::Empty();
}

// In a version 3 backup, group 2 becomes schedule 32. `MakeSchedulesFromGroups` moves the labels
// by the same offset, and the two must agree or records would point to schedules without a label.
void GroupToSchedule(CodeId& id, const tBackupFormat& format) {
    if (format.version < kVersionWithSchedules) id = static_cast<CodeId>(id + kGroupToScheduleOffset);
}

}  // namespace

void SetCodeNameFitter(std::function<std::string(std::string_view)> fitter) {
    fitCodeName = std::move(fitter);
}

bool Pack(const tShiftData& shift, tByteWriter& block) {
    return PackWith(ShiftFields, shift, block);
}

bool Unpack(tShiftData& shift, tByteReader& block, const tBackupFormat& format) {
    const bool sound = UnpackWith(ShiftFields, shift, block, format);
    // Only the breaks can stand for "not set" here; start and end stay as they were read.
    for (TDateTime& time : shift.breaks) EmptyZeroTime(time, format);
    GroupToSchedule(shift.schedule, format);
    return sound;
}

bool Pack(const tPersHrsData& row, tByteWriter& block) {
    return PackWith(PersHrsFields, row, block);
}

bool Unpack(tPersHrsData& row, tByteReader& block, const tBackupFormat& format) {
    const bool sound = UnpackWith(PersHrsFields, row, block, format);
    for (TDateTime& time : row.breaks) EmptyZeroTime(time, format);
    EmptyZeroTime(row.availStart, format);
    EmptyZeroTime(row.availEnd, format);
    row.NormalizeStatus();
    return sound;
}

bool Pack(const tHoursData& hours, tByteWriter& block) {
    return PackWith(HoursFields, hours, block);
}

bool Unpack(tHoursData& hours, tByteReader& block, const tBackupFormat& format) {
    constexpr PersonId kOldAllPeople = -1;
    const bool sound = UnpackWith(HoursFields, hours, block, format);
    GroupToSchedule(hours.schedule, format);
    // Applies to every version, unlike the conversions that depend on the format.
    if (hours.personId == kOldAllPeople) hours.personId = kNoPerson;
    return sound;
}

// One of the two names is enough. Without either, nothing is written to the block, so the caller
// must not count the record.
bool Pack(const tNameData& name, tByteWriter& block) {
    return !(name.lastName.IsEmpty() && name.firstName.IsEmpty()) && PackWith(NameFields, name, block);
}

bool Unpack(tNameData& name, tByteReader& block, const tBackupFormat& format) {
    // The record is read in full before its id is checked, so a refused person still leaves the
    // block at the next record. Ids 0 and `kLastPersonId` are both accepted.
    return UnpackWith(NameFields, name, block, format) && name.personId >= 0 &&
           name.personId <= kLastPersonId;
}

bool Pack(const tPersInfoData& info, tByteWriter& block) {
    return PackWith(InfoFields, info, block);
}

bool Unpack(tPersInfoData& info, tByteReader& block, const tBackupFormat& format) {
    const bool sound = UnpackWith(InfoFields, info, block, format);
    EmptyZeroTime(info.hireDate, format);
    EmptyZeroTime(info.birthDate, format);
    return sound;
}

bool Pack(const THistoryData& entry, tByteWriter& block) {
    return PackWith(HistoryFields, entry, block);
}

bool Unpack(THistoryData& entry, tByteReader& block, const tBackupFormat& format) {
    return UnpackWith(HistoryFields, entry, block, format);
}

tTimeAwayRange UnpackTimeAwayRange(tByteReader& block) {
    tTimeAwayRange stay;
    // Any version would do, since these fields are read directly and nothing here asks for it. The
    // order is that of the old record: person, first day, last day, code.
    TUnpacker(block, kVersionWithSingleDaysAway - 1)(stay.personId, stay.firstDay, stay.lastDay, stay.code);
    return stay;
}

// A note's text follows its record, with a 32-bit length that counts as part of the record.

bool Pack(const TNotesData& notes, tByteWriter& block) {
    TPacker packer;
    packer(notes.personId);
    // The record's length covers the id and the four bytes of the text's length, but not the text,
    // which may thus exceed `kMaxPackedLength`.
    packer.AppendTo(block, kTextLengthBytes);
    // Counts one byte more than the text, for the closing zero at which `Unpack` cuts it: 5
    // characters give 6.
    block.WriteInt32(static_cast<std::int32_t>(notes.text.size() + 1));
    block.WriteString(notes.text);
    return true;
}

bool Unpack(TNotesData& notes, tByteReader& block, const tBackupFormat& format) {
    // The earliest backups did not count the text's length, and wrote its low half first.
    const bool earliest = format.version <= 2 && format.revision != 1;
    TUnpacker(block, format.version, earliest ? 0 : kTextLengthBytes)(notes.personId);
    const auto length = static_cast<std::uint32_t>(block.ReadInt32());
    // Rotating by 16 bits swaps the halves: a length of 5 stored low half first is 00 05 00 00,
    // read as 0x00050000, and becomes 5 again.
    const std::string_view text = block.ReadBytes(earliest ? std::rotl(length, 16) : length);
    // Without a zero byte, `find` gives `npos` and the whole text is kept.
    notes.text = text.substr(0, text.find('\0'));
    return true;
}

bool Pack(const tLabelData& label, tByteWriter& block) {
    return PackWith(LabelFields, label, block);
}

bool Unpack(tLabelData& label, tByteReader& block, const tBackupFormat& format) {
    const bool sound = UnpackWith(LabelFields, label, block, format);
    // The fitter must be tested first, because calling an empty `std::function` throws.
    if (format.version < kVersionWithFittedCodeNames && fitCodeName)
        label.name = fitCodeName(label.name.View());
    return sound;
}

bool Pack(const tLimitsData& limits, tByteWriter& block) {
    return PackWith(LimitsFields, limits, block);
}

bool Unpack(tLimitsData& limits, tByteReader& block, const tBackupFormat& format) {
    // The count is checked only after all rules are read. A count outside 0 to `kMaxBreaks` makes
    // the record unusable, not the block.
    return UnpackWith(LimitsFields, limits, block, format) && limits.breakCount >= 0 &&
           limits.breakCount <= kMaxBreaks;
}

bool Pack(const tListInfoData& list, tByteWriter& block) {
    return PackWith(ListFields, list, block);
}

bool Unpack(tListInfoData& list, tByteReader& block, const tBackupFormat& format) {
    return UnpackWith(ListFields, list, block, format);
}

bool Pack(const tListMemberData& member, tByteWriter& block) {
    return PackWith(MemberFields, member, block);
}

bool Unpack(tListMemberData& member, tByteReader& block, const tBackupFormat& format) {
    return UnpackWith(MemberFields, member, block, format);
}

}  // namespace hv
