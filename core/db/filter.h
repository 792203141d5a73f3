#pragma once

#include <cstdint>

#include "core/services/ids.h"

namespace hv {

/// Which shifts a view shows. A new filter selects everything.
struct TFilter {
    /// The bits of Compare's result.
    enum Part : std::uint8_t {
        kSchedule = 0x01,
        kScheduleType = 0x02,
        kPerson = 0x04,
        kGroup = 0x08,
        kTitle = 0x10,
    };

    /// The command values of the controls that choose a part.
    enum Control : std::uint16_t {
        kGroupControl = 2130,
        kScheduleControl = 2132,
        kScheduleTypeControl = 2135,
        kTitleControl = 2156,
        kPersonControl = 2158,
    };

    CodeId schedule = kNoCode;  ///< kNoCode: any, as in the other codes
    CodeId scheduleType = kNoCode;
    PersonId person = kNoPerson;  ///< one person, a people list (negative), or kNoPerson for everybody
    CodeId group = kNoCode;
    CodeId title = kNoCode;

    bool IsEverybody() const { return person == kNoPerson; }
    bool IsPeopleList() const { return person < 0; }
    bool IsSinglePerson() const { return !IsEverybody() && !IsPeopleList(); }

    /// Whether every code, person and list that the filter names is in the store.
    bool IsValid() const;

    /// Sets the part that `control` chooses. Any other control changes nothing.
    void SetPart(int control, std::int16_t value);

    /// The parts in which `other` differs.
    unsigned Compare(const TFilter& other) const;

    /// This filter with every part in which `other` differs opened to "any".
    [[nodiscard]] TFilter Intersect(const TFilter& other) const;

    /// This filter overridden by the parts that are set in `over`. A single person needs no group or title.
    [[nodiscard]] TFilter Merge(const TFilter& over) const;

    /// This filter with every part that is no longer in the store opened to "any".
    [[nodiscard]] TFilter WithoutMissingParts() const;

    bool operator==(const TFilter&) const = default;
};

}  // namespace hv
