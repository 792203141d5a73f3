#pragma once

#include <vector>

#include "reports/generator/report.h"

namespace hv {

/// A line for each person, with their days of attendance or time away under each of the first ten codes.
class TRepHistorySummary : public TReport {
protected:
    explicit TRepHistorySummary(ReportId report);

private:
    struct tSummaryColumn {
        tLabelData code;
        int position = 0;  ///< Of its centre, in twips.
        int personHalfDays = 0;
        int totalHalfDays = 0;
    };

    MessageResult Generate(TReportTemplate& source) override;
    std::string FieldValue(Field field) override;

    /// What a keyword has for one column.
    std::string ColumnValue(Field field, const tSummaryColumn& column, bool inTopRow) const;

    std::vector<tSummaryColumn> columns_;
};

class TRepAttendanceSummary : public TRepHistorySummary {
public:
    TRepAttendanceSummary() : TRepHistorySummary(ReportId::AttendanceSummary) {}
};

class TRepVacationSummary : public TRepHistorySummary {
public:
    TRepVacationSummary() : TRepHistorySummary(ReportId::TimeAwaySummary) {}
};

}  // namespace hv
