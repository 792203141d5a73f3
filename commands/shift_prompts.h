#pragma once

#include "core/db/pers_hrs_data.h"
#include "core/lists/shift_list.h"

// The questions about the times of one shift. Unless the answer is MBR_PROCEED, the shift stays as it was.
namespace hv {

/// Shows the first two of the shifts that `shift` overlaps and lets the user give it other times, until they
/// are valid. The breaks move with the start; those that the shift has become too short for are cleared.
MessageResult AskShiftOverlap(tShiftData& shift, const TShiftList& overlapping);

/// Asks for the start and end of a new shift on the day of its start, until they are valid. It has no breaks.
MessageResult AskShiftTimes(tShiftData& shift);

/// Warns that the shift lies outside the hours in which `row` says that the person is available.
MessageResult ShowShiftConflict(const tShiftData& shift, const tPersHrsData& row);

}  // namespace hv
