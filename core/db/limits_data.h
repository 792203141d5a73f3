#pragma once

#include <array>
#include <cstdint>

#include "core/db/record.h"
#include "core/services/ids.h"

namespace hv {

/// The most breaks that a shift can have.
inline constexpr int kMaxBreaks = 4;

/// What a maximum or an overtime limit counts as while it is switched off: more minutes than a week has.
inline constexpr int kNoLimit = 20000;

/// When one break of a shift is taken. Times are minutes, the starts counted from the start of the shift.
struct tBreakRule {
    std::int16_t length = 0;
    std::int16_t earliest = 0;
    std::int16_t latest = 0;
    std::int16_t minShift = 0;  ///< the shortest shift that takes this break
    std::int16_t paid = 0;      ///< 0: the break does not count as time worked

    /// The shortest shift that takes the break and has room for it.
    int ShortestShift() const { return earliest + length > minShift ? earliest + length : minShift; }

    bool operator==(const tBreakRule&) const = default;
};

/// The rules of one schedule type. Each limit is in minutes and in force only while its flag is 1. A new
/// record has no breaks and no limits.
struct tLimitsData : tRecord {
    CodeId limitsCode = kNoCode;  ///< the schedule type
    std::array<tBreakRule, kMaxBreaks> breakRules{};
    std::int16_t breakCount = 0;
    std::int16_t dayMin = 0;
    std::int16_t dayMax = 0;
    std::int16_t weekMax = 0;
    std::int16_t dayOvertimeLimit = 0;
    std::int16_t weekOvertimeLimit = 0;
    std::int16_t dayMinOn = 0;
    std::int16_t dayMaxOn = 0;
    std::int16_t weekMaxOn = 0;
    std::int16_t dayOvertimeOn = 0;
    std::int16_t weekOvertimeOn = 0;

    /// `breakCount`, kept within the rules that there are, whatever a damaged table says.
    int BreakCount() const { return breakCount < kMaxBreaks ? breakCount : kMaxBreaks; }

    /// The limits as they apply: one that is switched off is kNoLimit, or 0 for the minimum.
    int DayMinInForce() const { return dayMinOn ? dayMin : 0; }
    int DayMaxInForce() const { return dayMaxOn ? dayMax : kNoLimit; }
    int WeekMaxInForce() const { return weekMaxOn ? weekMax : kNoLimit; }
    int DayOvertimeInForce() const { return dayOvertimeOn ? dayOvertimeLimit : kNoLimit; }
    int WeekOvertimeInForce() const { return weekOvertimeOn ? weekOvertimeLimit : kNoLimit; }

    bool operator==(const tLimitsData&) const = default;
};

/// Gives `limits` the rules that a new schedule type starts with.
void SetDefaultLimits(tLimitsData& limits, CodeId scheduleType);

}  // namespace hv
