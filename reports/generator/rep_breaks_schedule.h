#pragma once

#include "reports/generator/report.h"
#include "reports/report_records.h"

namespace hv {

/// The breaks of one day, in the order of their times.
class TRepBreaksSchedule : public TReport {
public:
    TRepBreaksSchedule() : TReport(ReportId::BreaksSchedule) {}

private:
    int SelectRecords() override;
    MessageResult Generate(TReportTemplate& source) override;
    std::string FieldValue(Field field) override;

    std::vector<tBreakEntry> breaks_;
    int breakNumber_ = 0;
};

}  // namespace hv
