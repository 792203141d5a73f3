#pragma once

#include <optional>

#include "core/services/ids.h"

// What the windows that edit shifts do alike.
namespace hv {

class THVMenu;
class TShiftEditCmd;

/// Lists the schedule types under Change Schedule Type, and enables that item, Change Person and Lock if the
/// command has a selection.
void UpdateShiftItems(THVMenu& menu, const TShiftEditCmd& command);

/// Lets the user choose a person, who gets the command's selected shifts.
void ChangePersonOfSelection(TShiftEditCmd& command);

/// Queues the lock or unlock of the selection, which moves no breaks.
void LockSelection(TShiftEditCmd& command);

/// The person of the selected shift, if there is exactly one.
std::optional<PersonId> OnlySelectedPerson(const TShiftEditCmd& command);

/// Opens the People window or brings it to the front, on that person if there is one.
void OpenPeopleWindowOn(std::optional<PersonId> person);

}  // namespace hv
