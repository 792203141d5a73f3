#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/db/filter.h"
#include "core/services/message_id.h"

// What several lessons ask and say about people, their lists and the dialogs in which they are checked.
namespace hv {

class TNewList;

/// The dialog of that title if it is the active window, else null.
const TNewList* ActivePeopleDialog(std::string_view title);

/// The one person whom the person part of a filter names: directly, or as a list's only member.
std::optional<PersonId> ResolveSinglePerson(PersonId personOrList);
bool AnyListIsOnePerson();
/// Whether it names one person, and by that person's name.
bool ListNamedAfterPerson(PersonId personOrList);

/// Three wordings of why a filter's person or list does not pass its codes. Each takes the name and the
/// codes.
struct MisfitTexts {
    MessageFormat<'s', 's'> title;
    MessageFormat<'s', 's'> group;
    MessageFormat<'s', 's', 's'> groupAndTitle;
};

/// The wording for the codes that are set, as it suits a person or a list.
std::string DescribeMisfit(const TFilter& filter, const MisfitTexts& ofPerson, const MisfitTexts& ofList);

}  // namespace hv
