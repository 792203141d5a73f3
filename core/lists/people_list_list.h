#pragma once

#include "core/db/records.h"
#include "core/lists/list.h"
#include "core/lists/people_list.h"

namespace hv {

/// A people list with its members.
struct tPeopleListData : tListInfoData {
    TPeopleList members;

    tListInfoData& Info() { return *this; }
    const tListInfoData& Info() const { return *this; }
};

/// People lists in the order of their names, whatever their case, found by their id.
class TPeopleListList : public TList<tPeopleListData> {
public:
    const tPeopleListData* FindList(ListId id) const { return Found(SearchKey(id)); }

    /// Returns whether the list was there.
    bool RemoveList(ListId id) { return RemoveFound(SearchKey(id)); }

    /// The lowest id that no list has. List ids are negative, which tells them from person ids.
    ListId NewListId() const;

    /// The number of lists with the flag kUserList.
    int CountFlag4() const;

private:
    int Compare(const tPeopleListData& added, const tPeopleListData& present) const override;
    std::int64_t KeyOf(const tPeopleListData& list) const override { return list.listId; }
};

}  // namespace hv
