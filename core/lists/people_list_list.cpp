/*
 * Orders people lists by name, finds free ids for new ones and counts those with a flag.
 */
#include "core/lists/people_list_list.h"

#include <algorithm>
#include <limits>

#include "core/services/text_utils.h"

namespace hv {

ListId TPeopleListList::NewListId() const {
    // Starts at the type's lowest value and tries upwards, so the id of a removed list can be
    // given out again.
    ListId id = std::numeric_limits<ListId>::min();
    while (FindList(id) != nullptr) ++id;
    return id;
}

int TPeopleListList::CountFlag4() const {
    return static_cast<int>(std::ranges::count_if(*this, &tListInfoData::IsFlag4));
}

int TPeopleListList::Compare(const tPeopleListData& added, const tPeopleListData& present) const {
    return CompareIgnoringCase(added.name, present.name);
}

}  // namespace hv
