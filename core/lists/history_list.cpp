#include "core/lists/history_list.h"

namespace hv {

void THistoryList::SetPersonId(PersonId person) {
    for (THistoryData& entry : *this) entry.personId = person;
    Reindex();
}

THistoryData* THistoryList::FirstInRange(DayNumber from, DayNumber to) {
    THistoryData* entry = First();
    while (entry != nullptr && entry->day < from) entry = Next();

    const bool found = entry != nullptr && (entry->day == from || entry->day <= to);
    rangeEnd_ = found ? std::optional(to) : std::nullopt;
    return found ? entry : nullptr;
}

THistoryData* THistoryList::NextInRange() {
    if (!rangeEnd_) InternalError();
    THistoryData* entry = Next();
    return entry != nullptr && entry->day <= *rangeEnd_ ? entry : nullptr;
}

int THistoryList::Compare(const THistoryData& added, const THistoryData& present) const {
    if (added.personId != present.personId) return added.personId - present.personId;
    const int days = added.day - present.day;
    const int codes = added.code - present.code;
    if (order_ == HistoryOrder::ByDay) return days != 0 ? days : codes;
    return codes != 0 ? codes : days;
}

THistoryList::Position THistoryList::SearchEntry(PersonId person, DayNumber day, CodeId code) const {
    return SearchKey(
        PairKey(person, day), [&](const THistoryData& entry) { return CodeMatches(code, entry.code); },
        Prefer::First);
}

}  // namespace hv
