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

/// An entry of one of the code lists.
using CodeId = std::int16_t;
inline constexpr CodeId kNoCode = -1;  ///< None; in a filter, any.

}  // namespace hv
