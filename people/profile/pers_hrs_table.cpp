/*
 * Draws the titles and the footer around the grid of a typical week, while the rows themselves are
 * drawn by the cells it creates. Cells and footer share one command, so a change to its records
 * has to refresh both.
 */
#include "people/profile/pers_hrs_table.h"

#include "commands/pers_hrs_cmd.h"
#include "core/db/hours_data.h"
#include "core/services/text_utils.h"

namespace hv {
namespace {

using enum TPersHrsCells::Column;

std::string HoursText(int minutes) {
    // The divisor is a double, so 450 minutes give 7.5 hours and not 7.
    return FormatReal(minutes / double{kMinutesPerHour}, 6, 2);
}

}  // namespace

TPersHrsTable::TPersHrsTable(TPersHrsCmd& command)
    : TTableHeader({.header = 33, .footer = 19}),
      command_(command),
      cells_(AddCells<TPersHrsCells>(command)) {
    SetFrame(Relief::Sunken, FRAME_ALL);
    SetShownRows(kDaysPerWeek);
}

void TPersHrsTable::BindCommand() {
    cells_.Bind();
    InvalidateFooter();
}

void TPersHrsTable::Notify(const ChangeNote& note) {
    if (note.Code() == NOTE_HOURS_REMOVED || note.Code() == NOTE_HOURS_SAVED) InvalidateFooter();
}

void TPersHrsTable::DrawHeader() {
    DrawTitle("Day", kDay, kDay);
    DrawTitle("Availability", kAvailStart, kAvailEnd, TitleLine::Upper);
    DrawTitle("Typical Schedule", kStart, kHours, TitleLine::Upper);
    DrawTitles({"Start", "End", "Start", "End", "Brk 1", "Brk 2", "Brk 3", "Hours"}, kAvailStart,
               TitleLine::Lower);
    DrawDividers({kDay, kAvailEnd});
}

void TPersHrsTable::DrawFooter() {
    // The totals are worked out from the command's records at each drawing, so there is no stored
    // sum to keep in step with edits.
    tHoursData week;
    week.CalcFromShifts(command_.Records());
    Rect box = FooterRect();
    box.right = TitleRect(kHours, kHours).right - 2;
    Pen().DrawTextIn(
        box, "Overtime   " + HoursText(week.overtime) + "      Total   " + HoursText(week.weekMinutes),
        Alignment::Right);
}

}  // namespace hv
