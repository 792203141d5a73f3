#pragma once

#include "commands/pers_hrs_edit_cmd.h"
#include "commands/person_edit_cmd.h"

namespace hv {

/// Edits a person's name and codes, and carries a new work group or schedule type into their typical week.
class TNameEditCmd : public TPersonRecordCmd<tNameData> {
public:
    explicit TNameEditCmd(TEditMenu* owner = nullptr);

    /// The person's typical week. Its owner passes it the change notes too.
    TPersHrsEditCmd& Hours() { return hours_; }
    const TPersHrsEditCmd& Hours() const { return hours_; }

    /// Loads `Hours()` for the person, work group and schedule type of the current record.
    void LoadHours();

    /// For a new person: starts afresh from the current record with this group, which must exist.
    void SetWorkGroup(CodeId group);

    /// Whether the disk has room for one more person; if not, the user is told.
    bool HasRoomForPerson() const;

    /// Stores the blank person for the first time, all or nothing: the edited name, the edited record of
    /// `info` and the typical week. All three then have the new id. This cannot be undone.
    EditResult AddPerson(TInfoEditCmd& info);

    EditResult DoAdd() override;
    void UpdateUndoItem() override;

private:
    bool ChangeDependents(const tNameData& before, const tNameData& after) override;
    bool UndoDependents(const tNameData& before, const tNameData& after) override;

    TPersHrsEditCmd hours_;
};

}  // namespace hv
