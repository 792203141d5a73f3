#pragma once

#include <cstdint>

#include "core/db/filter.h"
#include "core/db/records.h"
#include "core/lists/name_list.h"
#include "core/services/broadcast.h"
#include "core/services/report_mode.h"

namespace hv {

class TPersHrsList;
class TShiftList;
struct tCodeNote;

/// A filter together with the people it selects, so that testing a record is quick. Change its parts with
/// Set, or call BuildPeople after changing them directly.
class TSchedFilter : public TFilter {
public:
    static constexpr std::int16_t kNoHandle = -1;

    /// The filter's number while it is registered for weekly totals.
    std::int16_t handle = kNoHandle;

    TSchedFilter() = default;
    explicit TSchedFilter(const TFilter& parts) { Set(parts); }

    const TFilter& Parts() const { return *this; }

    /// Takes the parts that still exist; the others become "any", as do group and title for one person.
    void Set(const TFilter& parts);

    /// Looks up the selected people in the store again.
    void BuildPeople();

    /// Whether People() decides who is selected: for a people list, or everybody of a group or title.
    bool UsesPeopleSet() const { return usesPeopleSet_; }

    /// The selected people in the order of their ids; empty unless UsesPeopleSet().
    const TNameList& People() const { return people_; }

    bool MatchesPerson(PersonId personId) const;
    bool MatchesShift(const tShiftData& shift) const;
    bool MatchesPersHrs(const tPersHrsData& row) const;  ///< a typical week has no schedule to test
    bool MatchesHours(const tHoursData& hours) const;

    /// The filter, opened as far as it takes to select all of these records.
    TFilter CommonOfShifts(const TShiftList& shifts) const;
    TFilter CommonOfPersHrs(const TPersHrsList& rows) const;

    /// Whether anybody is selected. If not, the user can be told why.
    bool HasPeople(Report report) const;

    /// Follows a change to people, lists or codes that the store has already seen. Returns whether the filter
    /// now selects something else.
    bool OnBroadcast(const ChangeNote& note);

private:
    void OpenFor(const tShiftData& record, TFilter& common) const;
    bool OnPersonChanged(PersonId personId, bool removed);
    bool OnListChanged(ListId listId, bool removed);
    bool OnCodeRemoved(const tCodeNote& removed);
    bool OnReload();

    bool usesPeopleSet_ = false;
    TNameList people_{NameOrder::ById};
};

}  // namespace hv
