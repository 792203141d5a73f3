/*
 * Describes each table at compile time: its record size, its keys, and where every key field lies
 * in the stored image. Field() derives the positions from kImageFields, the key templates group
 * them into indexes, and kDefinitions ties the indexes to a kind and a name. At run time
 * DefinitionOf() only looks up a row, and a cursor reads the same segments to place its search
 * values.
 */
#include "core/db/tables/table_definition.h"

#include <algorithm>
#include <type_traits>

#include "core/db/record_image.h"
#include "core/db/tables/pers_hrs_table.h"
#include "core/services/error.h"

namespace hv {
namespace {

using isam::IndexDefinition;
using isam::Segment;
using isam::SegmentMode;

/// Where a field lies in the image of its record.
template <class Record, class Value>
constexpr Segment Field(Value Record::*wanted, SegmentMode mode = SegmentMode::Integer) {
    // The offset is the sum of the sizes of the fields listed before the wanted one, so padding in
    // the struct does not count: after fields of 4 and 2 bytes the next lies at 6. A key field
    // must be listed in kImageFields, or the walk runs to the end and yields an offset behind the
    // last field.
    Segment segment{0, sizeof(Value), mode};
    const auto reached = [&](auto field) {
        // Member pointers of different types cannot be compared, so a field of another type is
        // passed over by its size alone.
        if constexpr (std::is_same_v<decltype(field), Value Record::*>) {
            if (field == wanted) return true;
        }
        segment.offset += sizeof(Record{}.*field);
        return false;
    };
    // The fold stops at the first match, which keeps later fields out of the sum.
    std::apply([&](auto... field) { return (reached(field) || ...); }, kImageFields<Record>);
    return segment;
}

// The day comes first in the image of a time and the minute fills the rest. As separate segments
// they let a key be searched by day alone.
constexpr Segment DayOf(Segment time) {
    return {time.offset, sizeof(DayNumber)};
}

constexpr Segment MinuteOf(Segment time) {
    return {time.offset + sizeof(DayNumber), time.length - sizeof(DayNumber)};
}

template <Segment... kSegments>
constexpr std::array kFields{kSegments...};
template <Segment... kSegments>
constexpr IndexDefinition kUnique{kFields<kSegments...>, false};
template <Segment... kSegments>
constexpr IndexDefinition kRepeating{kFields<kSegments...>, true};

// The keys of each table, in the order of its enumeration of keys.

namespace shift {
constexpr Segment kId = Field(&tShiftData::id, SegmentMode::Serial);
constexpr Segment kSchedule = Field(&tShiftData::schedule);
constexpr Segment kPerson = Field(&tShiftData::personId);
constexpr Segment kStartDay = DayOf(Field(&tShiftData::start));
constexpr Segment kStartMinute = MinuteOf(Field(&tShiftData::start));
constexpr Segment kEndDay = DayOf(Field(&tShiftData::end));
constexpr Segment kEndMinute = MinuteOf(Field(&tShiftData::end));

// A key's number is its position here, counted from 1, so moving an entry changes which index a
// number selects.
constexpr std::array kKeys{
    kUnique<kId>,
    kRepeating<kStartDay, kStartMinute>,
    kRepeating<kSchedule, kStartDay, kStartMinute>,
    kRepeating<kPerson, kStartDay, kStartMinute>,
    kRepeating<kEndDay, kEndMinute>,
    kRepeating<kSchedule, kEndDay, kEndMinute>,
};

/// A row of a typical week begins as a shift does.
constexpr std::array kTypicalWeekKeys{
    kRepeating<kPerson>,
    kUnique<kId>,
    kRepeating<kStartDay, kStartMinute>,
    kRepeating<kSchedule, kStartDay, kStartMinute>,
    kRepeating<kEndDay, kEndMinute>,
    kRepeating<kSchedule, kEndDay, kEndMinute>,
};
}  // namespace shift

namespace hours {
constexpr Segment kPerson = Field(&tHoursData::personId);
constexpr Segment kWeek = Field(&tHoursData::weekStart);
constexpr Segment kSchedule = Field(&tHoursData::schedule);
constexpr Segment kType = Field(&tHoursData::scheduleType);

// The same four fields make each key unique; the orders differ so that a search by leading fields
// can gather a person's weeks, a person's schedule or type, or everybody's hours in one week.
constexpr std::array kKeys{
    kUnique<kPerson, kWeek, kSchedule, kType>,
    kUnique<kPerson, kSchedule, kType, kWeek>,
    kUnique<kPerson, kType, kSchedule, kWeek>,
    kUnique<kWeek, kPerson, kSchedule, kType>,
};
}  // namespace hours

namespace name {
constexpr Segment kPerson = Field(&tNameData::personId);
constexpr Segment kLast = Field(&tNameData::lastName, SegmentMode::Text);
constexpr Segment kFirst = Field(&tNameData::firstName, SegmentMode::Text);
constexpr Segment kInitial = Field(&tNameData::initial, SegmentMode::Text);

// The person's id closes the name keys so that two people with equal names still have different
// keys.
constexpr std::array kKeys{
    kUnique<kPerson>,
    kUnique<kLast, kFirst, kInitial, kPerson>,
    kUnique<Field(&tNameData::group), kLast, kFirst, kInitial, kPerson>,
    kUnique<Field(&tNameData::title), kLast, kFirst, kInitial, kPerson>,
};
}  // namespace name

// One person may have several codes on a day: codes 1 and 2 for person 7 differ in the first key
// but are equal in the second, which therefore has to allow repeats.
constexpr std::array kHistoryKeys{
    kUnique<Field(&THistoryData::personId), Field(&THistoryData::day), Field(&THistoryData::code)>,
    kRepeating<Field(&THistoryData::day), Field(&THistoryData::personId)>,
};
constexpr std::array kMemberKeys{
    kUnique<Field(&tListMemberData::listId), Field(&tListMemberData::personId)>,
    kUnique<Field(&tListMemberData::personId), Field(&tListMemberData::listId)>,
};
constexpr std::array kLabelKeys{kUnique<Field(&tLabelData::keyValue), Field(&tLabelData::code)>};
constexpr std::array kPersInfoKeys{kUnique<Field(&tPersInfoData::personId)>};
constexpr std::array kLimitsKeys{kUnique<Field(&tLimitsData::limitsCode)>};
constexpr std::array kListInfoKeys{kUnique<Field(&tListInfoData::listId)>};
constexpr std::array kNotesKeys{kUnique<Field(&TNotesData::personId)>};

constexpr isam::FileDefinition kLabelFile{kImageSize<tLabelData>, kLabelKeys};
constexpr isam::FileDefinition kHistoryFile{kImageSize<THistoryData>, kHistoryKeys};

// Rows are found by their kind, not by index, because the numbers have a gap: DB_LIMCODE is 17 but
// stands at index 16. PERSHRS names its identity key because its first key, the person, repeats;
// the other tables keep the default, as their first key is unique.
constexpr std::array<tTableDefinition, kTableKinds.size()> kDefinitions{{
    {DB_SHIFT, "SHIFT", {kImageSize<tShiftData>, shift::kKeys}, 2048},
    {DB_NAME, "NAME", {kImageSize<tNameData>, name::kKeys}, 256},
    {DB_TITLE, "TITLE", kLabelFile, 256},
    {DB_GROUP, "GROUP", kLabelFile, 256},
    {DB_ATTCODE, "ATTCODE", kLabelFile, 256},
    {DB_REVCODE, "REVCODE", kLabelFile, 256},
    {DB_VACCODE, "VACCODE", kLabelFile, 256},
    {DB_HOURS, "HOURS", {kImageSize<tHoursData>, hours::kKeys}, 1024},
    {DB_PERSHRS,
     "PERSHRS",
     {kImageSize<tPersHrsData>, shift::kTypicalWeekKeys},
     256,
     static_cast<int>(PersHrsKey::Id)},
    {DB_PERSINFO, "PERSINFO", {kImageSize<tPersInfoData>, kPersInfoKeys}, 512},
    {DB_ATTEND, "ATTEND", kHistoryFile, 256},
    {DB_REVIEW, "REVIEW", kHistoryFile, 256},
    {DB_VACATION, "VACATION", kHistoryFile, 256},
    {DB_NOTES,
     "NOTES",
     {.recordLength = kImageSize<TNotesData>, .indexes = kNotesKeys, .variableLength = true},
     256},
    {DB_LISTINFO, "LISTINFO", {kImageSize<tListInfoData>, kListInfoKeys}, 256},
    {DB_PPLLIST, "PPLLIST", {kImageSize<tListMemberData>, kMemberKeys}, 256},
    {DB_LIMCODE, "LIMCODE", kLabelFile, 256},
    {DB_LIMITS, "LIMITS", {kImageSize<tLimitsData>, kLimitsKeys}, 68},
    {DB_SCHED, "SCHED", kLabelFile, 256},
}};

}  // namespace

// Tests a raw number before it is taken for a kind: 15 and 17 pass, 16 does not.
bool IsTableKind(int number) {
    return std::ranges::find(kTableKinds, number) != kTableKinds.end();
}

// The result refers to the constant table, so it stays valid for the whole run. A kind without a
// row is an internal error.
const tTableDefinition& DefinitionOf(TableKind kind) {
    const auto* found = std::ranges::find(kDefinitions, kind, &tTableDefinition::kind);
    if (found == kDefinitions.end()) InternalError();
    return *found;
}

}  // namespace hv
