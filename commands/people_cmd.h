#pragma once

#include "commands/history_edit_cmd.h"
#include "commands/name_edit_cmd.h"
#include "commands/notes_edit_cmd.h"
#include "commands/people_list_cmd.h"
#include "commands/shift_edit_cmd.h"

namespace hv {

/// Deletes a person everywhere. It is made for one deletion: `Load`, then call `DoDelete` directly.
class TPeopleCmd : public TPersonEditCmd {
public:
    explicit TPeopleCmd(PersonId personId);

    /// Reads all that is stored about the person. False if memory is short or reading failed; the user has
    /// been told.
    [[nodiscard]] bool Load();

    /// Deletes the shifts, attendance, time away, notes, typical week, list memberships, personal information
    /// and name, all or nothing, and announces them at once in that order. Nothing can be undone afterwards.
    /// The blank person is only announced as removed, with the result `NothingDone`.
    EditResult DoDelete() override;

private:
    bool SelectShifts();
    bool DeleteShifts();
    bool DeleteTypicalWeek();
    bool LeavePeopleLists();

    PersonId personId_;
    TShiftEditCmd shifts_;
    TNameEditCmd name_;
    TInfoEditCmd info_;
    THistoryEditCmd attendance_;
    THistoryEditCmd timeAway_;
    TNotesEditCmd notes_;
    TPeopleListCmd peopleList_;
};

}  // namespace hv
