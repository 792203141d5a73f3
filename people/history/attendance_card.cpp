/*
 * Sets up a history card for attendance, where only a record of the current code stands in the way
 * of adding.
 */
#include "people/history/attendance_card.h"

#include "texts/people_window.h"

namespace hv {

TAttendanceCard::TAttendanceCard(const Rect& bounds, TEditMenu& menu)
    : THistoryCard(bounds, menu, HistoryKind::Attendance, Msg::AttendanceCodeCaption) {}

bool TAttendanceCard::BlocksAdding(const THistoryData& record) const {
    return record.code == Command().CurrentCode();
}

}  // namespace hv
