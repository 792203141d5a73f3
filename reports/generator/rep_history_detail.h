#pragma once

#include "core/lists/history_run_list.h"
#include "reports/generator/report.h"

namespace hv {

/// Runs of attendance or time away. Those of one person that follow each other make a group.
class TRepHistoryDetail : public TReport {
protected:
    TRepHistoryDetail(ReportId report, RunOrder order) : TReport(report) { runs_.SetOrder(order); }

private:
    int SelectRecords() override;
    MessageResult Generate(TReportTemplate& source) override;
    std::string FieldValue(Field field) override;

    /// A whole line, for a person with several runs.
    std::string NameTotal() const;

    THistoryRunList runs_;
    THistoryRun run_;
    int groupRuns_ = 0;
    int groupHalfDays_ = 0;
    int totalHalfDays_ = 0;
};

class TRepAttendanceDetail : public TRepHistoryDetail {
public:
    TRepAttendanceDetail() : TRepHistoryDetail(ReportId::AttendanceDetail, RunOrder::ByName) {}
};

class TRepVacationName : public TRepHistoryDetail {
public:
    TRepVacationName() : TRepHistoryDetail(ReportId::TimeAwayByName, RunOrder::ByName) {}
};

class TRepVacationDate : public TRepHistoryDetail {
public:
    TRepVacationDate() : TRepHistoryDetail(ReportId::TimeAwayByDate, RunOrder::ByDay) {}
};

}  // namespace hv
