#pragma once

#include "core/db/tables/shift_table.h"

namespace hv {

/// The shift table that keeps the weekly hours in step: a shift and its totals change together or not at all.
class TMShift : public TDShift {
private:
    TableResult AddRecord() override;
    TableResult RewriteRecord() override;
    TableResult DeleteRecord() override;

    /// Runs a write that turns `before` into `after`, of which either may be null, and follows it in the
    /// hours.
    template <class Write>
    TableResult WriteWithHours(const tShiftData* before, const tShiftData* after, Write write);
};

}  // namespace hv
