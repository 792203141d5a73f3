/*
 * Reads the rules of the schedule types into a list and, when the opened table wants a default,
 * adds the rules for type 0 without losing the caller's `record`.
 */
#include "core/db/tables/limits_table.h"

#include "core/lists/limits_list.h"

namespace hv {

void TDLimits::Opened() {
    if (!WantsDefault()) return;
    const tLimitsData held = record;
    AddDefault(0);
    record = held;
}

TableResult TDLimits::AddDefault(CodeId scheduleType) {
    SetDefaultLimits(record, scheduleType);
    return Add();
}

void TDLimits::LoadAll(TLimitsList& list) {
    list.Clear();
    const TOpenTable open(*this);
    for (const tLimitsData& limits : All()) list.Add(limits);
}

}  // namespace hv
