#pragma once

#include <string_view>

#include "core/db/fixed_text.h"
#include "core/lists/list.h"
#include "core/services/ids.h"

namespace hv {

/// The line of a person's notes in which a search text was found.
struct tNoteHit {
    PersonId personId = kNoPerson;
    FixedText<32> line;
};

/// What a search through the notes found, by person.
class TNotesList : public TList<tNoteHit> {
public:
    /// Keeps as much of the line as fits.
    void Add(PersonId id, std::string_view line) { TList::Add({id, {}}).line = line; }

    const tNoteHit* FindPerson(PersonId id) const { return Found(SearchKey(id)); }

    /// Returns whether the person was there.
    bool Remove(PersonId id) { return RemoveFound(SearchKey(id)); }

private:
    std::int64_t KeyOf(const tNoteHit& hit) const override { return hit.personId; }
};

}  // namespace hv
