/*
 * Sorts records by person and then by day and code in the chosen order, and finds them by a key of
 * person and day.
 */
#include "core/lists/history_list.h"

namespace hv {

void THistoryList::SetPersonId(PersonId person) {
    for (THistoryData& entry : *this) entry.personId = person;
    // The person is part of the key, so an index built earlier would still hold the old ids.
    Reindex();
}

int THistoryList::Compare(const THistoryData& added, const THistoryData& present) const {
    if (added.personId != present.personId) return added.personId - present.personId;
    const int days = added.day - present.day;
    const int codes = added.code - present.code;
    if (order_ == HistoryOrder::ByDay) return days != 0 ? days : codes;
    return codes != 0 ? codes : days;
}

THistoryList::Position THistoryList::SearchEntry(PersonId person, DayNumber day, CodeId code) const {
    // The cursor gets no preference here, so of several matching codes the first in list order is
    // found.
    return SearchKey(
        PairKey(person, day), [&](const THistoryData& entry) { return CodeMatches(code, entry.code); },
        Prefer::First);
}

}  // namespace hv
