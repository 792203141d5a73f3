#pragma once

#include "core/lists/shift_list.h"

namespace hv {

/// What a run of the break placement is for, and the time that it looks at.
struct tAutoBreakScope {
    TDateTime start;
    TDateTime end;

    /// Run by the AutoSchedule Breaks command, not by a change of shifts. Each has its mode in the
    /// preferences.
    bool byCommand = false;

    /// The other shifts do not widen the time, so that their breaks outside it stay.
    bool othersFixed = false;
};

/// Puts each break that is to be placed on the five-minute step, within the times that its rule allows, where
/// the fewest other breaks lie, and clears the breaks that a shift is too short for. Locked breaks stay.
///
/// `targets` is a change list and `others` are the stored shifts of that time. Changed breaks are written
/// into the targets and marked in their parts; another shift whose breaks change joins the targets with the
/// action `AutoBreaks`. Returns the number of breaks placed or cleared.
int AutoScheduleBreaks(TShiftList& targets, const TShiftList& others, const tAutoBreakScope& scope);

}  // namespace hv
