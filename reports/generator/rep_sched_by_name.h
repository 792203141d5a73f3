#pragma once

#include "reports/generator/rep_schedules.h"

namespace hv {

/// The shifts of each person who has any.
class TRepSchedByName : public TRepSchedules {
public:
    TRepSchedByName() : TRepSchedules(ReportId::SchedulesByName) {}

private:
    int SelectRecords() override;
    MessageResult Generate(TReportTemplate& source) override;
};

}  // namespace hv
