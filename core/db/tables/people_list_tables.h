#pragma once

#include <cstdint>

#include "core/db/tables/record_table.h"

namespace hv {

class TPeopleList;
class TPeopleListList;

enum class ListInfoKey : std::uint8_t { List = 1 };

/// LISTINFO: the people lists, without their members.
class TDPeopleListInfo : public TRecordTable<tListInfoData, ListInfoKey> {
public:
    TDPeopleListInfo() : TRecordTable(DB_LISTINFO) {}

    /// Empties `lists`, then inserts every list with its members. Opens the table if need be.
    void LoadAll(TPeopleListList& lists);
};

enum class MemberKey : std::uint8_t { ListPerson = 1, PersonList };

/// PPLLIST: who is on which people list.
class TDPeopleList : public TRecordTable<tListMemberData, MemberKey> {
public:
    TDPeopleList() : TRecordTable(DB_PPLLIST) {}

    /// Empties `members`, then adds those of the list in the order of their ids. The table must be open.
    void LoadMembers(ListId list, TPeopleList& members) const;
};

}  // namespace hv
