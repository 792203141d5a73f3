/*
 * Builds a calendar from as many whole rows as the height allows, then lays it out and selects
 * today.
 */
#include "people/history/history_calendar.h"

namespace hv {

THistoryCalendar::THistoryCalendar(THistoryEditCmd& command, int height)
    : cells_(AddCells<THistCalCells>(
          command, RowsThatFit(height, kHeaderHeight, 0, /*border=*/true, TCalendarCells::kRowHeight))) {
    SetFrame(Relief::Sunken, FRAME_ALL);
    Layout();
    const DayNumber today = TDateTime::Now().Day();
    SelectDays(today, today);
}

}  // namespace hv
