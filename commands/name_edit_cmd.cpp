/*
 * Keeps a person's name record and typical week in step. A changed work group or schedule type is
 * passed on to `hours_`, both when it is made and when it is undone, while other changes stay
 * within the name record. A new person is stored by `AddPerson`, which joins name, information and
 * typical week in one batch.
 */
#include "commands/name_edit_cmd.h"

#include "core/db/store.h"
#include "core/db/tables/name_table.h"

namespace hv {
namespace {

bool AffectsTypicalWeek(const tNameData& before, const tNameData& after) {
    return (before.Compare(after) & (tNameData::kGroup | tNameData::kScheduleType)) != 0;
}

void RequireGroup(CodeId group) {
    if (!GroupExists(group, /*strict=*/true)) InternalError();
}

}  // namespace

TNameEditCmd::TNameEditCmd(TEditMenu* owner) : TPersonRecordCmd(owner), hours_(owner) {
    AddKind(EDK_NAME);
}

void TNameEditCmd::LoadHours() {
    hours_.SetPersonId(Person());
    hours_.SetWorkGroup(Current().group);
    hours_.SetScheduleType(Current().scheduleType);
    hours_.Load();
}

void TNameEditCmd::SetWorkGroup(CodeId group) {
    RequireGroup(group);
    tNameData name = Current();
    name.group = group;
    SetCurrent(name);
}

bool TNameEditCmd::HasRoomForPerson() const {
    return TDName().CheckSpaceForRecord();
}

EditResult TNameEditCmd::AddPerson(TInfoEditCmd& info) {
    if (!HasRoomForPerson()) return EditResult::NothingDone;
    info.SetNoteMode(GetNoteMode());
    hours_.SetNoteMode(GetNoteMode());
    const EditResult result = RunBatch([&] {
        // The current record is kept before it is replaced, so that a failed batch leaves the
        // blank person as it was.
        KeepForRollback();
        SetCurrent(Edited());
        // The name must come first: `Person()` is read again afterwards and then gives the new id,
        // under which the other two parts are stored.
        return DoAdd() == EditResult::Done && info.AddFor(Person()) == EditResult::Done &&
               hours_.AddAll(Current()) == EditResult::Done;
    });
    // What was done to the blank person must not be undone on the stored one.
    if (result == EditResult::Done) ResetLastEditCmd();
    return result;
}

EditResult TNameEditCmd::DoAdd() {
    RequireGroup(Current().group);
    return TPersonRecordCmd::DoAdd();
}

bool TNameEditCmd::ChangeDependents(const tNameData& before, const tNameData& after) {
    hours_.SetNoteMode(GetNoteMode());
    return !AffectsTypicalWeek(before, after) || hours_.ChangeCodes(before, after) == EditResult::Done;
}

bool TNameEditCmd::UndoDependents(const tNameData& before, const tNameData& after) {
    hours_.SetNoteMode(GetNoteMode());
    return !AffectsTypicalWeek(before, after) || hours_.UndoChangeCodes(after) == EditResult::Done;
}

void TNameEditCmd::UpdateUndoItem() {
    TPersonRecordCmd::UpdateUndoItem();
    // A blank person with a last name already typed gets no undo item.
    if (Edited().personId == kBlankPerson && !Edited().lastName.IsEmpty()) ShowUndoItem(std::nullopt);
}

}  // namespace hv
