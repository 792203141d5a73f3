#pragma once

#include <cstdint>

#include "core/db/filter.h"
#include "core/services/date_time.h"

namespace hv {

/// The reports, in the order of their registry. The numbers are stored in the preferences.
enum class ReportId : std::uint8_t {
    AttendanceDetail,
    AttendanceSummary,
    BirthdayList,
    BreaksSchedule,
    Notes,
    PeopleDetail,
    PeopleSummary,
    PhoneList,
    SchedulesByName,
    SchedulesByTime,
    SeniorityList,
    TimeAwayByDate,
    TimeAwayByName,
    TimeAwaySummary,
    ShiftChartByName,
    ShiftChartByTime,
    WeeklyOverview,
};

inline constexpr int kReportCount = static_cast<int>(ReportId::WeeklyOverview) + 1;

/// What a report is about.
enum class ReportKind : std::uint8_t { People, Schedule, Attendance, TimeAway };

constexpr ReportKind KindOfReport(ReportId report) {
    using enum ReportId;
    switch (report) {
        case AttendanceDetail:
        case AttendanceSummary: return ReportKind::Attendance;
        case TimeAwayByDate:
        case TimeAwayByName:
        case TimeAwaySummary: return ReportKind::TimeAway;
        case BreaksSchedule:
        case SchedulesByName:
        case SchedulesByTime:
        case ShiftChartByName:
        case ShiftChartByTime:
        case WeeklyOverview: return ReportKind::Schedule;
        default: return ReportKind::People;
    }
}

/// Which report is wanted, of whom and for which days.
struct tSelectionData {
    TFilter filter;
    TDateTime from = TDateTime::Empty();  ///< Empty while no days are chosen.
    TDateTime to = TDateTime::Empty();
    ReportId report = ReportId::AttendanceDetail;

    bool operator==(const tSelectionData&) const = default;
};

}  // namespace hv
