/*
 * Lists the breaks of the first selected day, a paragraph for each, with the time in the column of
 * that break's number. Generate walks the list that SelectRecords has filled.
 */
#include "reports/generator/rep_breaks_schedule.h"

#include <unordered_set>

#include "core/db/time_entry.h"

namespace hv {

int TRepBreaksSchedule::SelectRecords() {
    breaks_ = BreaksOfDay(selection_.from.Day(), options_);
    std::unordered_set<PersonId> resting;
    for (const tBreakEntry& entry : breaks_) resting.insert(entry.shift.personId);
    people_.RemoveIf([&](const tNameData& name) { return !resting.contains(name.personId); });
    // Breaks are counted, not people, as Generate takes a step of progress for each break.
    return static_cast<int>(breaks_.size());
}

MessageResult TRepBreaksSchedule::Generate(TReportTemplate& source) {
    const TParagraph record = source.ReadParagraph();
    int done = 0;
    for (const tBreakEntry& entry : breaks_) {
        SetPerson(entry.shift.personId);
        shift_ = entry.shift;
        breakNumber_ = entry.number;
        WriteParagraph(record);
        if (IsCancelledAt(++done)) return MBR_CANCEL;
    }
    return MBR_PROCEED;
}

std::string TRepBreaksSchedule::FieldValue(Field field) {
    if (field != Field::BreaksLine) return TReport::FieldValue(field);
    std::string columns;
    // Every possible break gets its tab, so that the time falls in its own column: number 1,
    // counted from 0, gives a bare tab, then a tab with the time.
    for (int number = 0; number < kMaxBreaks; ++number) {
        columns += "\\tab";
        if (number == breakNumber_) columns += ' ' + TimeText(shift_.breaks[number], selection_.from.Day());
    }
    return columns;
}

}  // namespace hv
