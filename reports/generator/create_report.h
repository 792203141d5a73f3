#pragma once

#include <memory>

#include "reports/generator/report.h"

namespace hv {

/// A new report; null for the charts, which have no template. The configuration remembers it as the last
/// report of its kind.
std::unique_ptr<TReport> CreateReport(ReportId report);

}  // namespace hv
