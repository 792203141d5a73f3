/*
 * Edits one list of people, which is stored as an info record plus one membership row per person.
 * `list_` is the version being edited and `saved_` the one that Undo writes back. Adding and
 * rewriting both pass through `FinishSaving`, which writes the members, updates `list_` and
 * announces the result, all within the caller's batch.
 */
#include "commands/people_list_cmd.h"

#include <algorithm>

#include "core/db/store.h"
#include "core/db/tables/people_list_tables.h"

namespace hv {
namespace {

tListMemberData Membership(ListId listId, PersonId personId) {
    tListMemberData member;
    member.listId = listId;
    member.personId = personId;
    return member;
}

/// Brings the stored memberships of a list in line with `members`.
void WriteMembers(ListId listId, const TPeopleList& members) {
    // Only the differences are written: with 1, 2, 3 stored and 2, 3, 4 wanted, 1 is deleted, 4 is
    // added, and the rows of 2 and 3 stay untouched.
    TOpen<TDPeopleList> table;
    TPeopleList stored;
    for (const tListMemberData& member : table.With(MemberKey::ListPerson, {listId})) {
        if (members.Contains(member.personId)) {
            stored.Add(member.personId);
        } else {
            RequireWritten(table.Delete(member));
        }
    }
    for (const PersonId personId : members) {
        if (!stored.Contains(personId)) RequireWritten(table.Add(Membership(listId, personId)));
    }
}

/// The next one in name order, going round; `kNoList` if there is no other.
ListId ListAfter(ListId listId) {
    const TPeopleListList& lists = Store().peopleLists;
    auto next = std::ranges::find(lists, listId, &tPeopleListData::listId);
    if (next == lists.end() || lists.Count() == 1) return kNoList;
    // Of the lists A, B and C, B follows A, and A follows C.
    if (++next == lists.end()) next = lists.begin();
    return next->listId;
}

}  // namespace

void DeleteStoredList(const tListInfoData& list) {
    RequireWritten(TOpen<TDPeopleListInfo>().Delete(list));
    // With no members wanted, every stored membership of the list is deleted.
    WriteMembers(list.listId, {});
}

TPeopleListCmd::TPeopleListCmd(TEditMenu* owner) : TEditCmd(owner) {
    AddKind(EDK_PEOPLELIST);
}

void TPeopleListCmd::Load(ListId listId) {
    ForgetUndo();
    SetCode(CMD_UNDO);
    if (const tPeopleListData* stored = Store().FindPeopleList(listId)) {
        list_ = *stored;
        return;
    }
    // An id that the store does not know gives an empty one-person list under that id, ready to be
    // filled.
    list_ = {};
    list_.listId = listId;
    list_.flags = tListInfoData::kOnePerson;
}

void TPeopleListCmd::Select(ListId listId, SelectMode mode) {
    Load(listId);
    if (mode == SelectMode::Announce)
        AnnounceWhenCommitted(ChangeNote(NOTE_LIST_SELECTED, list_), NoteMode::Queued);
}

bool TPeopleListCmd::IsInfoChanged() const {
    const tPeopleListData* stored = Store().FindPeopleList(CurrentId());
    return !stored || stored->Info() != list_.Info();
}

bool TPeopleListCmd::IsMembersChanged() const {
    const TPeopleList* stored = Store().PeopleListMembers(CurrentId());
    if (!stored) return !list_.members.IsEmpty();
    // Order does not matter: 1, 2 equals 2, 1. Equal counts alone are not enough, as 1, 2 and 1, 3
    // show.
    return stored->Count() != list_.members.Count() ||
           !std::ranges::all_of(list_.members, [&](PersonId id) { return stored->Contains(id); });
}

EditResult TPeopleListCmd::DoDelete() {
    return RunBatch([&] {
        // Chosen before the removal, because `ListAfter` has to find the current list to know its
        // neighbour.
        const ListId next = ListAfter(CurrentId());
        if (RemoveList(CurrentId()) != EditResult::Done) return false;
        RestoreOnRollback(list_);
        Select(next, SelectMode::Announce);
        return true;
    });
}

EditResult TPeopleListCmd::UndoChange() {
    if (const tPeopleListData* stored = Store().FindPeopleList(saved_.listId)) {
        // The list has been written since `saved_` was kept, so the counter must come from the
        // stored record for the rewrite to match it.
        saved_.changeCounter = stored->changeCounter;
    }
    return RewriteList(saved_);
}

EditResult TPeopleListCmd::AddList(const tPeopleListData& list) {
    return RunBatch([&] {
        TOpen<TDPeopleListInfo> table;
        RequireWritten(table.Add(list));
        FinishSaving(table.record, list.members);
        saved_ = list_;
        return true;
    });
}

EditResult TPeopleListCmd::RewriteList(const tPeopleListData& list) {
    const tPeopleListData* stored = Store().FindPeopleList(list.listId);
    if (!stored) return EditResult::NothingDone;
    return RunBatch([&] {
        TOpen<TDPeopleListInfo> table;
        RequireWritten(table.Rewrite(list));
        FinishSaving(table.record, list.members);
        // Must stay last: `list` may be `saved_` itself when called from `UndoChange`, and its
        // members are needed until here. Keeping the replaced version lets a second undo bring the
        // change back.
        saved_ = *stored;
        return true;
    });
}

void TPeopleListCmd::FinishSaving(const tListInfoData& written, const TPeopleList& members) {
    WriteMembers(written.listId, members);
    // Registered before `list_` changes here and `saved_` in the callers, so that a rollback
    // restores both.
    RestoreOnRollback(list_, saved_);
    list_ = tPeopleListData{written, members};
    Announce(NOTE_LIST_SAVED, list_);
}

EditResult TPeopleListCmd::RemoveList(ListId listId) {
    const tPeopleListData* stored = Store().FindPeopleList(listId);
    if (!stored) return EditResult::NothingDone;
    return RunBatch([&] {
        DeleteStoredList(*stored);
        RestoreOnRollback(saved_);
        // Keeps the removed list, members included, after it has left the database.
        saved_ = *stored;
        Announce(NOTE_LIST_REMOVED, saved_);
        return true;
    });
}

void TPeopleListCmd::UpdateMenus() {
    TEditCmd::UpdateMenus();
    DisableMenuItems({CMD_CUT, CMD_PASTE, CMD_COPY, CMD_DELETE, CMD_SELECT_ALL});
}

}  // namespace hv
