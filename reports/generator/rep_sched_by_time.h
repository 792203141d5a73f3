#pragma once

#include "reports/generator/rep_schedules.h"

namespace hv {

/// The shifts of each day that has any, in the order of their starts.
class TRepSchedByTime : public TRepSchedules {
public:
    TRepSchedByTime() : TRepSchedules(ReportId::SchedulesByTime) {}

private:
    int SelectRecords() override;
    MessageResult Generate(TReportTemplate& source) override;
    std::string FieldValue(Field field) override;

    TDateTime day_;
    bool firstLine_ = true;
};

}  // namespace hv
