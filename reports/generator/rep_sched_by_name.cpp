/*
 * Keeps the people who have shifts in the selected days, then loads the shifts of each person in
 * turn and writes a head, a line for each shift and a tail.
 */
#include "reports/generator/rep_sched_by_name.h"

#include "core/db/tables/shift_table.h"
#include "reports/report_records.h"

namespace hv {

int TRepSchedByName::SelectRecords() {
    // SelectionEnd lies just past the last selected day, while this call takes the last day
    // itself; hence the day less.
    KeepPeopleWithShifts(people_, options_, selection_.from.Day(), SelectionEnd(selection_).Day() - 1);
    return people_.Count();
}

MessageResult TRepSchedByName::Generate(TReportTemplate& source) {
    const TParagraph head = source.ReadParagraph();
    const TParagraph line = source.ReadParagraph();
    const TParagraph tail = source.ReadParagraph();
    const TOpen<TDShift> table;
    return ForEachPerson([&] {
        TShiftList shifts(ShiftOrder::ByPerson);
        table.LoadByPersonDays(shifts, {selection_.from.Day(), 0}, SelectionEnd(selection_), name_.personId,
                               options_.schedule, options_.scheduleType);
        StartGroup(shifts);
        WriteParagraph(head);
        for (const tShiftData& shift : shifts) {
            shift_ = shift;
            WriteParagraph(line);
        }
        WriteParagraph(tail);
    });
}

}  // namespace hv
