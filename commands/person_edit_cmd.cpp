/*
 * Stores a person's record by way of three copies: current, edited and previous. Each write runs
 * in a batch that can restore the copies, skips the table for the blank person where no id is to
 * be gained, and announces the outcome. A change does not set the current copy itself; Notify does
 * so when the saved note arrives. Traits supplies the table and note codes for each record type.
 */
#include "commands/person_edit_cmd.h"

#include "core/db/tables/name_table.h"

namespace hv {
namespace {

template <typename Record>
struct Traits;

template <>
struct Traits<tNameData> {
    using Table = TDName;
    static constexpr NoteCode kSaved = NOTE_PERSON_SAVED;
    static constexpr NoteCode kRemoved = NOTE_PERSON_REMOVED;
    // Sends DoAdd to the table even for the blank person, since the add is what gives the person
    // an id.
    static constexpr bool kAddingGivesId = true;
    static void Complete(tNameData& name) { name.MakeNick(); }
};

template <>
struct Traits<tPersInfoData> {
    using Table = TDPersInfo;
    static constexpr NoteCode kSaved = NOTE_INFO_SAVED;
    static constexpr NoteCode kRemoved = NOTE_INFO_REMOVED;
    static constexpr bool kAddingGivesId = false;
    static void Complete(tPersInfoData&) {}
};

template <typename Record>
using OpenTableOf = TOpen<typename Traits<Record>::Table>;

}  // namespace

TPersonEditCmd::TPersonEditCmd(TEditMenu* owner) : TEditCmd(owner) {
    AddKind(EDK_PERSON);
}

void TPersonEditCmd::UpdateMenus() {
    TEditCmd::UpdateMenus();
    DisableMenuItems({CMD_CUT, CMD_COPY, CMD_DELETE, CMD_SELECT_ALL});
    if (Code() == CMD_ADD) ShowUndoItem(std::nullopt);
}

template <typename Record>
TPersonRecordCmd<Record>::TPersonRecordCmd(TEditMenu* owner) : TPersonEditCmd(owner) {
    SetPersonId(kBlankPerson);
}

template <typename Record>
void TPersonRecordCmd<Record>::SetPersonId(PersonId personId) {
    // Only the id changes, and in all three copies, so that comparing, storing and undoing concern
    // the same person.
    current_.personId = edited_.personId = previous_.personId = personId;
}

template <typename Record>
void TPersonRecordCmd<Record>::Load() {
    Record empty;
    empty.personId = Person();
    SetCurrent(Person() == kBlankPerson ? empty : OpenTableOf<Record>().Get({Person()}).value_or(empty));
    ForgetUndo();
}

template <typename Record>
void TPersonRecordCmd<Record>::SetCurrent(const Record& record) {
    current_ = edited_ = previous_ = record;
}

template <typename Record>
EditResult TPersonRecordCmd<Record>::DoAdd() {
    return RunBatch([&] {
        Record added = current_;
        Traits<Record>::Complete(added);
        if (Person() != kBlankPerson || Traits<Record>::kAddingGivesId) {
            OpenTableOf<Record> table;
            if (!table.CheckSpace(1)) return false;
            RequireWritten(table.Add(added));
            // The table's record is taken back because it holds the id given by the add.
            added = table.record;
        }
        KeepForRollback();
        SetCurrent(added);
        Announce(Traits<Record>::kSaved, added);
        return true;
    });
}

template <typename Record>
EditResult TPersonRecordCmd<Record>::DoChange() {
    const EditResult result = RunBatch([&] {
        KeepForRollback();
        Traits<Record>::Complete(edited_);
        if (!Rewrite(edited_) || !ChangeDependents(current_, edited_)) return false;
        previous_ = current_;
        // The undo will write previous_ over the record just stored, so it needs that record's
        // counter, not the older one.
        previous_.changeCounter = edited_.changeCounter;
        Announce(Traits<Record>::kSaved, edited_);
        return true;
    });
    // A rollback restores edited_ with the user's input still in it; this assignment then discards
    // that input.
    if (result != EditResult::Done) edited_ = current_;
    return result;
}

template <typename Record>
EditResult TPersonRecordCmd<Record>::UndoChange() {
    return RunBatch([&] {
        KeepForRollback();
        if (!Rewrite(previous_) || !UndoDependents(current_, previous_)) return false;
        Announce(Traits<Record>::kSaved, previous_);
        return true;
    });
}

template <typename Record>
bool TPersonRecordCmd<Record>::Rewrite(Record& record) const {
    // The blank person counts as a success, so that dependents and notes still follow.
    if (record.personId == kBlankPerson) return true;
    OpenTableOf<Record> table;
    if (!table.CheckSpace(1)) return false;
    RequireWritten(table.Rewrite(record));
    // DoChange reads the new change counter from this copy.
    record = table.record;
    return true;
}

template <typename Record>
EditResult TPersonRecordCmd<Record>::DoDelete() {
    return RunBatch([&] {
        if (Person() != kBlankPerson) RequireWritten(OpenTableOf<Record>().Delete(current_));
        KeepForRollback();
        // Kept for UndoDelete, which adds the record again from here.
        previous_ = current_;
        Announce(Traits<Record>::kRemoved, previous_);
        return true;
    });
}

template <typename Record>
EditResult TPersonRecordCmd<Record>::UndoDelete() {
    if (Person() == kBlankPerson) {
        Announce(Traits<Record>::kSaved, previous_);
        return EditResult::Done;
    }
    current_ = previous_;
    return DoAdd();
}

template <typename Record>
void TPersonRecordCmd<Record>::Notify(const ChangeNote& note) {
    if (note.Code() == Traits<Record>::kSaved && note.As<Record>().personId == Person()) {
        current_ = edited_ = note.As<Record>();
    }
}

// The template bodies are in this source file, so other files can link only to the record types
// instantiated here.
template class TPersonRecordCmd<tNameData>;
template class TPersonRecordCmd<tPersInfoData>;

EditResult TInfoEditCmd::AddFor(PersonId personId) {
    return RunBatch([&] {
        KeepForRollback();
        // DoAdd stores the current record, so the edited one is made current first. The id must
        // follow, as SetCurrent would overwrite it.
        SetCurrent(Edited());
        SetPersonId(personId);
        return DoAdd() == EditResult::Done;
    });
}

}  // namespace hv
