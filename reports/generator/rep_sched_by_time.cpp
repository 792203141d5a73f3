/*
 * Writes the shifts day by day, each day with a head, a line for each shift and a tail.
 * SelectRecords goes through the same days beforehand, to count the shifts and drop the people who
 * have none; Generate then loads each day again. The members day_, shift_ and firstLine_ tell
 * FieldValue where the report stands.
 */
#include "reports/generator/rep_sched_by_time.h"

#include <unordered_set>

#include "core/db/tables/shift_table.h"
#include "reports/report_records.h"

namespace hv {

int TRepSchedByTime::SelectRecords() {
    const TOpen<TDShift> table;
    std::unordered_set<PersonId> working;
    TShiftList shifts;
    int count = 0;
    for (TDateTime day(selection_.from.Day(), 0); day < SelectionEnd(selection_); day = day.PlusDays(1)) {
        count += table.LoadForFilter(shifts, day, day.PlusDays(1), options_);
        for (const tShiftData& shift : shifts) working.insert(shift.personId);
    }
    people_.RemoveIf([&](const tNameData& name) { return !working.contains(name.personId); });
    // Shifts are counted, not people, as Generate takes a step of progress for each shift.
    return count;
}

MessageResult TRepSchedByTime::Generate(TReportTemplate& source) {
    const TParagraph head = source.ReadParagraph();
    const TParagraph line = source.ReadParagraph();
    const TParagraph tail = source.ReadParagraph();
    const TOpen<TDShift> table;
    TShiftList shifts;
    int done = 0;
    for (day_ = {selection_.from.Day(), 0}; day_ < SelectionEnd(selection_); day_ = day_.PlusDays(1)) {
        // A day without shifts gets neither head nor tail.
        if (table.LoadForFilter(shifts, day_, day_.PlusDays(1), options_) == 0) continue;
        StartGroup(shifts);
        SetPerson(shift_.personId);
        // Set before the head, so that the head and the first line show the date; the later lines
        // and the tail count as repeats.
        firstLine_ = true;
        WriteParagraph(head);
        for (const tShiftData& shift : shifts) {
            shift_ = shift;
            SetPerson(shift.personId);
            WriteParagraph(line);
            firstLine_ = false;
            if (IsCancelledAt(++done)) return MBR_CANCEL;
        }
        WriteParagraph(tail);
    }
    return MBR_PROCEED;
}

std::string TRepSchedByTime::FieldValue(Field field) {
    if (field == Field::SchedCurrDay) return day_.Format(DTF_LONG_DATE_NO_YEAR);

    // A repeated date shows only at the top of a page.
    const bool repeated = !firstLine_ && (field == Field::ShfDate || field == Field::ShfDay);
    // The value is marked rather than left out, so that the layout still has it to show.
    return (repeated ? "\\invis " : "") + TRepSchedules::FieldValue(field);
}

}  // namespace hv
