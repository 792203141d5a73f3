#pragma once

#include "core/services/date_time.h"

namespace hv {

/// Fills the open, new database with a small bakery and six weeks of its shifts around `today`, which must
/// not lie in the future. It runs the program's own edit commands, and it is a fatal error if one refuses.
/// `Config()` gets the company's name and opens the Scheduler first; the caller saves it.
void MakeSampleDataAround(DayNumber today);

/// The same around the present day. It serves as a test's seed: `Driver app(MakeSampleData)`.
void MakeSampleData();

}  // namespace hv
