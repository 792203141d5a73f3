#pragma once

#include "commands/shift_validator.h"
#include "core/lists/shift_list.h"
#include "core/services/broadcast.h"

namespace hv {

/// Whether the disk has room for that many shifts and their weekly hours. If not, the user is told.
bool HasRoomForShifts(int count);

/// Writes a change list and the weekly hours that follow from it as one batch, and announces the shifts, the
/// changed person-weeks and the changed totals. A shift that is no longer stored as the list knows it is left
/// out, and the user is told.
///
/// Returns the change list that takes it all back, which is empty if nothing was written.
TShiftList WriteShifts(const TShiftList& changes, const ShiftMoves& moves, NoteMode noteMode);

}  // namespace hv
