/*
 * Sorts typical-week rows and judges how well a shift fits them. Each row on the shift's weekday
 * gets a score in minutes, and the highest score decides both the fit and the row returned.
 */
#include "core/lists/pers_hrs_list.h"

#include <limits>
#include <tuple>

#include "core/lists/shift_list.h"

namespace hv {
namespace {

auto SortKeyOf(const tPersHrsData& row) {
    const int column = WeekDayToColumn(row.OwningDay());
    int startColumn = WeekDayToColumn(row.start.Day());
    // If the week starts in column 0, a row of that day that begins the evening before has start
    // column 6. It becomes -1 and sorts ahead of the rows that start on the day itself.
    if (startColumn > column) startColumn = column - 1;  // the evening before the week's first day
    return std::tuple(row.personId, column, TDateTime(startColumn, row.start.Minute()), row.id);
}

/// How many minutes of the shift the row makes available: at least its length if all of them, and 0 or less
/// if none.
int AvailabilityScore(const tPersHrsData& row, const tShiftData& shift) {
    if (row.HasStatus(PHS_UNAVAILABLE)) return -kNoLimit;
    if (row.availStart < shift.start && row.availEnd < shift.end)
        return MinutesBetween(shift.start, row.availEnd);
    if (row.availStart > shift.start && row.availEnd > shift.end)
        return MinutesBetween(row.availStart, shift.end);
    // One span lies within the other. For a shift from 9:00 to 17:00, a row from 8:00 to 18:00
    // scores 600, more than the shift's 480 minutes, and one from 10:00 to 12:00 scores 120.
    return MinutesBetween(row.availStart, row.availEnd);
}

ShiftFit FitOf(int score, const tShiftData& shift) {
    if (score >= shift.Length()) return ShiftFit::Fits;
    return score > 0 ? ShiftFit::FitsInPart : ShiftFit::DoesNotFit;
}

}  // namespace

void TPersHrsList::AssignShifts(const TShiftList& shifts) {
    Clear();
    for (const tShiftData& shift : shifts) Add({shift}).status = PHS_AVAIL_ALL;
}

int TPersHrsList::Compare(const tPersHrsData& added, const tPersHrsData& present) const {
    // Equal keys give -1, so the result is never 0.
    return SortKeyOf(added) > SortKeyOf(present) ? 1 : -1;
}

ShiftAvailability CheckShiftAvailability(const TPersHrsList& week, const tShiftData& shift) {
    ShiftAvailability best;
    best.row.start = shift.start;
    best.row.end = shift.end;
    best.row.status = PHS_AVAIL_ALL;
    best.row.MoveToDay(shift.OwningDay());

    const int column = WeekDayToColumn(shift.OwningDate().WeekDay());
    // Starting this low lets even an unavailable row replace the all-day default, which is left
    // only if no row has the weekday.
    int bestScore = std::numeric_limits<int>::min();
    // The person id is not looked at, so the rows must all be one person's. Each is copied, as
    // moving it to the shift's date must not change the list.
    for (tPersHrsData row : week) {
        if (WeekDayToColumn(row.OwningDay()) != column) continue;
        row.MoveToDay(shift.OwningDay());
        row.NormalizeStatus();
        if (row.HasStatus(PHS_AVAIL_ALL)) return {ShiftFit::Fits, row};

        const int score = AvailabilityScore(row, shift);
        if (score <= bestScore) continue;
        bestScore = score;
        best = {FitOf(score, shift), row};
    }
    return best;
}

}  // namespace hv
