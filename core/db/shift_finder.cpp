#include "core/db/shift_finder.h"

#include "core/db/tables/shift_table.h"
#include "core/lists/shift_list.h"
#include "core/services/config.h"

namespace hv {
namespace {

/// The shifts from `from` on, in the order of their starts, by the narrowest key that the filter allows.
/// Behind them may come the shifts of other people or schedules.
TTableWalk<tShiftData> WalkFrom(const TDShift& table, const TFilter& filter, TDateTime from) {
    if (filter.IsSinglePerson())
        return table.From(ShiftKey::PersonStart, {filter.person, from.Day(), from.Minute()});
    if (filter.schedule == kNoCode) return table.From(ShiftKey::Start, {from.Day(), from.Minute()});
    return table.From(ShiftKey::ScheduleStart, {filter.schedule, from.Day(), from.Minute()});
}

bool IsOnWalk(const TFilter& filter, const tShiftData& shift) {
    return filter.IsSinglePerson() ? shift.personId == filter.person
                                   : CodeMatches(filter.schedule, shift.schedule);
}

/// The latest start of a shift that could still sort in front of `shift`.
TDateTime LatestRivalStart(const tShiftData& shift) {
    return Config().prefs.countByEndDay ? TDateTime(shift.start.Day(), kMinutesPerDay - 1) : shift.start;
}

/// Of the wanted shifts that start from `from` to `until`, the first in the order of CompareFoundShifts.
template <class Wanted>
std::optional<tShiftData> FindEarliest(const TSchedFilter& filter, TDateTime from, TDateTime until,
                                       Wanted wanted) {
    const TOpen<TDShift> table;
    std::optional<tShiftData> earliest;
    for (const tShiftData& shift : WalkFrom(table, filter, from)) {
        if (!IsOnWalk(filter, shift) || shift.start > until) break;
        if (!filter.MatchesShift(shift) || !wanted(shift)) continue;
        if (earliest && CompareFoundShifts(shift, *earliest) > 0) continue;
        earliest = shift;
        until = LatestRivalStart(shift);
    }
    return earliest;
}

}  // namespace

int CompareFoundShifts(const tShiftData& a, const tShiftData& b) {
    if (const int order = CompareShiftsByDate(a, b); order != 0) return order;
    if (a.personId != b.personId) return a.personId - b.personId;
    return (a.id > b.id) - (a.id < b.id);
}

// Both searches begin a day early, for a night shift that belongs to the day on which it ends.

std::optional<tShiftData> TShiftFinder::FindFirst(const TFilter& filter, int firstDay, int lastDay) {
    filter_.Set(filter);
    lastShift_.Clear();
    active_ = false;
    const auto inRange = [&](const tShiftData& shift) {
        return firstDay <= shift.OwningDay() && shift.OwningDay() <= lastDay;
    };
    return Remember(FindEarliest(filter_, {firstDay - 1, 0}, {lastDay, kMinutesPerDay - 1}, inRange));
}

std::optional<tShiftData> TShiftFinder::FindNext() {
    if (!active_) return std::nullopt;
    if (lastShift_.id == kNoShift) InternalError();

    filter_.BuildPeople();  // people may have joined or left a group or list since the last call
    const auto followsLast = [&](const tShiftData& shift) {
        return shift.id != lastShift_.id && CompareFoundShifts(shift, lastShift_) > 0;
    };
    return Remember(FindEarliest(filter_, lastShift_.start.PlusDays(-1), TDateTime::Empty(), followsLast));
}

bool TShiftFinder::CanFindNext() {
    active_ = active_ && filter_.IsValid();
    return active_;
}

void TShiftFinder::ContinueFrom(const TFilter& filter, const tShiftData& shift) {
    filter_.Set(filter);
    lastShift_ = shift;
    active_ = true;
}

std::optional<tShiftData> TShiftFinder::Remember(const std::optional<tShiftData>& found) {
    active_ = found.has_value();
    if (found) lastShift_ = *found;
    return found;
}

}  // namespace hv
