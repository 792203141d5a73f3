/*
 * Reduces a selection of rows to person ids and follows notes about hours for one weekday.
 */
#include "commands/pers_hrs_sched_cmd.h"

namespace hv {

TPersHrsSchedCmd::TPersHrsSchedCmd()
    : TPersHrsCmd(nullptr, NOTE_PERSHRS_SCHED_SELECTED, NOTE_PERSHRS_SCHED_DESELECTED) {
    AddKind(EDK_PERSHRS_SCHED);
    SetWeekdays(0, 0);
}

std::vector<PersonId> TPersHrsSchedCmd::SelectedPersonIds() const {
    std::vector<PersonId> ids;
    for (const tPersHrsData& row : Selection()) {
        // The rows of one person stand together.
        if (ids.empty() || ids.back() != row.personId) ids.push_back(row.personId);
    }
    return ids;
}

void TPersHrsSchedCmd::Notify(const ChangeNote& note) {
    if (note.Code() != NOTE_HOURS_SAVED && note.Code() != NOTE_HOURS_REMOVED) return;
    for (const tPersHrsData& row : note.As<TPersHrsList>()) {
        // A blank person's row ends the handling of the whole note, not just of that row.
        if (row.personId == kBlankPerson) return;
        // A saved row that has left the filter is dropped just like a removed one.
        if (note.Code() == NOTE_HOURS_REMOVED || !Filter().MatchesPersHrs(row)) {
            DropRecord(row.id);
        } else if (row.OwningDay() == FirstWeekday() || Records().FindHours(row.id)) {
            PutRecord(row);
        }
    }
}

}  // namespace hv
