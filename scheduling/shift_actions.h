#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/services/command_id.h"
#include "core/services/selection_data.h"
#include "ui/kit_types.h"

// What the windows that edit shifts do alike.
namespace hv {

class ChangeNote;
class THVMenu;
class TShiftEditCmd;

/// Lists the schedule types under Change Schedule Type, and enables that item, Change Person and Lock if the
/// command has a selection.
void UpdateShiftItems(THVMenu& menu, const TShiftEditCmd& command);

/// Carries out one of those items on the selection; false for any other.
bool RunShiftItem(TShiftEditCmd& command, CommandId item, const Payload& data);

/// Grays the items that only the Scheduler itself has, and the People pull-down.
void DisableViewItems(THVMenu& menu);

/// Queues the lock or unlock of the selection, which moves no breaks.
void LockSelection(TShiftEditCmd& command);

/// The person of the selected shift, if there is exactly one.
std::optional<PersonId> OnlySelectedPerson(const TShiftEditCmd& command);

/// Makes these people, who may repeat, the list "Selected People". `kNoList` if that failed; the user has
/// been told.
ListId StoreSelectedPeople(std::span<const PersonId> people);

/// Whether a note tells that stored shifts or their hours changed with no `NOTE_SHIFTS_CHANGED` about it.
bool ReplacesStoredShifts(const ChangeNote& note);

/// Opens the Scheduler or brings it to the front, on a day and with a filter. A note that is queued after
/// this finds it there. False if memory is short: the user has been told, and nothing moved.
bool OpenSchedulerOn(const TFilter& filter, int day);

/// Opens the Add Shift window, and first the Scheduler if need be.
void OpenAddShift();

/// Opens the report window on the week of a day.
void OpenWeekReport(const TFilter& filter, int day, ReportId report);

/// Which work group a People window that opens on a person shows: the person's in place of another that
/// it remembers, or also in place of all groups.
enum class PersonGroup : std::uint8_t { InPlaceOfAnother, Always };

/// Opens the People window or brings it to the front, on that person if there is one. A window that is open
/// keeps showing all groups if it does.
void OpenPeopleWindowOn(std::optional<PersonId> person, PersonGroup group);

}  // namespace hv
