#pragma once

#include <string_view>
#include <vector>

#include "core/db/store.h"
#include "core/services/config.h"
#include "tests/support/database_fixture.h"

namespace hv::test {

/// A time written as hours and minutes (930 for 9:30), so many days after kMonday.
constexpr TDateTime ClockTime(int hhmm, int days = 0) {
    return At(kMonday + days, hhmm / 100, hhmm % 100);
}

/// A shift of schedule 0 and schedule type 0.
inline tShiftData ShiftOf(PersonId person, TDateTime start, TDateTime end, ShiftId id = kNoShift) {
    return {.id = id, .schedule = 0, .personId = person, .scheduleType = 0, .start = start, .end = end};
}

/// Puts a person into the store, not into the tables.
inline tNameData& PutPerson(PersonId id, std::string_view last, std::string_view first = "", CodeId group = 0,
                            CodeId title = 0) {
    tNameData name{.personId = id, .group = group, .title = title, .scheduleType = 0};
    name.lastName = last;
    name.firstName = first;
    return Store().names.Insert(name);
}

inline tLabelData LabelOf(CodeId code, std::string_view name) {
    tLabelData label{.code = code};
    label.name = name;
    return label;
}

inline tPeopleListData PeopleListOf(ListId id, std::string_view name, const std::vector<PersonId>& members) {
    tPeopleListData list;
    list.listId = id;
    list.name = name;
    for (const PersonId member : members) list.members.Add(member);
    return list;
}

/// Puts a schedule type with the default limits into the store.
inline tLimitsData& PutScheduleType(CodeId type, std::string_view name) {
    Store().LabelList(LBL_LIMCODE).Insert(LabelOf(type, name));
    tLimitsData& limits = Store().limits.Add({});
    SetDefaultLimits(limits, type);
    return limits;
}

/// One field of every record of a list.
template <class List, class Field>
std::vector<int> FieldOfEach(const List& list, Field field) {
    std::vector<int> values;
    for (const auto& record : list) values.push_back(record.*field);
    return values;
}

}  // namespace hv::test
