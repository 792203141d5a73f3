/*
 * Puts a caption and column titles above the week list, which the constructor creates as the
 * table's cells.
 */
#include "ui/calendar/week_table.h"

#include "core/services/messages.h"
#include "texts/calendar.h"
#include "ui/text_fit.h"

namespace hv {

// Multiplying before dividing keeps the half line: a text height of 13 gives 65 / 2 + 2 = 34.
TWeekTable::TWeekTable()
    : TTableHeader({.header = TextHeight(kNormalFont) * 5 / 2 + 2}), weeks_(AddCells<TWeekCells>()) {}

void TWeekTable::DrawHeader() {
    DrawCaption(MessageText(Msg::WeeksCaption), TitleLine::Upper);
    // The titles stand in the order of the columns in TWeekCells.
    DrawTitles(
        {MessageText(Msg::WeekFirstDayTitle), MessageText(Msg::WeekLastDayTitle),
         MessageText(Msg::ShiftCountTitle), MessageText(Msg::HoursTitle), MessageText(Msg::OvertimeTitle)},
        0, TitleLine::Lower);
    DrawDividers({0, 1, 2, 3}, TitleLine::Lower, Colour::DarkGray);
    Pen().DrawRect(HeaderRect(TitleLine::Upper));
}

}  // namespace hv
