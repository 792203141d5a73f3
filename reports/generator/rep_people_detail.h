#pragma once

#include "core/lists/pers_hrs_list.h"
#include "reports/generator/report.h"

namespace hv {

/// A block for each person: their address and dates, and their typical week with its totals.
class TRepPeopleDetail : public TReport {
public:
    TRepPeopleDetail() : TReport(ReportId::PeopleDetail) {}

private:
    MessageResult Generate(TReportTemplate& source) override;
    std::string FieldValue(Field field) override;

    TPersHrsList week_;
};

}  // namespace hv
