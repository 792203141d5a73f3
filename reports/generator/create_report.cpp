/*
 * Turns a report id into a new report object that the caller owns, and notes the choice in the
 * shared configuration. CreateReport first has NewReport pick the class, and RememberReport writes
 * to the window state only when that gave an object. An id without a class therefore gives null
 * and leaves the configuration as it was.
 */
#include "reports/generator/create_report.h"

#include "core/services/config.h"
#include "reports/generator/rep_breaks_schedule.h"
#include "reports/generator/rep_date_list.h"
#include "reports/generator/rep_history_detail.h"
#include "reports/generator/rep_history_summary.h"
#include "reports/generator/rep_notes.h"
#include "reports/generator/rep_people_detail.h"
#include "reports/generator/rep_person_list.h"
#include "reports/generator/rep_sched_by_name.h"
#include "reports/generator/rep_sched_by_time.h"
#include "reports/generator/rep_weekly_overview.h"

namespace hv {
namespace {

/// Other windows open the report window on the last report of their kind.
void RememberReport(ReportId report) {
    tWindowState& state = Config().state;
    const ReportKind kind = KindOfReport(report);
    // At most one of these three conditions can hold, as they test for different kinds. A report
    // of some other kind changes nothing.
    if (kind == ReportKind::Attendance) state.lastAttendanceReport = report;
    if (kind == ReportKind::TimeAway) state.lastTimeAwayReport = report;
    // The breaks schedule is left out even where its kind is Schedule, so the schedule report
    // remembered before it stays remembered.
    if (kind == ReportKind::Schedule && report != ReportId::BreaksSchedule) state.lastScheduleReport = report;
}

std::unique_ptr<TReport> NewReport(ReportId report) {
    using enum ReportId;
    switch (report) {
        case AttendanceDetail: return std::make_unique<TRepAttendanceDetail>();
        case AttendanceSummary: return std::make_unique<TRepAttendanceSummary>();
        case BirthdayList: return std::make_unique<TRepBirthdayList>();
        case BreaksSchedule: return std::make_unique<TRepBreaksSchedule>();
        case Notes: return std::make_unique<TRepNotes>();
        case PeopleDetail: return std::make_unique<TRepPeopleDetail>();
        case PeopleSummary: return std::make_unique<TRepPeopleSummary>();
        case PhoneList: return std::make_unique<TRepPhoneList>();
        case SchedulesByName: return std::make_unique<TRepSchedByName>();
        case SchedulesByTime: return std::make_unique<TRepSchedByTime>();
        case SeniorityList: return std::make_unique<TRepSeniorityList>();
        case TimeAwayByDate: return std::make_unique<TRepVacationDate>();
        case TimeAwayByName: return std::make_unique<TRepVacationName>();
        case TimeAwaySummary: return std::make_unique<TRepVacationSummary>();
        case WeeklyOverview: return std::make_unique<TRepWeeklyOverview>();
        // A new id that has a class needs a case of its own above; without one it ends here and
        // gives null.
        default: return nullptr;
    }
}

}  // namespace

std::unique_ptr<TReport> CreateReport(ReportId report) {
    std::unique_ptr<TReport> made = NewReport(report);
    if (made) RememberReport(report);
    return made;
}

}  // namespace hv
