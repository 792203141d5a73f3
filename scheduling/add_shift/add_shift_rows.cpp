/*
 * Builds the rows of a day by walking typical hours and scheduled shifts side by side, one person
 * at a time, then filters and sorts them for display. PairShifts takes a person's records off both
 * lists and AddPersonRows merges them by time. ArrangeRows works on the finished rows with a chain
 * of comparisons, each settling the ties of those before it. Both lists must be in ascending
 * person order, since neither is walked back.
 */
#include "scheduling/add_shift/add_shift_rows.h"

#include <algorithm>
#include <compare>

#include "core/db/store.h"
#include "core/lists/history_list.h"

namespace hv {
namespace {

using Rows = std::vector<tAddShiftRow>;

constexpr std::size_t kMostPerPerson = 50;
// Later than any start within the day: with 1440 minutes to a day it is 1441, and negated it comes
// before them all.
constexpr int kAfterAllTimes = kMinutesPerDay + 1;

/// Earlier starts first, and of equal ones the later end.
using SpanKey = std::pair<int, int>;

SpanKey KeyOfSpan(TDateTime start, TDateTime end, int weekday) {
    // The length is negated so that the longer span wins a tie: 8:00 to 16:00 gives {480, -480}
    // and precedes 8:00 to 12:00 with {480, -240}.
    return {MinutesBetween({weekday, 0}, start), -MinutesBetween(start, end)};
}

SpanKey TypicalKey(const tPersHrsData& row) {
    if (row.HasStatus(PHS_TYPICAL_OFF | PHS_UNAVAILABLE)) return {kAfterAllTimes, 0};
    return KeyOfSpan(row.start, row.end, row.OwningDay());
}

SpanKey AvailabilityKey(const tPersHrsData& row) {
    if (row.HasStatus(PHS_UNAVAILABLE)) return {kAfterAllTimes, 0};
    if (row.HasStatus(PHS_AVAIL_ALL)) return {-kAfterAllTimes, 0};
    return KeyOfSpan(row.availStart, row.availEnd, row.OwningDay());
}

/// The records of one person, from a place in a list in person order, which moves on past them.
template <typename Record, typename Iterator>
std::vector<Record> TakeRecordsOf(PersonId person, Iterator& next) {
    std::vector<Record> records;
    // Lower person numbers are passed over, which drops the shifts of people without typical
    // hours. Past the limit the walk still goes on, or PairShifts would take the same person a
    // second time.
    for (; next != Iterator() && next->personId <= person; ++next)
        if (next->personId == person && records.size() < kMostPerPerson) records.push_back(*next);
    return records;
}

bool Match(tPersHrsData typical, const tShiftData& shift, DayNumber day) {
    if (typical.HasStatus(PHS_TYPICAL_OFF)) return shift.OwningDay() == day;
    // The parameter is a copy, so the caller's record keeps its own weekday.
    typical.MoveToDay(day);
    return shift.Overlaps(typical.start, typical.end);
}

void AddPersonRows(Rows& rows, DayNumber day, std::vector<tPersHrsData> typicals,
                   std::vector<tShiftData> shifts) {
    // A shift of another day stays if it reaches into a typical span, as a night shift from the
    // day before may.
    std::erase_if(shifts, [&](const tShiftData& shift) {
        const auto matches = [&](const tPersHrsData& typical) { return Match(typical, shift, day); };
        return shift.OwningDay() != day && std::ranges::none_of(typicals, matches);
    });
    std::ranges::stable_sort(typicals, {}, TypicalKey);

    auto shift = shifts.begin();
    for (const tPersHrsData& typical : typicals) {
        const TDateTime start(day, TypicalKey(typical).first);
        // With typical spans 8:00 to 12:00 and 13:00 to 17:00, a shift from 7:00 to 7:30 gets its
        // own row first. One from 13:00 to 17:00 waits here, as it does not start before 8:00, and
        // joins the second span.
        for (; shift != shifts.end() && !Match(typical, *shift, day) && shift->start < start; ++shift)
            rows.push_back({typical, false, *shift});
        rows.push_back({typical});
        // A typical row takes one shift at most; another that overlaps it joins a later typical
        // row or gets its own.
        if (shift != shifts.end() && Match(typical, *shift, day)) rows.back().shift = *shift++;
    }
    // There is a last typical row, because PairShifts calls this for a person whose typical record
    // it has just met.
    for (; shift != shifts.end(); ++shift) rows.push_back({typicals.back(), false, *shift});
}

bool IsShown(const tAddShiftRow& row, const tAddShiftView& view) {
    const bool scheduled = row.shift.has_value();
    const bool offOrAway = row.away || row.typical.HasStatus(PHS_TYPICAL_OFF);
    return (scheduled && view.showScheduled) || (offOrAway && view.showOffOrAway) ||
           !(scheduled || offOrAway);
}

using Order = std::strong_ordering (*)(const tAddShiftRow&, const tAddShiftRow&);

std::strong_ordering ByName(const tAddShiftRow& a, const tAddShiftRow& b) {
    const THVStore& store = Store();
    return CompareNames(store.NameOf(a.typical.personId), store.NameOf(b.typical.personId),
                        NameTies::Equal) <=> 0;
}

std::strong_ordering ByAvailability(const tAddShiftRow& a, const tAddShiftRow& b) {
    return AvailabilityKey(a.typical) <=> AvailabilityKey(b.typical);
}

std::strong_ordering ByTypical(const tAddShiftRow& a, const tAddShiftRow& b) {
    return TypicalKey(a.typical) <=> TypicalKey(b.typical);
}

std::strong_ordering ByActual(const tAddShiftRow& a, const tAddShiftRow& b) {
    // The operands are swapped so that rows with a shift come first; two rows without one tie.
    if (!a.shift || !b.shift) return b.shift.has_value() <=> a.shift.has_value();
    return std::pair(a.shift->start, a.shift->end) <=> std::pair(b.shift->start, b.shift->end);
}

std::vector<Order> OrdersOf(AddShiftSort sort) {
    switch (sort) {
        case AddShiftSort::Typical: return {ByTypical, ByName, ByActual};
        case AddShiftSort::Availability: return {ByAvailability, ByName, ByTypical, ByActual};
        case AddShiftSort::Actual: return {ByActual, ByName, ByAvailability, ByTypical};
        // Also catches a stored preference that matches no enumerator.
        default: return {ByName, ByAvailability, ByTypical, ByActual};
    }
}

}  // namespace

Rows PairShifts(DayNumber day, const TPersHrsList& typicals, const TShiftList& shifts,
                const THistoryList& timeAway) {
    Rows rows;
    auto shift = shifts.begin();
    // The loop has no step of its own: TakeRecordsOf moves the iterator past the person.
    for (auto typical = typicals.begin(); typical != typicals.end();) {
        const PersonId person = typical->personId;
        AddPersonRows(rows, day, TakeRecordsOf<tPersHrsData>(person, typical),
                      TakeRecordsOf<tShiftData>(person, shift));
    }
    for (tAddShiftRow& row : rows)
        row.away = row.showsTypical && timeAway.FindEntry(row.typical.personId, day);
    return rows;
}

void ArrangeRows(Rows& rows, const tAddShiftView& view) {
    std::erase_if(rows, [&](const tAddShiftRow& row) { return !IsShown(row, view); });
    const std::vector<Order> orders = OrdersOf(view.sort);
    std::ranges::stable_sort(rows, [&](const tAddShiftRow& a, const tAddShiftRow& b) {
        for (const Order order : orders)
            if (const auto result = order(a, b); std::is_neq(result)) return std::is_lt(result);
        // A full tie must compare as not less; the stable sort then keeps the order that
        // PairShifts made.
        return false;
    });
}

}  // namespace hv
