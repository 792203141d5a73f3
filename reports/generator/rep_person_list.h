#pragma once

#include "reports/generator/report.h"

namespace hv {

/// A record for each person, in the order of the names, with their address and dates.
class TRepPersonList : public TReport {
protected:
    using TReport::TReport;

private:
    MessageResult Generate(TReportTemplate& source) override;
};

class TRepPhoneList : public TRepPersonList {
public:
    TRepPhoneList() : TRepPersonList(ReportId::PhoneList) {}
};

class TRepPeopleSummary : public TRepPersonList {
public:
    TRepPeopleSummary() : TRepPersonList(ReportId::PeopleSummary) {}
};

}  // namespace hv
