#pragma once

#include <cstdint>
#include <string>

#include "core/db/fixed_text.h"
#include "core/db/record.h"
#include "core/services/ids.h"

namespace hv {

/// A person's name, and the codes by which people are selected.
struct tNameData : tRecord {
    /// The bits of Compare's result.
    enum Field : std::uint8_t {
        kGroup = 0x01,
        kTitle = 0x02,
        kLastName = 0x04,
        kFirstName = 0x08,
        kInitial = 0x10,
        kScheduleType = 0x20,
    };

    PersonId personId = kNoPerson;
    std::int16_t value = 0;
    CodeId group = kNoCode;
    CodeId title = kNoCode;
    CodeId scheduleType = kNoCode;
    FixedText<30> lastName;
    FixedText<20> firstName;
    FixedText<2> initial;
    FixedText<6> nickname;

    /// "Ivy M. Stone", without the parts that are missing.
    std::string FullName() const;

    /// "Stone, Ivy M."
    std::string LastFirstName() const;

    /// Sets the nickname from the names: "ISton".
    void MakeNick();

    /// The fields in which `other` differs.
    unsigned Compare(const tNameData& other) const;

    bool operator==(const tNameData&) const = default;
};

/// What CompareNames does with two people of one name.
enum class NameTies : std::uint8_t { Equal, ByTitle };

/// Orders people by last name, first name and initial, whatever their case: below, at or above 0.
int CompareNames(const tNameData& a, const tNameData& b, NameTies ties = NameTies::ByTitle);

}  // namespace hv
