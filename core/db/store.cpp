/*
 * Keeps the lists that the windows share in step with the tables. Load fills them from the tables;
 * after that, change notes go through OnBroadcast, which replaces or removes single entries or
 * reads a list again, and for some changes empties the clipboard. The free functions at the end
 * reach the lists through the one store that Store makes on demand.
 */
#include "core/db/store.h"

#include <memory>

#include "core/db/note_data.h"
#include "core/db/tables/label_table.h"
#include "core/db/tables/limits_table.h"
#include "core/db/tables/name_table.h"
#include "core/db/tables/people_list_tables.h"
#include "core/services/messages.h"
#include "texts/database.h"
#include "texts/records.h"

namespace hv {
namespace {

std::unique_ptr<THVStore> programStore;

}  // namespace

void THVStore::Load() {
    LoadNames();
    for (const LabelKind kind : {LBL_SCHED, LBL_GROUP, LBL_TITLE, LBL_ATTCODE, LBL_VACCODE, LBL_LIMCODE})
        TDLabel(kind).LoadAll(LabelList(kind));
    TDLimits().LoadAll(limits);
    LoadPeopleLists();
}

void THVStore::LoadNames() {
    names.Clear();
    const TOpen<TDName> table;
    for (tNameData& name : table.All(NameKey::Name)) {
        name.MakeNick();
        names.Insert(name);
    }
}

void THVStore::LoadPeopleLists() {
    TDPeopleListInfo().LoadAll(peopleLists);
}

void THVStore::OnBroadcast(const ChangeNote& note) {
    switch (note.Code()) {
        case NOTE_PERSON_SAVED: return SavePerson(note.As<tNameData>());
        case NOTE_PERSON_REMOVED: return RemovePerson(note.As<tNameData>().personId);
        case NOTE_LIST_SAVED: return SavePeopleList(note.As<tPeopleListData>());
        case NOTE_LIST_REMOVED: peopleLists.RemoveList(note.As<tPeopleListData>().listId); return;
        case NOTE_LISTS_RELOAD: return LoadPeopleLists();
        case NOTE_CODE_SAVED: return SaveCode(note.As<tCodeNote>());
        case NOTE_CODE_REMOVED: return RemoveCode(note.As<tCodeNote>());
        // Removed limits go on to the clipboard test below, just like changed ones.
        case NOTE_LIMITS_REMOVED: limits.Remove(note.As<tLimitsNote>().limits.limitsCode); [[fallthrough]];
        case NOTE_LIMITS_CHANGED:
            if (note.As<tLimitsNote>().ChangedStoredData()) clipboard.Clear();
            return;
        case NOTE_RELOAD_ALL: Load(); return clipboard.Clear();
        default: return;
    }
}

// Taken by value, so that MakeNick works on a copy and not on the record in the note. Removing by
// id before inserting serves new and changed people alike, and a renamed person does not stay
// behind under the old name.
void THVStore::SavePerson(tNameData name) {
    if (name.personId == kBlankPerson) return;
    name.MakeNick();
    names.RemovePerson(name.personId);
    names.Insert(name);
}

void THVStore::RemovePerson(PersonId personId) {
    if (personId == kBlankPerson) return;
    names.RemovePerson(personId);
    // The lists in memory can still hold the person as a member, so they are read from their table
    // again.
    LoadPeopleLists();
    clipboard.Clear();
}

void THVStore::SavePeopleList(const tPeopleListData& list) {
    peopleLists.RemoveList(list.listId);
    peopleLists.Insert(list);
}

void THVStore::SaveCode(const tCodeNote& saved) {
    LabelList(saved.kind).RemoveCode(saved.label.code);
    LabelList(saved.kind).Insert(saved.label);
}

void THVStore::RemoveCode(const tCodeNote& removed) {
    LabelList(removed.kind).RemoveCode(removed.label.code);
    if (removed.kind == LBL_SCHED) clipboard.Clear();
}

std::string THVStore::CodeName(LabelKind kind, CodeId code) const {
    const tLabelData* label = LabelList(kind).FindCode(code);
    return label ? label->name.Str() : std::string();
}

const tNameData& THVStore::NameOf(PersonId personId) const {
    // The result is a reference, so the record for an unknown person has to outlive the call. A
    // found one belongs to the list, and SavePerson replaces it: do not keep the reference across
    // a change note.
    static constexpr tNameData kNobody;
    const tNameData* name = names.FindPerson(personId);
    return name ? *name : kNobody;
}

const tLimitsData& THVStore::LimitsOf(CodeId scheduleType) const {
    static constexpr tLimitsData kNoRules;
    const tLimitsData* rules = limits.FindLimits(scheduleType);
    return rules ? *rules : kNoRules;
}

CodeId THVStore::GroupOfPerson(PersonId personId) const {
    const TLabelList& groups = LabelList(LBL_GROUP);
    const tNameData* name = names.FindPerson(personId);
    // Only somebody without a name record gets the first group. A stored person whose group code
    // is not in the list ends in the internal error below.
    const tLabelData* group = name ? groups.FindCode(name->group) : groups.Front();
    if (group == nullptr) InternalError();
    return group->code;
}

const TPeopleList* THVStore::PeopleListMembers(ListId listId) const {
    const tPeopleListData* list = FindPeopleList(listId);
    // This points into the list's own entry, which SavePeopleList removes and inserts anew, so
    // fetch it again after a change.
    return list ? &list->members : nullptr;
}

THVStore& Store() {
    if (!programStore) programStore = std::make_unique<THVStore>();
    return *programStore;
}

// References got from Store are dead after this, and the next call of Store makes a new, empty
// one.
void FreeStore() {
    programStore.reset();
}

std::string CodeNameOrAll(LabelKind kind, CodeId code) {
    return code == kNoCode ? MessageText(Msg::AllSelected) : Store().CodeName(kind, code);
}

std::string CodeNameOrUnknown(LabelKind kind, CodeId code) {
    return Store().HasCode(kind, code) ? Store().CodeName(kind, code) : MessageText(Msg::Unknown);
}

std::string PersonOrListName(PersonId person) {
    if (person == kNoPerson) return MessageText(Msg::AllSelected);
    // List ids are negative and share the parameter with person ids: -3 is looked up as list -3. A
    // negative id without a list goes on to NameOf, as a person's id does.
    const tPeopleListData* list = person < 0 ? Store().FindPeopleList(person) : nullptr;
    return list ? list->name.Str() : Store().NameOf(person).FullName();
}

bool GroupExists(CodeId group, bool strict) {
    return Store().HasCode(LBL_GROUP, group) || (!strict && group == kNoCode);
}

}  // namespace hv
