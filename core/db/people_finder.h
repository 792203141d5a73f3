#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/lists/name_list.h"

namespace hv {

class TDNotes;

/// Where `pattern` first stands in `text`, whatever the case and accents.
std::optional<std::size_t> FindSubstring(std::string_view text, std::string_view pattern);

enum class PeopleSearch : std::uint8_t { LastName, FirstName, Notes, ListMember };

/// Steps through the people who meet one criterion, in name order. It lives in the store, so that a search
/// begun in one window goes on in another.
class TPeopleFinder {
public:
    /// Begins a search for the names that begin with `text`, or the notes that contain it. An empty text
    /// finds everybody.
    void Start(PeopleSearch field, std::string_view text);

    /// Begins a search through the members of a people list, as if `member` had just been found.
    void ContinueInList(ListId listId, const tNameData& member);

    /// The next person, even if the last one has since been deleted. The search ends when there is none.
    std::optional<tNameData> FindNext();

    /// Whether a search is under way. It ends here if its people list has been deleted.
    bool CanFindNext();

    PeopleSearch Mode() const { return mode_; }
    const std::string& Text() const { return text_; }

    /// The person found last; the id is kNoPerson if there was none.
    const tNameData& LastPerson() const { return lastPerson_; }

    /// The positions of the first and the last character that matched in that person's notes.
    int MatchStart() const { return matchStart_; }
    int MatchEnd() const { return matchEnd_; }

private:
    TNameList::const_iterator AfterLastPerson() const;
    bool Matches(const tNameData& name, const TDNotes& notes);
    bool MatchInNotes(PersonId person, const TDNotes& notes);

    bool active_ = false;
    PeopleSearch mode_ = PeopleSearch::LastName;
    ListId listId_ = kNoList;
    std::string text_;
    tNameData lastPerson_;
    int matchStart_ = 0;
    int matchEnd_ = 0;
};

}  // namespace hv
