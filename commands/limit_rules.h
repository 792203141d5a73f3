#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/db/limits_data.h"

// How far the limits of a schedule type may be set, and how two sets of them differ.
namespace hv {

enum class HourLimit : std::uint8_t { DayMin, DayMax, WeekMax, DayOvertime, WeekOvertime };
inline constexpr std::array kHourLimits{HourLimit::DayMin, HourLimit::DayMax, HourLimit::WeekMax,
                                        HourLimit::DayOvertime, HourLimit::WeekOvertime};

/// Where a record keeps a limit's minutes, and the flag that switches it on.
struct HourLimitFields {
    std::int16_t tLimitsData::*minutes;
    std::int16_t tLimitsData::*on;
};
HourLimitFields FieldsOf(HourLimit limit);

enum class BreakField : std::uint8_t { Length, Earliest, Latest, MinShift };

/// The least or the most that a value may be.
struct LimitBound {
    int minutes = 0;
    std::string reason;  ///< For the user who runs into it; empty where there is nothing to explain.
};

LimitBound LimitMinimum(const tLimitsData& limits, HourLimit limit);
LimitBound LimitMaximum(const tLimitsData& limits, HourLimit limit);
LimitBound BreakRuleMinimum(const tLimitsData& limits, int rule, BreakField field);
LimitBound BreakRuleMaximum(const tLimitsData& limits, int rule, BreakField field);

/// How a break rule was changed.
enum BreakChange : std::uint16_t {
    kBreakLengthChanged = 0x1,
    kBreakEarliestChanged = 0x2,
    kBreakLatestChanged = 0x4,
    kBreakMinShiftChanged = 0x8,
    kBreakPayChanged = 0x10,  ///< Its paid flag, or the length or presence of an unpaid break.
    kBreakRemoved = 0x20,
    kBreakAdded = 0x40,
    kBreakLonger = 0x80,
    kBreakMinShiftLower = 0x100,
};

/// The `BreakChange` bits of one rule.
unsigned CompareBreakRuleRows(const tBreakRule& before, const tBreakRule& after);

/// The `BreakChange` bits of each rule; none for a rule that neither record uses.
std::array<unsigned, kMaxBreaks> DiffBreakRules(const tLimitsData& before, const tLimitsData& after);

constexpr unsigned LimitBit(HourLimit limit) {
    return 1U << static_cast<unsigned>(limit);
}

/// The `LimitBit` of every limit whose minutes or flag differ.
unsigned CompareLimitValues(const tLimitsData& before, const tLimitsData& after);

}  // namespace hv
