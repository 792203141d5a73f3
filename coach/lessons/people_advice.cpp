#include "coach/lessons/people_advice.h"

#include <algorithm>

#include "core/db/store.h"
#include "core/services/messages.h"
#include "people/lists/new_list.h"
#include "ui/view_manager.h"

namespace hv {

const TNewList* ActivePeopleDialog(std::string_view title) {
    const auto* dialog = dynamic_cast<const TNewList*>(ActiveWindow());
    return dialog && dialog->Title() == title ? dialog : nullptr;
}

std::optional<PersonId> ResolveSinglePerson(PersonId personOrList) {
    if (personOrList > kLastPersonId) return std::nullopt;
    if (personOrList >= 0) return personOrList;
    const TPeopleList* members = Store().PeopleListMembers(personOrList);
    return members && members->Count() == 1 ? std::optional(*members->Front()) : std::nullopt;
}

bool AnyListIsOnePerson() {
    return std::ranges::any_of(Store().peopleLists, [](const tPeopleListData& list) {
        return ResolveSinglePerson(list.listId).has_value();
    });
}

bool ListNamedAfterPerson(PersonId personOrList) {
    const auto person = ResolveSinglePerson(personOrList);
    return person && PersonOrListName(personOrList) == Store().NameOf(*person).FullName();
}

std::string DescribeMisfit(const TFilter& filter, const MisfitTexts& ofPerson, const MisfitTexts& ofList) {
    const MisfitTexts& texts = ListNamedAfterPerson(filter.person) ? ofPerson : ofList;
    const std::string name = PersonOrListName(filter.person);
    const std::string group = CodeNameOrAll(LBL_GROUP, filter.group);
    const std::string title = CodeNameOrAll(LBL_TITLE, filter.title);
    const bool hasGroup = filter.group != kNoCode;
    if (hasGroup == (filter.title != kNoCode)) return MessageText(texts.groupAndTitle, name, group, title);
    return hasGroup ? MessageText(texts.group, name, group) : MessageText(texts.title, name, title);
}

}  // namespace hv
