/*
 * Holds the fixed facts about each report and answers questions from them. A `ReportId` leads to
 * its descriptor, which gives the template's path and decides whether a selection needs dates
 * before the report is made.
 */
#include "reports/report_registry.h"

#include <array>

#include "core/services/directories.h"
#include "core/services/prompts.h"
#include "texts/report_data.h"

namespace hv {
namespace {

using enum ReportId;

// The rows must follow the order of the `ReportId` values, because the lookup goes by position and
// does not compare a row's `index`. A new report needs its row at the matching place.
constexpr std::array<tReportDescriptor, kReportCount> kReports{{
    {AttendanceDetail, "Attendance Detail", "ATTEND", Msg::AttendanceDetailFile, true},
    {AttendanceSummary, "Attendance Summary", "ATTSUM", Msg::AttendanceSummaryFile, false},
    {BirthdayList, "Birthday List", "BIRTHDAY", Msg::BirthdayListFile, true},
    {BreaksSchedule, "Breaks Schedule", "BREAKS", Msg::BreaksScheduleFile, true},
    {Notes, "Notes", "NOTES", Msg::NotesFile, false},
    {PeopleDetail, "People Detail", "PEOPLE", Msg::PeopleDetailFile, true},
    {PeopleSummary, "People Summary", "PPLSUM", Msg::PeopleSummaryFile, true},
    {PhoneList, "Phone List", "PHONE", Msg::PhoneListFile, true},
    {SchedulesByName, "Schedules (by Name)", "SCHEDNAM", Msg::SchedulesByNameFile, true},
    {SchedulesByTime, "Schedules (by Time)", "SCHEDTIM", Msg::SchedulesByTimeFile, true},
    {SeniorityList, "Seniority List", "SENIOR", Msg::SeniorityListFile, true},
    {TimeAwayByDate, "Time Away (by Date)", "VACDATE", Msg::TimeAwayByDateFile, true},
    {TimeAwayByName, "Time Away (by Name)", "VACNAME", Msg::TimeAwayByNameFile, true},
    {TimeAwaySummary, "Time Away Summary", "VACSUM", Msg::TimeAwaySummaryFile, false},
    {ShiftChartByName, "ShiftChart (by Name)", "", Msg::ShiftChartFile, false},
    {ShiftChartByTime, "ShiftChart (by Time)", "", Msg::ShiftChartFile, false},
    {WeeklyOverview, "Weekly Overview", "WEEKOVER", Msg::WeeklyOverviewFile, false},
}};

}  // namespace

const tReportDescriptor& GetReportDescriptor(ReportId report) {
    return kReports.at(static_cast<std::size_t>(report));
}

// Meant for reports that are `IsPrintable`: a chart's empty short name would give just ".RQT".
std::filesystem::path GetReportTemplatePath(const tReportDescriptor& report) {
    return ProgramFile(report.TemplateName());
}

// Only the first day is required. A missing last day passes, even for a report that uses one, and
// `NeedsEndDate` merely picks the wording of the message.
bool CheckReportDates(const tSelectionData& selection) {
    const tReportDescriptor& report = GetReportDescriptor(selection.report);
    if (!report.NeedsStartDate() || !selection.from.IsEmpty()) return true;
    ShowMessage(kNoTitle, report.NeedsEndDate() ? Msg::ReportNeedsDays : Msg::ReportNeedsDay);
    return false;
}

}  // namespace hv
