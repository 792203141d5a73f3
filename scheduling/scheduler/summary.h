#pragma once

#include "core/db/hours_data.h"
#include "core/services/config.h"
#include "ui/view.h"

namespace hv {

/// The strip under the schedule grid, with the shifts and hours of one day or of its week.
class TSummary : public TView {
public:
    static constexpr int kHeight = 17;

    explicit TSummary(TotalsPeriod period);

    void SetPeriod(TotalsPeriod period);

    /// `day` lies in the week of the totals.
    void SetTotals(const tHoursData& week, DayNumber day);

protected:
    void Paint(const Rect& area) override;

private:
    std::vector<std::string> Texts() const;

    TotalsPeriod period_;
    tHoursData week_;
    int dayIndex_ = 0;
};

}  // namespace hv
