#pragma once

#include <cstdint>

#include "core/db/name_data.h"
#include "core/lists/list.h"

namespace hv {

enum class NameOrder : std::uint8_t { ByName, ById };

/// People, found by their id.
class TNameList : public TList<tNameData, ListPool::Names> {
public:
    TNameList() = default;
    explicit TNameList(NameOrder order) : order_(order) {}

    tNameData* FindPerson(PersonId id) { return Found(SearchKey(id)); }
    const tNameData* FindPerson(PersonId id) const { return Found(SearchKey(id)); }
    bool HasPerson(PersonId id) const { return SearchKey(id) != nullptr; }

    /// Returns whether the person was there.
    bool RemovePerson(PersonId id) { return RemoveFound(SearchKey(id)); }

    /// Somebody else with the same last name, first name and initial, whatever their case; or null.
    /// The list must stand in its order.
    const tNameData* FindSameName(const tNameData& name) const;

private:
    int Compare(const tNameData& added, const tNameData& present) const override;
    std::int64_t KeyOf(const tNameData& name) const override { return name.personId; }

    NameOrder order_ = NameOrder::ByName;
};

}  // namespace hv
