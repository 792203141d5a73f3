/*
 * Keeps the weekly hours in step with the shifts. Each override passes the shift as it was and as
 * it will be to WriteWithHours(), which does the plain write and then corrects the affected weeks
 * inside one batch.
 */
#include "core/db/tables/totalled_shift_table.h"

#include "core/db/person_week.h"
#include "core/db/tables/batch.h"
#include "core/db/tables/hours_table.h"

namespace hv {
namespace {

template <class Change>
void ChangeWeekOf(const tShiftData& shift, Change change) {
    TOpen<TDHours> hours;
    TPersonWeek week(shift.personId, shift.OwningDate().WeekStart());
    week.value = shift.value;
    hours.LoadPersonWeek(week);
    change(week);
    hours.StoreWeek(week);
}

bool InOneWeek(const tShiftData& a, const tShiftData& b) {
    return a.personId == b.personId && a.OwningDate().WeekStart() == b.OwningDate().WeekStart();
}

}  // namespace

template <class Write>
TableResult TMShift::WriteWithHours(const tShiftData* before, const tShiftData* after, Write write) {
    // The batch must be open before the first write and is committed only after the last one. A
    // refused shift write returns before the hours are touched.
    TBatch batch;
    const TableResult result = write();
    if (result != TBL_OK) return result;

    // Within one person's week a single load and store replaces the shift. If the person or the
    // week changes, two different weeks are involved, and each is loaded and stored by itself.
    if (before && after && InOneWeek(*before, *after)) {
        ChangeWeekOf(*before, [&](TPersonWeek& week) { week.ReplaceShift(*before, *after); });
    } else {
        if (after) ChangeWeekOf(*after, [&](TPersonWeek& week) { week.AddShift(*after); });
        if (before) ChangeWeekOf(*before, [&](TPersonWeek& week) { week.RemoveShift(*before); });
    }
    batch.Commit();
    return TBL_OK;
}

TableResult TMShift::AddRecord() {
    // The qualified call reaches the base class's write; an unqualified one would come back to
    // this override.
    return WriteWithHours(nullptr, &record, [this] { return TDShift::AddRecord(); });
}

TableResult TMShift::RewriteRecord() {
    // The stored version has to be read before the write replaces it, since its hours are what
    // must leave the totals.
    const auto stored = Get({record.id});
    if (!stored) return TBL_NOT_FOUND;
    return WriteWithHours(&*stored, &record, [this] { return TDShift::RewriteRecord(); });
}

TableResult TMShift::DeleteRecord() {
    const auto stored = Get({record.id});
    if (!stored) return TBL_OK;
    return WriteWithHours(&*stored, nullptr, [this] { return TDShift::DeleteRecord(); });
}

}  // namespace hv
