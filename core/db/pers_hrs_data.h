#pragma once

#include "core/db/shift_data.h"

namespace hv {

/// The bits of tPersHrsData::status. Exactly one of the first three is set.
enum PersHrsStatus : std::uint16_t {
    PHS_AVAIL_ALL = 0x0001,    ///< available all day
    PHS_AVAIL_TIMES = 0x0002,  ///< available from availStart to availEnd
    PHS_UNAVAILABLE = 0x0004,  ///< not available; implies PHS_TYPICAL_OFF
    PHS_TYPICAL_OFF = 0x0100,  ///< no typical shift
    PHS_TYPICAL_NO_START = 0x0200,
    PHS_TYPICAL_NO_END = 0x0400,
    PHS_AVAIL_NO_START = 0x0800,
    PHS_AVAIL_NO_END = 0x1000,
};

/// The bits of a row that is still being typed. No stored row has any of them.
inline constexpr unsigned kTimesNotEntered =
    PHS_TYPICAL_NO_START | PHS_TYPICAL_NO_END | PHS_AVAIL_NO_START | PHS_AVAIL_NO_END;

/// One weekday of a person's typical week: the shift they usually work, and when they are available.
/// The owning day is the weekday, 0 (Sunday) to 6, and `schedule` holds the person's work group.
struct tPersHrsData : tShiftData {
    TDateTime availStart = TDateTime::Empty();
    TDateTime availEnd = TDateTime::Empty();
    std::uint16_t status = PHS_AVAIL_ALL | PHS_TYPICAL_OFF;

    void Clear() { *this = {}; }

    /// Whether any of the PersHrsStatus `bits` is set.
    bool HasStatus(unsigned bits) const { return (status & bits) != 0; }

    /// Sets and clears the bits that follow from the others.
    void NormalizeStatus();

    /// Puts the typical shift and the available hours on another day.
    void MoveToDay(int day);

    /// The paid minutes of the typical shift; 0 on a day off and while one of its times is missing.
    int PaidMinutes(BreakBasis basis) const;

    /// What the grids show: a time, the word for the day's status, or nothing for a time not yet entered.
    std::string AvailStartText() const;
    std::string AvailEndText() const;
    std::string TypicalStartText() const;
    std::string TypicalEndText() const;
    /// A break that is not set but that the typical shift takes reads as a word of its own: the paid minutes
    /// already leave it out, and scheduling places it.
    std::string BreakText(int n) const;

    /// Take what the user typed: a time, the first letters of a status word, or a blank to unset the time.
    /// They return false, changing nothing, for a text that is no time (the user is told) and for a blank
    /// where a status word stands (silently).
    bool SetAvailStartText(std::string_view text);
    bool SetAvailEndText(std::string_view text);
    bool SetTypicalStartText(std::string_view text);
    bool SetTypicalEndText(std::string_view text);
    /// Also takes the first letters of the word for a break that scheduling places, which leaves it unset.
    bool SetBreakText(int n, std::string_view text);

    /// MBR_PROCEED if the row may be stored. Breaks that lie as they did in `previous` are not held against
    /// their rules again. Every question offers MBR_ALTERNATE.
    MessageResult Validate(CheckMode mode, const tPersHrsData* previous = nullptr) const;

    bool operator==(const tPersHrsData&) const = default;
};

}  // namespace hv
