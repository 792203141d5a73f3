/*
 * Builds the display forms of a name, and compares people in two ways: Compare reports exact
 * differences as bits, while CompareNames ignores case to give a sort order.
 */
#include "core/db/name_data.h"

#include "core/services/text_utils.h"

namespace hv {

std::string tNameData::FullName() const {
    std::string name;
    if (!firstName.IsEmpty()) name += firstName.Str() + ' ';
    if (!initial.IsEmpty()) name += initial.Str() + ". ";
    return name + lastName.Str();
}

std::string tNameData::LastFirstName() const {
    std::string name = lastName.Str() + ", " + firstName.Str();
    if (!initial.IsEmpty()) name += ' ' + initial.Str() + '.';
    return name;
}

// The field holds five characters, so the assignment cuts "IStone" to "ISton". An empty first name
// adds nothing.
void tNameData::MakeNick() {
    nickname = firstName.Str().substr(0, 1) + lastName.Str();
}

// The id, `value` and nickname are not looked at, so 0 does not mean that the records are equal.
unsigned tNameData::Compare(const tNameData& other) const {
    unsigned fields = 0;
    if (group != other.group) fields |= kGroup;
    if (title != other.title) fields |= kTitle;
    if (lastName != other.lastName) fields |= kLastName;
    if (firstName != other.firstName) fields |= kFirstName;
    if (initial != other.initial) fields |= kInitial;
    if (scheduleType != other.scheduleType) fields |= kScheduleType;
    return fields;
}

int CompareNames(const tNameData& a, const tNameData& b, NameTies ties) {
    if (const int order = CompareIgnoringCase(a.lastName, b.lastName); order != 0) return order;
    if (const int order = CompareIgnoringCase(a.firstName, b.firstName); order != 0) return order;
    if (const int order = CompareIgnoringCase(a.initial, b.initial); order != 0) return order;
    // With NameTies::Equal, namesakes compare as 0 even if their titles differ.
    return ties == NameTies::ByTitle ? a.title - b.title : 0;
}

}  // namespace hv
