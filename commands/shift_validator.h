#pragma once

#include <functional>
#include <unordered_map>

#include "core/lists/shift_list.h"

namespace hv {

/// What a change of shifts is checked for. That the breaks lie in the shift and apart is always checked.
enum ShiftCheck : unsigned {
    kCheckTimeAway = 0x1,
    kCheckAvailability = 0x2,
    kCheckBreakRules = 0x8,
    kCheckMinLength = 0x10,
    kCheckOverlaps = 0x40,
    kCheckWeekLimits = 0x300,
    kAllShiftChecks = 0xFFFF,

    /// Holds the days of the changed shifts against the limits even if their minutes stay the same.
    kRecheckChangedDays = 0x10000,
};

/// A shift goes to another person as an addition and a deletion, which stand or fall together. This maps the
/// id of each to the id of the other.
using ShiftMoves = std::unordered_map<ShiftId, ShiftId>;

/// Gives the stored version of a shift that is being rewritten.
using StoredShifts = std::function<const tShiftData&(ShiftId)>;

/// Checks a change list person by person and asks the user about each fault. What they cancel is taken out
/// of the list, and they may give an overlapping shift other times. The list ends up empty if they stop all,
/// or if nothing is left but breaks that were placed along the way.
void ValidateChanges(TShiftList& changes, unsigned checks, const StoredShifts& stored,
                     const ShiftMoves& moves);

}  // namespace hv
