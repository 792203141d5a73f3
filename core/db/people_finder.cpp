/*
 * Keeps a resumable search over the store's name list: Start or ContinueInList sets the criterion,
 * and FindNext walks on from a copy of the person found last. AfterLastPerson works out the place
 * anew from that copy, so no iterator has to survive a change to the list, and Matches tests the
 * people from there on.
 */
#include "core/db/people_finder.h"

#include <algorithm>

#include "core/db/store.h"
#include "core/db/tables/notes_table.h"
#include "core/services/text_utils.h"

namespace hv {
namespace {

// substr stops at the end of a shorter name, so "Li" does not begin with "Lind", while an empty
// text matches every name.
bool BeginsWith(std::string_view name, std::string_view text) {
    return EqualIgnoringCase(name.substr(0, text.size()), text);
}

}  // namespace

std::optional<std::size_t> FindSubstring(std::string_view text, std::string_view pattern) {
    // Adding on the left keeps the unsigned sizes from wrapping: a pattern of 5 in a text of 3
    // fails at once, where 3 - 5 would give a huge bound.
    for (std::size_t start = 0; start + pattern.size() <= text.size(); ++start)
        if (FoldedMatch(pattern, text.substr(start, pattern.size()))) return start;
    return std::nullopt;
}

void TPeopleFinder::Start(PeopleSearch field, std::string_view text) {
    // A fresh object resets the last person, the list and the match positions. It also copies
    // `text` before *this changes, so a view of this object's own text_ may be passed.
    TPeopleFinder search;
    search.active_ = true;
    search.mode_ = field;
    search.text_ = text;
    *this = std::move(search);
}

void TPeopleFinder::ContinueInList(ListId listId, const tNameData& member) {
    active_ = true;
    mode_ = PeopleSearch::ListMember;
    listId_ = listId;
    lastPerson_ = member;
}

std::optional<tNameData> TPeopleFinder::FindNext() {
    if (!active_) return std::nullopt;

    TDNotes notes;
    if (mode_ == PeopleSearch::Notes && !text_.empty()) notes.Open();
    const TNameList& names = Store().names;
    const auto found = std::find_if(AfterLastPerson(), names.end(),
                                    [&](const tNameData& name) { return Matches(name, notes); });

    active_ = found != names.end();
    if (!active_) return std::nullopt;
    lastPerson_ = *found;
    return lastPerson_;
}

bool TPeopleFinder::CanFindNext() {
    if (mode_ == PeopleSearch::ListMember && Store().FindPeopleList(listId_) == nullptr) active_ = false;
    return active_;
}

TNameList::const_iterator TPeopleFinder::AfterLastPerson() const {
    const TNameList& names = Store().names;
    if (lastPerson_.personId == kNoPerson) return names.begin();
    if (names.HasPerson(lastPerson_.personId))
        return std::next(std::ranges::find(names, lastPerson_.personId, &tNameData::personId));

    // The last person is gone, so the search resumes at the first name that sorts behind the
    // stored copy. Equal names go by id: after id 4 comes id 9.
    return std::ranges::find_if(names, [&](const tNameData& name) {
        const int order = CompareNames(name, lastPerson_);
        return order != 0 ? order > 0 : name.personId > lastPerson_.personId;
    });
}

bool TPeopleFinder::Matches(const tNameData& name, const TDNotes& notes) {
    if (mode_ == PeopleSearch::ListMember) {
        const TPeopleList* members = Store().PeopleListMembers(listId_);
        return members != nullptr && members->Contains(name.personId);
    }
    if (mode_ == PeopleSearch::Notes) return text_.empty() || MatchInNotes(name.personId, notes);
    return BeginsWith(mode_ == PeopleSearch::LastName ? name.lastName.View() : name.firstName.View(), text_);
}

bool TPeopleFinder::MatchInNotes(PersonId person, const TDNotes& notes) {
    const std::optional<TNotesData> stored = notes.Get({person});
    const std::optional<std::size_t> start = stored ? FindSubstring(stored->text, text_) : std::nullopt;
    if (!start) return false;

    matchStart_ = static_cast<int>(*start);
    // The end is inclusive: 3 bytes found at position 5 give 5 and 7. text_ is not empty here,
    // because Matches answers that case itself.
    matchEnd_ = static_cast<int>(*start + text_.size()) - 1;
    return true;
}

}  // namespace hv
