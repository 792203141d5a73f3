/*
 * Writes a week for each person as a head paragraph, lines of shifts and a tail paragraph.
 * SelectRecords first narrows people_ to those with shifts in the week; Generate then loads one
 * person's shifts at a time and has TakeWeekLine empty the list line by line.
 */
#include "reports/generator/rep_weekly_overview.h"

#include "core/db/tables/shift_table.h"
#include "core/lists/shift_list.h"
#include "reports/report_records.h"

namespace hv {
namespace {

/// The names of every other day of the week.
std::string DayLabels(int firstColumn) {
    std::string labels;
    // Column 0 gives the labels of columns 0, 2, 4 and 6; column 1 gives those of 1, 3 and 5.
    for (int column = firstColumn; column < kDaysPerWeek; column += 2)
        labels += "\\tab " + TDateTime(ColumnToWeekDay(column), 0).Format(DTF_WEEKDAY);
    return labels;
}

/// Takes the first shift of each day out of the list, and makes a line of them.
std::string TakeWeekLine(TShiftList& shifts, DayNumber weekStart) {
    std::string line;
    // Starts a day early, so that the first day costs one tab and the third day three.
    int lastDay = weekStart - 1;
    shifts.RemoveIf([&](const tShiftData& shift) {
        // A second shift of a day stays in the list for the next line. This counts on shifts in
        // day order, none of them before weekStart.
        if (shift.OwningDay() <= lastDay) return false;
        for (; lastDay < shift.OwningDay(); ++lastDay) line += "\\tab";
        line += ' ' + shift.StartText() + '-' + shift.EndText();
        return true;
    });
    return line + "\\par\n";
}

}  // namespace

int TRepWeeklyOverview::SelectRecords() {
    const DayNumber weekStart = selection_.from.WeekStart();
    KeepPeopleWithShifts(people_, options_, weekStart, weekStart + kDaysPerWeek - 1);
    return people_.Count();
}

MessageResult TRepWeeklyOverview::Generate(TReportTemplate& source) {
    // Both are read once, ahead of the loop, and reused for each person.
    const TParagraph head = source.ReadParagraph();
    const TParagraph tail = source.ReadParagraph();
    const TDateTime weekStart(selection_.from.WeekStart(), 0);
    const TOpen<TDShift> table;
    return ForEachPerson([&] {
        TShiftList shifts;
        table.LoadByPersonDays(shifts, weekStart, weekStart.PlusDays(kDaysPerWeek), name_.personId,
                               options_.schedule, options_.scheduleType);
        WriteParagraph(head);
        while (!shifts.IsEmpty()) Write(TakeWeekLine(shifts, weekStart.Day()));
        WriteParagraph(tail);
    });
}

std::string TRepWeeklyOverview::FieldValue(Field field) {
    switch (field) {
        case Field::LabelsTop: return DayLabels(0);
        case Field::LabelsBottom: return DayLabels(1);
        default: return TReport::FieldValue(field);
    }
}

}  // namespace hv
