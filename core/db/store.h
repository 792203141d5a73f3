#pragma once

#include <array>
#include <string>

#include "core/db/clip_board.h"
#include "core/db/people_finder.h"
#include "core/db/shift_finder.h"
#include "core/lists/label_list.h"
#include "core/lists/limits_list.h"
#include "core/lists/name_list.h"
#include "core/lists/people_list_list.h"
#include "core/services/broadcast.h"

namespace hv {

struct tCodeNote;

/// The data that every window needs all the time, kept in memory. Names, people lists and codes are in name
/// order. Everybody shares these lists and their cursors, so walk them with range-for.
class THVStore {
public:
    TClipBoard clipboard;
    TNameList names;
    TPeopleListList peopleLists;
    TLimitsList limits;
    TShiftFinder shiftFinder;
    TPeopleFinder peopleFinder;

    /// Fills the lists from the tables. Review codes are not loaded.
    void Load();

    /// Follows a change note. The windows see the note only after this.
    void OnBroadcast(const ChangeNote& note);

    TLabelList& LabelList(LabelKind kind) { return labels_.at(kind); }
    const TLabelList& LabelList(LabelKind kind) const { return labels_.at(kind); }

    // The look-ups below move no cursor.

    bool HasCode(LabelKind kind, CodeId code) const { return LabelList(kind).FindCode(code) != nullptr; }

    /// The name of a code; empty if there is no such code.
    std::string CodeName(LabelKind kind, CodeId code) const;

    /// A person's name record; one without names or codes if there is no such person.
    const tNameData& NameOf(PersonId personId) const;

    /// The rules of a schedule type; no breaks and no limits if it has none.
    const tLimitsData& LimitsOf(CodeId scheduleType) const;

    /// A person's work group, or the first group for somebody who is not stored. It is an internal error if
    /// that group does not exist.
    CodeId GroupOfPerson(PersonId personId) const;

    /// Null if there is no such list.
    const tPeopleListData* FindPeopleList(ListId listId) const { return peopleLists.FindList(listId); }
    const TPeopleList* PeopleListMembers(ListId listId) const;

private:
    void LoadNames();
    void LoadPeopleLists();
    void SavePerson(tNameData name);
    void RemovePerson(PersonId personId);
    void SavePeopleList(const tPeopleListData& list);
    void SaveCode(const tCodeNote& saved);
    void RemoveCode(const tCodeNote& removed);

    std::array<TLabelList, kLabelKindCount> labels_;
};

/// The program's store. It is made, empty, on first use.
THVStore& Store();

/// Frees the program's store.
void FreeStore();

/// The name of what a part of a filter selects: a code, a person or a people list, or else the word for all.
std::string CodeNameOrAll(LabelKind kind, CodeId code);
std::string PersonOrListName(PersonId person);

/// The name of a record's code, or the word for one that no longer exists.
std::string CodeNameOrUnknown(LabelKind kind, CodeId code);

/// Whether a work group is in the store. Unless `strict`, kNoCode passes too.
bool GroupExists(CodeId group, bool strict);

}  // namespace hv
