#include "core/db/tables/people_list_tables.h"

#include "core/lists/people_list_list.h"

namespace hv {

void TDPeopleListInfo::LoadAll(TPeopleListList& lists) {
    lists.Clear();
    const TOpenTable open(*this);
    const TOpen<TDPeopleList> memberships;
    for (const tListInfoData& info : All()) {
        tPeopleListData list;
        list.Info() = info;
        memberships.LoadMembers(info.listId, list.members);
        lists.Insert(std::move(list));
    }
}

void TDPeopleList::LoadMembers(ListId list, TPeopleList& members) const {
    members.Clear();
    // The blank person is on no list. If damage says otherwise, the database must still open to be mended.
    for (const tListMemberData& member : With(MemberKey::ListPerson, {list}))
        if (member.personId != kBlankPerson) members.Add(member.personId);
}

}  // namespace hv
