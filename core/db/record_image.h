/*
 * Converts records to and from their packed images by walking one list of member pointers per
 * record type. WriteImage, ReadImage and kImageSize unpack the same kImageFields tuple, so
 * writing, reading and sizing cannot disagree about the order. A type without a list of its own
 * gets nullptr, which std::apply cannot unpack, so using it fails to compile.
 */
#pragma once

// The image of a record is how a table stores it: its fields in order, in the machine's byte order, with no
// gaps between them. In memory the same fields are aligned, so records are never copied as raw bytes.

#include <cstddef>
#include <cstring>
#include <tuple>

#include "core/db/records.h"

namespace hv {

/// The stored fields of a record type, in the order of its image.
template <class Record>
inline constexpr auto kImageFields = nullptr;

// The order here is the stored format. Moving an entry makes existing images unreadable, even
// though the declaration order in the struct may change freely.
template <>
inline constexpr auto kImageFields<tShiftData> = std::tuple{
    &tRecord::changeCounter, &tShiftData::id,           &tShiftData::value,    &tShiftData::schedule,
    &tShiftData::personId,   &tShiftData::scheduleType, &tShiftData::start,    &tShiftData::end,
    &tShiftData::breaks,     &tShiftData::reserved,     &tShiftData::shiftLock};

// The shift's image is the front part, so a field added to tShiftData's list moves the three
// fields behind it.
template <>
inline constexpr auto kImageFields<tPersHrsData> =
    std::tuple_cat(kImageFields<tShiftData>,
                   std::tuple{&tPersHrsData::availStart, &tPersHrsData::availEnd, &tPersHrsData::status});

// The per-day members are single entries: an array is copied whole, with its full size.
template <>
inline constexpr auto kImageFields<tHoursData> = std::tuple{
    &tRecord::changeCounter,  &tHoursData::value,        &tHoursData::weekStart,  &tHoursData::schedule,
    &tHoursData::personId,    &tHoursData::scheduleType, &tHoursData::dayMinutes, &tHoursData::dayCounts,
    &tHoursData::weekMinutes, &tHoursData::overtime,     &tHoursData::shiftCount, &tHoursData::reserved};

template <>
inline constexpr auto kImageFields<tNameData> =
    std::tuple{&tRecord::changeCounter, &tNameData::personId,     &tNameData::value,    &tNameData::group,
               &tNameData::title,       &tNameData::scheduleType, &tNameData::lastName, &tNameData::firstName,
               &tNameData::initial,     &tNameData::nickname};

template <>
inline constexpr auto kImageFields<tPersInfoData> = std::tuple{
    &tRecord::changeCounter,  &tPersInfoData::personId, &tPersInfoData::street, &tPersInfoData::city,
    &tPersInfoData::state,    &tPersInfoData::zip,      &tPersInfoData::phone,  &tPersInfoData::companyId,
    &tPersInfoData::hireDate, &tPersInfoData::birthDate};

// `reserved` is listed too, so its bytes keep their place and survive reading and rewriting.
template <>
inline constexpr auto kImageFields<THistoryData> =
    std::tuple{&tRecord::changeCounter, &THistoryData::personId, &THistoryData::day,
               &THistoryData::code,     &THistoryData::extra,    &THistoryData::reserved};

template <>
inline constexpr auto kImageFields<tLabelData> = std::tuple{
    &tRecord::changeCounter, &tLabelData::keyValue, &tLabelData::code, &tLabelData::value, &tLabelData::name};

// The five limits come first and their five switches follow in the same order, so a new limit
// needs an entry in both groups.
template <>
inline constexpr auto kImageFields<tLimitsData> =
    std::tuple{&tRecord::changeCounter,     &tLimitsData::limitsCode,       &tLimitsData::breakRules,
               &tLimitsData::breakCount,    &tLimitsData::dayMin,           &tLimitsData::dayMax,
               &tLimitsData::weekMax,       &tLimitsData::dayOvertimeLimit, &tLimitsData::weekOvertimeLimit,
               &tLimitsData::dayMinOn,      &tLimitsData::dayMaxOn,         &tLimitsData::weekMaxOn,
               &tLimitsData::dayOvertimeOn, &tLimitsData::weekOvertimeOn};

template <>
inline constexpr auto kImageFields<tListInfoData> =
    std::tuple{&tRecord::changeCounter,      &tListInfoData::listId,    &tListInfoData::name,
               &tListInfoData::flags,        &tListInfoData::group,     &tListInfoData::title,
               &tListInfoData::scheduleType, &tListInfoData::searchText};

// The counter takes 2 of the 6 bytes, which leaves 4 for the two ids.
template <>
inline constexpr auto kImageFields<tListMemberData> =
    std::tuple{&tRecord::changeCounter, &tListMemberData::listId, &tListMemberData::personId};

/// The fixed part. The text follows it.
template <>
inline constexpr auto kImageFields<TNotesData> = std::tuple{&tRecord::changeCounter, &TNotesData::personId};

/// The size in bytes of a record type's image.
template <class Record>
inline constexpr std::size_t kImageSize =
    std::apply([](auto... field) { return (sizeof(Record{}.*field) + ...); }, kImageFields<Record>);

// These stop the build when a field is dropped, added or changes its size. Without the 2-byte
// status, for example, tPersHrsData would come to 56 instead of 58. Two swapped fields leave the
// sum unchanged and go unnoticed here.
static_assert(kImageSize<tShiftData> == 48);
static_assert(kImageSize<tPersHrsData> == 58);
static_assert(kImageSize<tHoursData> == 82);
static_assert(kImageSize<tNameData> == 70);
static_assert(kImageSize<tPersInfoData> == 137);
static_assert(kImageSize<THistoryData> == 18);
static_assert(kImageSize<tLabelData> == 40);
static_assert(kImageSize<tLimitsData> == 66);
static_assert(kImageSize<tListInfoData> == 76);
static_assert(kImageSize<tListMemberData> == 6);

namespace detail {

// The pointer is passed by reference and moves past the field, so the next call continues where
// this one ended. memcpy is needed because a packed field may lie at an address that does not suit
// its type.
template <class Field>
void WriteField(const Field& field, std::byte*& image) {
    std::memcpy(image, &field, sizeof field);
    image += sizeof field;
}

template <class Field>
void ReadField(Field& field, const std::byte*& image) {
    std::memcpy(&field, image, sizeof field);
    image += sizeof field;
}

// Overload resolution prefers this one for texts, so they are assigned through FixedText and not
// copied raw. It advances by Size where WriteField advances by sizeof, so the two must be equal or
// all later fields would be misread.
template <std::size_t Size>
void ReadField(FixedText<Size>& field, const std::byte*& image) {
    field = std::string_view(reinterpret_cast<const char*>(image), Size);
    image += Size;
}

}  // namespace detail

/// Writes kImageSize<Record> bytes to `image`.
template <class Record>
[[gnu::flatten]] void WriteImage(const Record& record, std::byte* image) {
    // A fold over the comma operator runs from left to right, which turns the tuple's order into
    // the byte order. `image` is this function's own copy, so the caller's pointer does not move.
    std::apply([&](auto... field) { (detail::WriteField(record.*field, image), ...); }, kImageFields<Record>);
}

/// Reads kImageSize<Record> bytes from `image`. Texts come out terminated, whatever the image holds.
template <class Record>
[[gnu::flatten]] void ReadImage(Record& record, const std::byte* image) {
    // Fields outside the list keep the value they had in `record`.
    std::apply([&](auto... field) { (detail::ReadField(record.*field, image), ...); }, kImageFields<Record>);
}

}  // namespace hv
