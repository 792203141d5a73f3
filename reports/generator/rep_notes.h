#pragma once

#include "reports/generator/report.h"

namespace hv {

/// Each person's notes. The layout never wraps a line, so this report does.
class TRepNotes : public TReport {
public:
    TRepNotes() : TReport(ReportId::Notes) {}

private:
    MessageResult Generate(TReportTemplate& source) override;
    std::string FieldValue(Field field) override;

    std::string note_;
};

}  // namespace hv
