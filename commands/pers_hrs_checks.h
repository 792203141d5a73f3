#pragma once

#include "core/db/filter.h"
#include "core/lists/pers_hrs_list.h"
#include "core/services/prompts.h"

// The questions about a typical week that is about to be stored. Each answers `MBR_PROCEED` if there is
// nothing to ask. `owner` names the person and the schedule type; the alternative is to go back to editing.
namespace hv {

/// No typical shift may run into the next one, nor the last one of the week into the first. The user cannot
/// overrule this.
MessageResult CheckHoursWeek(const TPersHrsList& week, Alternative alternative);

/// A weekday's paid hours against the daily maximum and, unless it has none, the daily minimum.
MessageResult CheckDayRecord(const TFilter& owner, const TPersHrsList& week, int weekday,
                             Alternative alternative);

MessageResult CheckWeekLimit(const TFilter& owner, const TPersHrsList& week, Alternative alternative);

}  // namespace hv
