#pragma once

#include "commands/edit_cmd.h"
#include "core/db/records.h"

namespace hv {

/// The base of the commands that edit or delete a person.
class TPersonEditCmd : public TEditCmd {
public:
    explicit TPersonEditCmd(TEditMenu* owner);

    /// A person is never cut or copied, and one who was added cannot be taken back.
    void UpdateMenus() override;
    bool HasSelection() const override { return true; }
};

/// Edits a record of which each person has one: `tNameData` or `tPersInfoData`. For the blank person no table
/// is touched, but the notes are sent all the same.
template <typename Record>
class TPersonRecordCmd : public TPersonEditCmd {
public:
    PersonId Person() const { return current_.personId; }
    void SetPersonId(PersonId personId);

    /// Reads the person's record, or makes an empty one for the blank person. Nothing can be undone.
    void Load();

    /// The record as last loaded or announced. `DoAdd` and `DoDelete` work on it.
    const Record& Current() const { return current_; }

    /// Starts afresh from this record, as if it had been loaded.
    void SetCurrent(const Record& record);

    /// What the user edits and `DoChange` stores. A change that fails puts it back to `Current()`.
    Record& Edited() { return edited_; }
    const Record& Edited() const { return edited_; }
    bool IsChanged() const { return current_.Compare(edited_) != 0; }

    EditResult DoAdd() override;
    EditResult UndoAdd() override { return DoDelete(); }
    EditResult DoChange() override;
    EditResult UndoChange() override;
    EditResult DoDelete() override;

    /// A name record comes back under the next free id.
    EditResult UndoDelete() override;

    /// The person's saved note makes its record the current and the edited one. To learn which fields it
    /// changes, compare it with `Current()` before passing it on.
    void Notify(const ChangeNote& note) override;

protected:
    explicit TPersonRecordCmd(TEditMenu* owner);

    /// Writes what follows from a change or its undo, in the same batch. False takes everything back.
    virtual bool ChangeDependents(const Record& /*before*/, const Record& /*after*/) { return true; }
    virtual bool UndoDependents(const Record& /*before*/, const Record& /*after*/) { return true; }

    /// Has the three records put back if the running batch is rolled back.
    void KeepForRollback() { RestoreOnRollback(current_, edited_, previous_); }

private:
    bool Rewrite(Record& record) const;

    Record current_;
    Record edited_;
    Record previous_;  ///< Before the last change.
};

/// Edits a person's address and dates.
class TInfoEditCmd : public TPersonRecordCmd<tPersInfoData> {
public:
    explicit TInfoEditCmd(TEditMenu* owner = nullptr) : TPersonRecordCmd(owner) { AddKind(EDK_INFO); }

    /// Adds the edited record as that of a person who has just been given an id.
    EditResult AddFor(PersonId personId);
};

}  // namespace hv
