#pragma once

// All stored record types. They are plain values; record_image.h gives their layout in the tables.

#include <array>
#include <cstdint>
#include <string>

#include "core/db/fixed_text.h"
#include "core/db/hours_data.h"
#include "core/db/limits_data.h"
#include "core/db/name_data.h"
#include "core/db/pers_hrs_data.h"
#include "core/db/shift_data.h"

namespace hv {

/// A person's address and dates.
struct tPersInfoData : tRecord {
    /// The bits of Compare's result.
    enum Field : std::uint8_t {
        kStreet = 0x01,
        kCity = 0x02,
        kState = 0x04,
        kZip = 0x08,
        kPhone = 0x10,
        kCompanyId = 0x20,
        kHireDate = 0x40,
        kBirthDate = 0x80,
    };

    PersonId personId = kNoPerson;
    FixedText<40> street;
    FixedText<30> city;
    FixedText<3> state;
    FixedText<12> zip;
    FixedText<20> phone;
    FixedText<20> companyId;  ///< the person's number in the company
    TDateTime hireDate = TDateTime::Empty();
    TDateTime birthDate = TDateTime::Empty();

    /// The fields in which `other` differs.
    unsigned Compare(const tPersInfoData& other) const;

    bool operator==(const tPersInfoData&) const = default;
};

/// One day's attendance, review or time away of one person.
struct THistoryData : tRecord {
    PersonId personId = kNoPerson;
    DayNumber day = 0;
    CodeId code = kNoCode;
    std::int16_t extra = 0;  ///< 1 for half a day
    std::array<std::uint8_t, 8> reserved{};

    bool IsHalfDay() const { return extra != 0; }
    double Days() const { return IsHalfDay() ? 0.5 : 1.0; }

    bool operator==(const THistoryData&) const = default;
};

/// One entry of a code list.
struct tLabelData : tRecord {
    std::int16_t keyValue = 0;  ///< the first part of the table's key
    CodeId code = kNoCode;
    std::int16_t value = 0;
    FixedText<32> name;

    bool operator==(const tLabelData&) const = default;
};

/// A people list without its members.
struct tListInfoData : tRecord {
    /// The bits of `flags`.
    enum Flag : std::uint8_t {
        kOnePerson = 0x1,  ///< made for one person, and deleted with them
        kTemporary = 0x2,  ///< the "Selected People" list
        kUserList = 0x4,   ///< made by the user, who is asked at exit whether to keep it
        kKeptAtExit = 0x8,
    };

    ListId listId = kNoList;
    FixedText<32> name;
    std::uint16_t flags = 0;

    // The criteria by which the members were last chosen.
    CodeId group = kNoCode;
    CodeId title = kNoCode;
    CodeId scheduleType = kNoCode;
    FixedText<32> searchText;

    bool HasFlag(Flag flag) const { return (flags & flag) != 0; }
    bool IsFlag4() const { return HasFlag(kUserList); }
    bool IsFlag8() const { return HasFlag(kKeptAtExit); }

    bool operator==(const tListInfoData&) const = default;
};

/// One person's membership of one people list.
struct tListMemberData : tRecord {
    ListId listId = kNoList;
    PersonId personId = kNoPerson;

    bool operator==(const tListMemberData&) const = default;
};

/// A person's notes, of any length.
struct TNotesData : tRecord {
    PersonId personId = kNoPerson;
    std::string text;

    bool operator==(const TNotesData&) const = default;
};

}  // namespace hv
