/*
 * Decides which records on a selected day block a new Time Away record.
 */
#include "people/history/vacation_card.h"

#include "texts/people_window.h"

namespace hv {

TVacationCard::TVacationCard(const Rect& bounds, TEditMenu& menu)
    : THistoryCard(bounds, menu, HistoryKind::TimeAway, Msg::TimeAwayCodeCaption) {}

bool TVacationCard::BlocksAdding(const THistoryData& record) const {
    if (!Command().IsHalfDay() || !record.IsHalfDay() || record.code == Command().CurrentCode()) return true;
    // FindEntry yields one record for the day, so of two half days the other one blocks.
    const bool dayHasAnother = Command().Records().FindEntry(record.personId, record.day) != &record;
    return dayHasAnother;
}

}  // namespace hv
