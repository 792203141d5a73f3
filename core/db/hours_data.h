#pragma once

#include <array>
#include <cstdint>

#include "core/db/record.h"
#include "core/services/date_time.h"
#include "core/services/ids.h"

namespace hv {

class TPersHrsList;

/// One week's totals of one person for one schedule and schedule type. Day 0 is the week's first day.
struct tHoursData : tRecord {
    std::int16_t value = 0;
    DayNumber weekStart = 0;
    CodeId schedule = kNoCode;
    PersonId personId = kNoPerson;  ///< kNoPerson: all people together
    CodeId scheduleType = kNoCode;
    std::array<std::int32_t, kDaysPerWeek> dayMinutes{};  ///< paid minutes
    std::array<std::int32_t, kDaysPerWeek> dayCounts{};   ///< shifts
    std::int32_t weekMinutes = 0;
    std::int32_t overtime = 0;
    std::int32_t shiftCount = 0;
    std::uint16_t reserved = 0;

    void ClearTotals();
    void AddTotals(const tHoursData& source);

    /// Adds shifts and their minutes to one day and to the week; negative values take them out.
    void AddToDay(int day, int shifts, int minutes);

    /// Whether the record is of that person, schedule and type. kNoPerson and kNoCode match any.
    bool Matches(PersonId person, CodeId ofSchedule, CodeId ofType) const;

    /// The overtime in these minutes: what the days have above their limits, or what the week has above its
    /// limit if that is more.
    int OvertimeAbove(const std::array<int, kDaysPerWeek>& dayLimits, int weekLimit) const;

    /// Replaces the totals by those of a typical week. Here day 0 is Sunday, and every row counts as a shift.
    void CalcFromShifts(const TPersHrsList& rows);

    bool operator==(const tHoursData&) const = default;
};

}  // namespace hv
