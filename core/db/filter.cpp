/*
 * Treats the five parts of a filter alike by looping over one table of member pointers, so
 * setting, comparing, intersecting and merging share the same list of parts. Validity is derived:
 * a filter is valid when dropping what the store lacks leaves it unchanged.
 */
#include "core/db/filter.h"

#include "core/db/store.h"

namespace hv {
namespace {

struct PartInfo {
    std::int16_t TFilter::*field;
    TFilter::Part bit;
    TFilter::Control control;
};

// A part left out here would be skipped by SetPart, Compare, Intersect and Merge;
// WithoutMissingParts names its parts itself.
constexpr PartInfo kParts[] = {
    {&TFilter::schedule, TFilter::kSchedule, TFilter::kScheduleControl},
    {&TFilter::scheduleType, TFilter::kScheduleType, TFilter::kScheduleTypeControl},
    {&TFilter::person, TFilter::kPerson, TFilter::kPersonControl},
    {&TFilter::group, TFilter::kGroup, TFilter::kGroupControl},
    {&TFilter::title, TFilter::kTitle, TFilter::kTitleControl},
};

constexpr TFilter kAny;

// kNoCode comes back as kNoCode whatever the store answers, so an open part never makes a filter
// invalid.
CodeId IfExisting(LabelKind kind, CodeId code) {
    return Store().HasCode(kind, code) ? code : kNoCode;
}

}  // namespace

bool TFilter::IsValid() const {
    return WithoutMissingParts() == *this;
}

void TFilter::SetPart(int control, std::int16_t value) {
    for (const PartInfo& part : kParts)
        if (part.control == control) this->*part.field = value;
}

unsigned TFilter::Compare(const TFilter& other) const {
    unsigned differing = 0;
    for (const PartInfo& part : kParts)
        if (this->*part.field != other.*part.field) differing |= part.bit;
    return differing;
}

TFilter TFilter::Intersect(const TFilter& other) const {
    TFilter common;
    for (const PartInfo& part : kParts)
        if (this->*part.field == other.*part.field) common.*part.field = other.*part.field;
    return common;
}

TFilter TFilter::Merge(const TFilter& over) const {
    TFilter merged = *this;
    for (const PartInfo& part : kParts)
        if (over.*part.field != kAny.*part.field) merged.*part.field = over.*part.field;
    // Runs after the loop, so a single person in `over` clears even a group or title that `over`
    // itself sets.
    if (over.IsSinglePerson()) merged.group = merged.title = kNoCode;
    return merged;
}

TFilter TFilter::WithoutMissingParts() const {
    const bool personExists =
        IsPeopleList() ? Store().FindPeopleList(person) != nullptr : Store().names.HasPerson(person);
    return {
        .schedule = IfExisting(LBL_SCHED, schedule),
        .scheduleType = IfExisting(LBL_LIMCODE, scheduleType),
        .person = personExists ? person : kNoPerson,
        .group = IfExisting(LBL_GROUP, group),
        .title = IfExisting(LBL_TITLE, title),
    };
}

}  // namespace hv
