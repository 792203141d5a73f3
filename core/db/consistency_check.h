#pragma once

#include <cstdint>
#include <map>

#include "core/db/tables/table_definition.h"

namespace hv {

enum class CheckResult : std::uint8_t {
    NoFault,
    Repaired,    ///< Every fault that was found.
    FaultsLeft,  ///< Also when the check was stopped, could not run or could not read everything.
};

/// The answer that repairs a fault and, without asking, every later one of the same step. The other answers
/// are `MBR_PROCEED` (repair it), `MBR_CANCEL` (leave it) and `MBR_STOP_ALL` (end the check).
inline constexpr int kRepairAllOfStep = 20;

/// Looks for records that name something that does not exist, or that contradict each other, and offers to
/// repair each. After repairs it reloads the store and announces `NOTE_RELOAD_ALL`.
CheckResult CheckDatabase();

struct tCheckReport {
    CheckResult result = CheckResult::NoFault;
    std::int64_t deleted = 0;  ///< The records that repairs deleted; not the weekly hours, counted anew.
    std::map<TableKind, std::int64_t> deletedIn;  ///< The same for each table that lost any.
};

/// The same, and counts what the repairs deleted.
tCheckReport CheckDatabaseAndCount();

/// Computes the weekly hours anew from the shifts, under a progress box. It announces nothing: the windows
/// show the new totals after a `NOTE_RELOAD_ALL`.
void RecalcHourlyTotals();

}  // namespace hv
