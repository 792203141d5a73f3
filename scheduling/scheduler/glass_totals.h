#pragma once

#include "scheduling/slot_counts.h"
#include "scheduling/time_axis.h"
#include "ui/metrics.h"
#include "ui/view.h"

namespace hv {

/// The width of the strip's slots: at least `needed` minutes, a multiple or a divisor of the grid lines'
/// distance `gridMinutes`, and a divisor of the day.
int TotalsSlotMinutes(int needed, int gridMinutes);

/// The strip under the time bars that says how many people are at work and on a break at each time.
class TGlassTotals : public TView {
public:
    static constexpr int kRowHeight = metrics::kLabelHeight;
    static constexpr int kHeight = 2 * kRowHeight + 3;

    TGlassTotals();

    /// `gridMinutes` may be 0. Only slots that end by `spanEnd` get numbers, as later shifts are not known.
    void SetScale(const TimeAxis& axis, int gridMinutes, TDateTime spanEnd);

    /// Counts anew, in slots that are wide enough for the highest number.
    void Recount(const TShiftList& shifts);
    const TSlotCounts& Counts() const { return counts_; }

protected:
    void Paint(const Rect& area) override;

private:
    TSlotCounts Count(const TShiftList& shifts, std::size_t digits) const;
    int LabelWidth() const;

    TimeAxis axis_;
    int gridMinutes_ = 0;
    TDateTime spanEnd_;
    TSlotCounts counts_;
};

}  // namespace hv
