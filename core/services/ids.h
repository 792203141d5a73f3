#pragma once

#include <cstdint>

namespace hv {

/// Days since 1 January 1970. In a typical week it is a weekday instead, 0 for Sunday.
using DayNumber = std::int16_t;
inline constexpr DayNumber kNoDay = 0x7FFF;

/// A person. Where a filter may also name a people list, the list's id is a negative one.
using PersonId = std::int16_t;
inline constexpr PersonId kNoPerson = 0x7FFF;     ///< Nobody; in a filter, everybody.
inline constexpr PersonId kBlankPerson = 0x7FFD;  ///< The person who is being typed and is not stored yet.
inline constexpr PersonId kLastPersonId = kBlankPerson - 1;

/// A people list. Its id is negative, or that of the one person for whom it was made.
using ListId = std::int16_t;
inline constexpr ListId kNoList = 0x7FFF;

/// A shift or a row of a typical week. One that is not stored yet has a negative id.
using ShiftId = std::int32_t;
inline constexpr ShiftId kNoShift = -1;

/// The code lists.
enum LabelKind : std::uint8_t {
    LBL_TITLE,    ///< Job titles.
    LBL_SCHED,    ///< Schedules.
    LBL_GROUP,    ///< Work groups.
    LBL_ATTCODE,  ///< Attendance codes.
    LBL_REVCODE,  ///< Review codes.
    LBL_VACCODE,  ///< Time-away codes.
    LBL_LIMCODE,  ///< Schedule types.
};
inline constexpr int kLabelKindCount = LBL_LIMCODE + 1;

/// An entry of one of the code lists.
using CodeId = std::int16_t;
inline constexpr CodeId kNoCode = -1;  ///< None; in a filter, any.

}  // namespace hv
