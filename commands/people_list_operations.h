#pragma once

#include <string>
#include <string_view>

#include "core/db/records.h"
#include "core/lists/label_list.h"
#include "core/lists/name_list.h"
#include "core/lists/notes_list.h"
#include "core/lists/people_list.h"

// What several windows do with people lists.
namespace hv {

/// Deletes the list and announces it at once. False if that failed; the user has been told.
bool DeletePeopleList(ListId listId);

/// Makes the one temporary list, "Selected People", hold exactly these people, and announces it at once.
/// Returns its id, or `kNoList` if it could not be stored; the user has been told.
ListId MakeSelectedPeopleList(const TPeopleList& people);

bool IsTemporaryPeopleList(ListId listId);

/// Whether the name is one that menus of people lists have for an entry of their own, whatever its case.
bool IsReservedListName(std::string_view name);

/// The stored list of that name, whatever its case; or null.
const tListInfoData* FindPeopleListNamed(std::string_view name);

/// Gives each list whose id is an entry's code that entry's name, all or nothing, and announces it if any
/// name changed. It cannot be undone. False if it failed; the user has been told.
bool RenamePeopleLists(const TLabelList& names);

/// Whether a list that the user made is to be kept; they are asked unless they have said so before.
bool AskKeepPeopleList(const tListInfoData& list);

/// At the end of the program: deletes all lists but those that the user keeps. Pass `ask` only while a
/// document window is open; without it, lists that were never decided on are deleted too.
void SettlePeopleListsAtExit(bool ask);

/// Which people to look for.
struct tPeopleFilter {
    CodeId group = kNoCode;  ///< `kNoCode`: any, as in the other codes.
    CodeId title = kNoCode;
    CodeId scheduleType = kNoCode;
    std::string notesText;  ///< What their notes must contain, whatever the case and accents; may be empty.

    bool operator==(const tPeopleFilter&) const = default;
};

/// Replaces `names` by the people who match, in name order, and `noteLines` by the line of each one's notes
/// that has the text.
void FindPeopleByFilter(const tPeopleFilter& filter, TNameList& names, TNotesList& noteLines);

/// Replaces `noteLines` by the first line that has the text in the notes of each of these people.
void FindNoteLines(std::string_view text, const TNameList& people, TNotesList& noteLines);

}  // namespace hv
