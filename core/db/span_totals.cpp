/*
 * Turns a window width into a span of days around the centre time, then adds up the day counts
 * that the weekly totals hold for those days.
 */
#include "core/db/span_totals.h"

#include <array>
#include <cmath>

#include "core/db/hours_data.h"
#include "core/db/sched_filter.h"
#include "core/db/tables/hours_table.h"
#include "core/services/config.h"

namespace hv {

double ZoomPixelsPerMinute(int zoomLevel) {
    static constexpr std::array<double, kZoomLevels> kScales{8,       4,       2,       1,
                                                             0.66667, 0.33333, 0.16667, 0.0833333};
    return kScales.at(zoomLevel);
}

int CalcSpanTotals(int scaleWidth, const tSchedState& state, const tGridSettings& grid) {
    // Adding 0.5 before the floor rounds to the nearest minute: 1000 pixels at level 4 are 1499.99
    // minutes, which become 1500.
    const int minutes = static_cast<int>(std::floor(scaleWidth / ZoomPixelsPerMinute(grid.zoomLevel) + 0.5));
    const TDateTime first(state.centreTime.PlusMinutes(-minutes / 2).Day(), 0);
    const int lastDay = first.PlusMinutes(minutes).Day();

    const TSchedFilter filter(state.viewFilter);
    const TOpen<TDHours> table;
    int shifts = 0;
    for (int week = first.WeekStart(); week <= lastDay; week += kDaysPerWeek) {
        const tHoursData totals = table.WeekTotalForFilter(filter, static_cast<DayNumber>(week));
        // Totals come by whole weeks, so days of the first and last week that lie outside the span
        // are skipped.
        for (int day = 0; day < kDaysPerWeek; ++day)
            if (first.Day() <= week + day && week + day <= lastDay) shifts += totals.dayCounts[day];
    }
    return shifts;
}

}  // namespace hv
