#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/db/limits_data.h"
#include "core/db/record.h"
#include "core/services/date_time.h"
#include "core/services/ids.h"
#include "core/services/prompts.h"

namespace hv {

/// A set of parts of one shift: the shift itself and its breaks.
using PartMask = std::uint16_t;
inline constexpr PartMask kWholeShift = 0x01;
inline constexpr PartMask kAllBreaks = 0x1E;
inline constexpr PartMask kAllParts = kWholeShift | kAllBreaks;

constexpr PartMask BreakPartBit(int n) {
    return static_cast<PartMask>(1 << (n + 1));
}

inline constexpr int kMinShiftMinutes = 30;

/// Which unpaid breaks are taken off the length of a shift.
enum class BreakBasis : std::uint8_t {
    AsSet,        ///< those that are set in the shift
    ByPlacement,  ///< those that the shift is long enough for, set or not
};

/// How a check tells the user about a fault.
enum class CheckMode : std::uint8_t {
    Silent,        ///< not at all; the answer is MBR_SILENT_FAULT
    Tell,          ///< in a question box, whose answer is returned
    TellWithName,  ///< the same, beginning with the person's name and the date
    Notice,        ///< in a box with name and date that asks nothing; the answer is MBR_SILENT_FAULT
};

/// One shift of one person. The lengths of its breaks come from the rules of its schedule type.
struct tShiftData : tRecord {
    ShiftId id = kNoShift;  ///< given by the table; negative until the shift is stored
    std::int16_t value = 0;
    CodeId schedule = kNoCode;
    PersonId personId = kNoPerson;
    CodeId scheduleType = kNoCode;
    TDateTime start = TDateTime::Empty();
    TDateTime end = TDateTime::Empty();  ///< on the next day for a shift over midnight
    std::array<TDateTime, kMaxBreaks> breaks{TDateTime::Empty(), TDateTime::Empty(), TDateTime::Empty(),
                                             TDateTime::Empty()};
    std::array<std::int16_t, 4> reserved{};
    std::uint16_t shiftLock = 0;  ///< two bits for each part; see LockedParts

    void Clear() { *this = {}; }

    /// The time that decides which day the shift belongs to: its start, or its end if the user set it so.
    const TDateTime& OwningDate() const;
    TDateTime& OwningDate();
    DayNumber OwningDay() const { return OwningDate().Day(); }

    /// Minutes from start to end.
    int Length() const { return MinutesBetween(start, end); }

    /// Minutes from start to end, less the unpaid breaks. A type without limits has no breaks.
    int PaidMinutes(BreakBasis basis) const;

    /// Whether the shift shares any time with [from, to).
    bool Overlaps(TDateTime from, TDateTime to) const { return end > from && start < to; }

    /// Puts the shift on another owning day at the same times of day.
    void MoveToDay(int day);

    /// The number of breaks that the schedule type has; 0 while automatic breaks are off.
    int BreakCount() const;
    bool HasBreakSlot(int n) const { return n < BreakCount(); }
    int BreakLength(int n) const;
    bool IsBreakSet(int n) const { return !breaks[n].IsEmpty(); }
    /// Whether the shift is long enough for break `n` of its type, and has room for it: automatic placement
    /// gives it that break.
    bool TakesBreak(int n) const;
    void ClearBreaks() { breaks.fill(TDateTime::Empty()); }

    /// Unsets break `n` and unlocks it.
    void RemoveBreak(int n);

    PartMask LockedParts() const;

    /// Whether any of `parts` is locked.
    bool IsLocked(PartMask parts = kWholeShift) const { return (LockedParts() & parts) != 0; }
    void SetLocked(PartMask parts, bool locked);

    /// The owning date as month/day.
    std::string DateText() const;

    /// The times in the user's 12- or 24-hour form, marked when they are not on the owning day. BreakText is
    /// empty for a break that the schedule type does not have, and a word for one that is not set.
    std::string StartText() const;
    std::string EndText() const;
    std::string BreakText(int n) const;

    /// Set a time from what the user typed, keeping the owning day. A 12-hour time without "a" or "p" moves
    /// by twelve hours if that puts it in order; an end that is not after the start makes a night shift. A
    /// blank text unsets a break. When the text is no time, they tell the user and return false.
    bool SetStartText(std::string_view text);
    bool SetEndText(std::string_view text);
    bool SetBreakText(int n, std::string_view text);

    /// MBR_PROCEED if the shift lasts at least kMinShiftMinutes. The user cannot overrule it.
    MessageResult CheckMinLength(CheckMode mode, Alternative alternative = Alternative::None) const;

    /// MBR_PROCEED if the breaks lie inside the shift, in order and apart. The user cannot overrule it.
    MessageResult CheckBreaks(CheckMode mode, Alternative alternative = Alternative::None) const;

    /// MBR_PROCEED if break `n` keeps to its rule, or the user accepts that it does not.
    MessageResult CheckBreakFits(int n, CheckMode mode, Alternative alternative = Alternative::None) const;

    bool operator==(const tShiftData&) const = default;
};

}  // namespace hv
