/*
 * Deletes a person by driving the edit commands of each kind of record. `Load` gives every part
 * the person's id or records, and `DoDelete` then runs the parts in one batch, where the first
 * failure ends the chain and undoes what went before. The name goes last, after everything that
 * refers to the person.
 */
#include "commands/people_cmd.h"

#include "core/db/store.h"
#include "core/db/tables/shift_table.h"
#include "core/services/memory_guard.h"

namespace hv {
namespace {

bool IsDone(EditResult result) {
    return result == EditResult::Done;
}

bool DeleteHistory(THistoryEditCmd& history) {
    history.SelectAll(SelectMode::Silent);
    // A person without history counts as a success; otherwise the deletion would fail for them.
    return !history.HasSelection() || IsDone(history.DoDelete());
}

}  // namespace

TPeopleCmd::TPeopleCmd(PersonId personId) : TPersonEditCmd(nullptr), personId_(personId) {
    AddKind(EDK_PEOPLE);
    timeAway_.SetKind(HistoryKind::TimeAway);
    for (TEditCmd* part : std::initializer_list<TEditCmd*>{&name_, &name_.Hours(), &info_, &shifts_,
                                                           &attendance_, &timeAway_, &notes_, &peopleList_}) {
        part->SetNoteMode(NoteMode::Immediate);
    }
}

bool TPeopleCmd::Load() {
    constexpr int kPersonKb = 120;
    if (!CheckFreeMemory(kPersonKb)) return false;
    name_.SetPersonId(personId_);
    name_.Load();
    info_.SetPersonId(personId_);
    info_.Load();
    // By the person alone, so that a row with a stray group or type goes too.
    name_.Hours().SetPersonId(personId_);
    name_.Hours().Load();
    if (!SelectShifts()) return false;
    for (THistoryEditCmd* history : {&attendance_, &timeAway_}) {
        history->SetPersonId(personId_);
        history->Load();
    }
    notes_.SetPersonId(personId_);
    notes_.Load();
    return true;
}

bool TPeopleCmd::SelectShifts() {
    shifts_.DeselectAll(SelectMode::Silent);
    try {
        const TOpen<TDShift> table;
        for (const tShiftData& shift : table.With(ShiftKey::PersonStart, {personId_})) {
            shifts_.Select(shift, kAllParts, SelectMode::Silent);
        }
    } catch (const THVError& error) {
        ReportError(error);
        return false;
    }
    constexpr int kOtherKb = 90;
    // Asks for twice the size of the selection plus a fixed reserve: 512,000 bytes of shifts give
    // 1000 + 90 = 1090 KB.
    return CheckFreeMemory(shifts_.Selection().MemoryUsed() * 2 / 1024 + kOtherKb);
}

EditResult TPeopleCmd::DoDelete() {
    // Nothing is stored for the blank person, so no batch is needed and the other parts are left
    // alone.
    if (personId_ == kBlankPerson) {
        name_.DoDelete();
        return EditResult::NothingDone;
    }
    const EditResult result = RunBatch([&] {
        return DeleteShifts() && DeleteHistory(attendance_) && DeleteHistory(timeAway_) &&
               IsDone(notes_.DeleteNotes()) && DeleteTypicalWeek() && LeavePeopleLists() &&
               IsDone(info_.DoDelete()) && IsDone(name_.DoDelete());
    });
    if (IsDone(result)) ResetLastEditCmd();
    return result;
}

bool TPeopleCmd::DeleteShifts() {
    shifts_.SetCode(CMD_DELETE);
    shifts_.SetCheckFlags(0);
    if (shifts_.HasSelection() && !IsDone(shifts_.DoDelete())) return false;
    // A shift that changed since it was loaded has been skipped, and must not outlive its person.
    RequireWritten(TOpen<TDShift>().Has(ShiftKey::PersonStart, {personId_}) ? TBL_CONFLICT : TBL_OK);
    return true;
}

bool TPeopleCmd::DeleteTypicalWeek() {
    TPersHrsEditCmd& hours = name_.Hours();
    hours.SelectAll(SelectMode::Silent);
    return hours.Records().IsEmpty() || IsDone(hours.DoDelete());
}

bool TPeopleCmd::LeavePeopleLists() {
    // The store stays as it is until the whole deletion has been committed.
    for (const tPeopleListData& list : Store().peopleLists) {
        // Lists without the person are not rewritten.
        if (!list.members.Contains(personId_)) continue;
        peopleList_.Load(list.listId);
        peopleList_.List().members.Remove(personId_);
        // A list made for this one person has no use without them and is deleted whole; other
        // lists only lose the member.
        const bool isTheirs = list.HasFlag(tListInfoData::kOnePerson);
        if (!IsDone(isTheirs ? peopleList_.DoDelete() : peopleList_.DoChange())) return false;
    }
    return true;
}

}  // namespace hv
