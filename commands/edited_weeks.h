#pragma once

#include "core/db/tables/hours_table.h"
#include "core/lists/person_week_list.h"

namespace hv {

/// The person-weeks that an edit of shifts touches, each read from the hours table when it is first needed.
class EditedWeeks {
public:
    explicit EditedWeeks(const TDHours& table) : table_(table) {}

    void AddShift(const tShiftData& shift) { WeekOf(shift).AddShift(shift); }
    void RemoveShift(const tShiftData& shift) { WeekOf(shift).RemoveShift(shift); }
    void ReplaceShift(const tShiftData& before, const tShiftData& after);

    TPersonWeek& WeekOf(const tShiftData& shift);
    const TPersonWeekList& All() const { return weeks_; }

private:
    const TDHours& table_;
    TPersonWeekList weeks_;
};

}  // namespace hv
