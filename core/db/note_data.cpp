/*
 * Gathers the days touched by a history note, adding each record as a range of one day.
 */
#include "core/db/note_data.h"

#include "core/lists/day_range_list.h"
#include "core/services/broadcast.h"

namespace hv {

TDayRangeList DaysOfHistoryNote(const ChangeNote& note) {
    TDayRangeList days;
    const auto add = [&days](const THistoryList& records) {
        for (const THistoryData& record : records) days.AddRange(record.day, record.day);
    };
    if (const auto* replaced = note.TryAs<tHistoryReplacedNote>()) {
        add(replaced->deleted);
        add(replaced->added);
    } else {
        // Any note other than a replacement must carry a plain THistoryList to be passed here.
        add(note.As<THistoryList>());
    }
    return days;
}

}  // namespace hv
