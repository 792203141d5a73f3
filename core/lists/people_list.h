#pragma once

#include "core/lists/list.h"
#include "core/services/ids.h"

namespace hv {

/// Person ids in the order in which they were added.
class TPeopleList : public TList<PersonId> {
public:
    /// It is an internal error to add the blank person.
    void Add(PersonId id) {
        if (id == kBlankPerson) InternalError();
        TList::Add(id);
    }

    /// Returns whether the person was there.
    bool Remove(PersonId id) { return RemoveFound(SearchKey(id)); }
    bool Contains(PersonId id) const { return SearchKey(id) != nullptr; }

    /// The cursor walk, with kNoPerson at the end.
    PersonId First() { return IdOf(TList::First()); }
    PersonId Last() { return IdOf(TList::Last()); }
    PersonId Next() { return IdOf(TList::Next()); }
    PersonId Prev() { return IdOf(TList::Prev()); }
    PersonId Current() const { return IdOf(TList::Current()); }

private:
    static PersonId IdOf(const PersonId* id) { return id ? *id : kNoPerson; }
    std::int64_t KeyOf(const PersonId& id) const override { return id; }
};

}  // namespace hv
