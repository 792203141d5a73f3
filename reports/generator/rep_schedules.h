#pragma once

#include "core/lists/shift_list.h"
#include "reports/generator/report.h"

namespace hv {

/// The base of the reports that list shifts in groups, each with its totals.
class TRepSchedules : public TReport {
protected:
    using TReport::TReport;

    std::string FieldValue(Field field) override;

    /// Adds up the shifts of the next group, and makes the first of them the current one.
    void StartGroup(const TShiftList& shifts);

private:
    int grandTotal_ = 0;
};

}  // namespace hv
