/*
 * Decides which people and records a filter selects. Set stores the parts and has BuildPeople look
 * up the selected people, but only where a list, a group or a title is involved; otherwise
 * MatchesPerson compares ids alone. The record tests check the codes in the record itself and
 * leave the person to MatchesPerson. OnBroadcast keeps parts and people in step with the store,
 * and its handlers read the store again, so the store must have changed first.
 */
#include "core/db/sched_filter.h"

#include <algorithm>

#include "core/db/note_data.h"
#include "core/db/store.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "texts/records.h"

namespace hv {
namespace {

/// Whether `code` is set and nobody in the store has it in that field.
bool NobodyHas(CodeId tNameData::*field, CodeId code) {
    // An open part is no reason for an empty selection, so kNoCode answers false before the names
    // are searched.
    return code != kNoCode &&
           std::ranges::none_of(Store().names, [&](const tNameData& name) { return name.*field == code; });
}

/// Why a people list, a group and a title select nobody.
std::string NobodyReason(const TFilter& filter) {
    const tPeopleListData* list = filter.IsPeopleList() ? Store().FindPeopleList(filter.person) : nullptr;
    const std::string group = Store().CodeName(LBL_GROUP, filter.group);
    const std::string title = Store().CodeName(LBL_TITLE, filter.title);

    const bool onlyList = filter.group == kNoCode && filter.title == kNoCode;
    // An empty list is reason enough whatever else is set. With neither group nor title, only the
    // list can have excluded everybody, even if it has members.
    if (list && (list->members.IsEmpty() || onlyList)) return MessageText(Msg::NobodyInList, list->name);
    if (NobodyHas(&tNameData::group, filter.group)) return MessageText(Msg::NobodyInGroup, group);
    if (NobodyHas(&tNameData::title, filter.title)) return MessageText(Msg::NobodyWithTitle, title);
    // From here on somebody holds each code that is set, so only the combination selects nobody.
    if (!list) return MessageText(Msg::NobodyInGroupWithTitle, group, title);
    if (filter.group == kNoCode) return MessageText(Msg::NoMemberWithTitle, list->name, title);
    if (filter.title == kNoCode) return MessageText(Msg::NoMemberInGroup, list->name, group);
    return MessageText(Msg::NoMemberInGroupWithTitle, list->name, group, title);
}

/// The part of a filter that holds codes of that kind; null if none does.
CodeId* PartOfKind(TFilter& filter, LabelKind kind) {
    // The pointer leads into the filter itself, so OnCodeRemoved can compare the part and clear it
    // in place.
    switch (kind) {
        case LBL_SCHED: return &filter.schedule;
        case LBL_LIMCODE: return &filter.scheduleType;
        case LBL_GROUP: return &filter.group;
        case LBL_TITLE: return &filter.title;
        default: return nullptr;
    }
}

// A part once opened stays open: with part 3, a record with 3 keeps it, one with 5 opens it, and a
// later 3 does not bring it back.
void OpenUnlessEqual(CodeId& part, CodeId code) {
    if (part != code) part = kNoCode;
}

}  // namespace

void TSchedFilter::Set(const TFilter& parts) {
    TFilter::operator=(parts.WithoutMissingParts());
    // For one person no set is built and the id alone decides, so a group or title left here would
    // show in Parts() without having any effect.
    if (IsSinglePerson()) group = title = kNoCode;
    BuildPeople();
}

void TSchedFilter::BuildPeople() {
    people_.Clear();
    usesPeopleSet_ = IsPeopleList() || (IsEverybody() && (group != kNoCode || title != kNoCode));
    // people_ is empty here although the filter does select somebody, so its emptiness means
    // "nobody" only while usesPeopleSet_ is true.
    if (!usesPeopleSet_) return;

    // If the members are null, nobody counts as listed and the filter selects nobody.
    const TPeopleList* members = IsPeopleList() ? Store().PeopleListMembers(person) : nullptr;
    for (const tNameData& name : Store().names) {
        const bool listed = IsEverybody() || (members && members->Contains(name.personId));
        if (listed && CodeMatches(group, name.group) && CodeMatches(title, name.title)) people_.Insert(name);
    }
}

bool TSchedFilter::MatchesPerson(PersonId personId) const {
    return usesPeopleSet_ ? people_.HasPerson(personId) : IsEverybody() || person == personId;
}

bool TSchedFilter::MatchesShift(const tShiftData& shift) const {
    return CodeMatches(schedule, shift.schedule) && CodeMatches(scheduleType, shift.scheduleType) &&
           MatchesPerson(shift.personId);
}

bool TSchedFilter::MatchesPersHrs(const tPersHrsData& row) const {
    return CodeMatches(scheduleType, row.scheduleType) && MatchesPerson(row.personId);
}

bool TSchedFilter::MatchesHours(const tHoursData& hours) const {
    // The person is left open in Matches because lists, groups and titles are known only to
    // MatchesPerson.
    return hours.Matches(kNoPerson, schedule, scheduleType) && MatchesPerson(hours.personId);
}

TFilter TSchedFilter::CommonOfShifts(const TShiftList& shifts) const {
    // Starting from the present parts means that they can only be opened, never narrowed; without
    // shifts the result equals Parts().
    TFilter common = Parts();
    for (const tShiftData& shift : shifts) {
        OpenFor(shift, common);
        OpenUnlessEqual(common.schedule, shift.schedule);
    }
    return common;
}

TFilter TSchedFilter::CommonOfPersHrs(const TPersHrsList& rows) const {
    TFilter common = Parts();
    for (const tPersHrsData& row : rows) OpenFor(row, common);
    return common;
}

void TSchedFilter::OpenFor(const tShiftData& record, TFilter& common) const {
    OpenUnlessEqual(common.scheduleType, record.scheduleType);
    // This tests the filter itself, not `common`, so a person it selects leaves person, group and
    // title alone.
    if (MatchesPerson(record.personId)) return;

    const tNameData& name = Store().NameOf(record.personId);
    // An outsider can only be reached by giving up the person or list. Group and title survive if
    // the outsider has them too: for a list with group 3, somebody of group 3 outside the list
    // opens the list but keeps the group.
    common.person = kNoPerson;
    OpenUnlessEqual(common.group, name.group);
    OpenUnlessEqual(common.title, name.title);
}

bool TSchedFilter::HasPeople(Report report) const {
    const bool storeIsEmpty = Store().names.IsEmpty();
    if (!storeIsEmpty && !(usesPeopleSet_ && people_.IsEmpty())) return true;
    if (report == Report::Tell)
        ShowMessageText(Msg::NobodySelectedTitle,
                        storeIsEmpty ? MessageText(Msg::NoPeopleYet) : NobodyReason(*this));
    return false;
}

bool TSchedFilter::OnBroadcast(const ChangeNote& note) {
    switch (note.Code()) {
        case NOTE_PERSON_SAVED:
        case NOTE_PERSON_REMOVED:
            return OnPersonChanged(note.As<tNameData>().personId, note.Code() == NOTE_PERSON_REMOVED);
        case NOTE_LIST_SAVED:
        case NOTE_LIST_REMOVED:
            return OnListChanged(note.As<tPeopleListData>().listId, note.Code() == NOTE_LIST_REMOVED);
        case NOTE_CODE_REMOVED: return OnCodeRemoved(note.As<tCodeNote>());
        case NOTE_RELOAD_ALL: return OnReload();
        default: return false;
    }
}

bool TSchedFilter::OnPersonChanged(PersonId personId, bool removed) {
    if (personId == kBlankPerson) return false;
    // Must be asked before the person is reset and the set rebuilt, or the old answer is lost.
    const bool wasSelected = MatchesPerson(personId);
    const bool lostItsPerson = removed && person == personId;
    if (lostItsPerson) person = kNoPerson;
    BuildPeople();
    // A lost person needs a test of its own: the filter has fallen back to everybody, which still
    // matches that id, so the comparison alone would show no change.
    return lostItsPerson || MatchesPerson(personId) != wasSelected;
}

bool TSchedFilter::OnListChanged(ListId listId, bool removed) {
    // For a people list, `person` holds the id of the list.
    if (!IsPeopleList() || person != listId) return false;
    if (removed) person = kNoPerson;
    BuildPeople();
    return true;
}

bool TSchedFilter::OnCodeRemoved(const tCodeNote& removed) {
    CodeId* part = PartOfKind(*this, removed.kind);
    if (part == nullptr || *part != removed.label.code) return false;
    *part = kNoCode;
    BuildPeople();
    return true;
}

bool TSchedFilter::OnReload() {
    // This has to be a copy: Parts() refers to this object, which Set overwrites, so a reference
    // would compare equal every time.
    const TFilter before = Parts();
    Set(before);
    return Parts() != before;
}

}  // namespace hv
