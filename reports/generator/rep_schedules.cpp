/*
 * Adds up a group of shifts and gives the totals as field text. A derived report calls StartGroup
 * before it writes a group, because the fields read what that call leaves in hours_ and shift_.
 */
#include "reports/generator/rep_schedules.h"

#include "core/db/store.h"
#include "reports/report_records.h"

namespace hv {

void TRepSchedules::StartGroup(const TShiftList& shifts) {
    hours_.ClearTotals();
    for (const tShiftData& shift : shifts)
        hours_.AddToDay(shift.OwningDate().WeekDay(), 1, shift.PaidMinutes(BreakBasis::AsSet));
    grandTotal_ += hours_.weekMinutes;
    // An empty group leaves the previous shift_ current.
    if (!shifts.IsEmpty()) shift_ = *shifts.Front();
}

std::string TRepSchedules::FieldValue(Field field) {
    switch (field) {
        case Field::HoursGrandTotal: return DecimalHoursText(grandTotal_);
        case Field::PersGroup: return EscapeText(Store().CodeName(LBL_SCHED, shift_.schedule));
        case Field::ShfCount: return std::to_string(hours_.shiftCount);
        default: return TReport::FieldValue(field);
    }
}

}  // namespace hv
