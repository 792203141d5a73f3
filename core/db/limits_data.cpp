/*
 * Fills in the starting rules of a schedule type, with every limit switched on.
 */
#include "core/db/limits_data.h"

#include "core/services/date_time.h"

namespace hv {

void SetDefaultLimits(tLimitsData& limits, CodeId scheduleType) {
    limits.limitsCode = scheduleType;
    // In each rule `minShift` exceeds `earliest + length` (180 against 120 in the first), so it
    // decides ShortestShift: a shift of 480 minutes reaches the first three breaks, not the
    // fourth.
    limits.breakRules = {{
        {.length = 10, .earliest = 110, .latest = 150, .minShift = 180, .paid = 1},
        {.length = 30, .earliest = 230, .latest = 280, .minShift = 300, .paid = 0},
        {.length = 10, .earliest = 380, .latest = 410, .minShift = 450, .paid = 1},
        {.length = 10, .earliest = 490, .latest = 540, .minShift = 600, .paid = 1},
    }};
    limits.breakCount = kMaxBreaks;
    limits.dayMin = 2 * kMinutesPerHour;
    limits.dayMax = 12 * kMinutesPerHour;
    limits.weekMax = 55 * kMinutesPerHour;
    limits.dayOvertimeLimit = 8 * kMinutesPerHour;
    limits.weekOvertimeLimit = 40 * kMinutesPerHour;
    limits.dayMinOn = limits.dayMaxOn = limits.weekMaxOn = limits.dayOvertimeOn = limits.weekOvertimeOn = 1;
}

}  // namespace hv
