#pragma once

#include "reports/generator/report.h"
#include "reports/report_records.h"

namespace hv {

/// A record for each person, in the order of one of their dates.
class TRepDateList : public TReport {
protected:
    using Sort = void (*)(std::vector<tPersInfoData>&);

    TRepDateList(ReportId report, Sort sort) : TReport(report), sort_(sort) {}

private:
    MessageResult Generate(TReportTemplate& source) override;

    Sort sort_;
};

class TRepBirthdayList : public TRepDateList {
public:
    TRepBirthdayList() : TRepDateList(ReportId::BirthdayList, SortByBirthday) {}
};

class TRepSeniorityList : public TRepDateList {
public:
    TRepSeniorityList() : TRepDateList(ReportId::SeniorityList, SortByHireDate) {}
};

}  // namespace hv
