#pragma once

#include "reports/generator/report.h"

namespace hv {

/// A row for each person who works in the week, with a column for each day.
class TRepWeeklyOverview : public TReport {
public:
    TRepWeeklyOverview() : TReport(ReportId::WeeklyOverview) {}

private:
    int SelectRecords() override;
    MessageResult Generate(TReportTemplate& source) override;
    std::string FieldValue(Field field) override;
};

}  // namespace hv
