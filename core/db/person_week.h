#pragma once

#include <cstdint>

#include "core/db/hours_data.h"
#include "core/db/shift_data.h"
#include "core/lists/hours_list.h"

namespace hv {

class TShiftList;

/// A set of days of one week; bit 0 is the week's first day.
using DayMask = unsigned;
inline constexpr DayMask kWholeWeek = 0x7F;

/// What TPersonWeek::CheckLimits answers when the user cancels the whole operation.
inline constexpr DayMask kStopAllDays = 0xFF;

/// One person's scheduled hours in one week. It works out the overtime, checks the limits of the schedule
/// types worked, and collects what its changes mean for the stored weekly records.
class TPersonWeek {
public:
    std::int16_t value = 0;
    PersonId personId = 0;
    DayNumber weekStart = 0;

    /// One record for each schedule and schedule type, in the order in which they were met.
    THoursList records;

    /// The sum of `records`.
    tHoursData totals;

    /// What must be added to the stored records to bring them in step with `records`.
    THoursList changes;

    TPersonWeek() = default;
    TPersonWeek(PersonId person, DayNumber firstDay);

    /// Makes `records` and `totals` from shifts of one person and one week, and takes over their identity.
    void Build(const TShiftList& shifts);

    /// Makes `totals` from `records`.
    void SumHours();

    /// Count one change of a shift that belongs to this week.
    void AddShift(const tShiftData& shift);
    void RemoveShift(const tShiftData& shift);
    void ReplaceShift(const tShiftData& before, const tShiftData& after);

    /// Adds shifts and minutes, or takes them out, on one day (0 to 6), and shares out the overtime anew.
    void AdjustHours(CodeId schedule, CodeId scheduleType, int day, int shifts, int minutes);

    /// The overtime in `totals`. Where several schedule types are worked, the most generous limit holds.
    int CalcOvertime() const;

    /// Shares the overtime of `totals` among `records`, in proportion to their minutes.
    void SpreadOvertime();

    /// Asks the user about each broken limit where the minutes differ from `previous` (everywhere if that is
    /// null) and on `forcedDays`. Returns the days that the user refused, or kStopAllDays.
    DayMask CheckLimits(const tHoursData* previous, DayMask forcedDays = 0) const;

private:
    tHoursData& RecordIn(THoursList& list, CodeId schedule, CodeId scheduleType) const;
    void ResetTotals();
    void AddOvertimeToChanges(int sign);
};

}  // namespace hv
