/*
 * Tells how two people in the list compare, by id or by name, and finds somebody who shares a name
 * under another id.
 */
#include "core/lists/name_list.h"

namespace hv {

const tNameData* TNameList::FindSameName(const tNameData& name) const {
    const auto isOtherPerson = [&](const tNameData& other) { return other.personId != name.personId; };
    const auto order = [&](const tNameData& other) { return CompareNames(other, name, NameTies::Equal); };
    if (order_ == NameOrder::ById)
        return Found(
            Search([&](const tNameData& other) { return order(other) == 0 && isOtherPerson(other); }));

    // In name order equal names stand side by side, so the walk starts at the first one and ends
    // where the name changes.
    auto other = FirstPassing([&](const tNameData& candidate) { return order(candidate) >= 0; });
    for (; other != end() && order(*other) == 0; ++other)
        if (isOtherPerson(*other)) return &*other;
    return nullptr;
}

int TNameList::Compare(const tNameData& added, const tNameData& present) const {
    return order_ == NameOrder::ById ? added.personId - present.personId : CompareNames(added, present);
}

}  // namespace hv
