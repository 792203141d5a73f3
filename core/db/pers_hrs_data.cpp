/*
 * Turns typed text into the availability and the typical shift of a weekday row, shows both as
 * text again, and checks the row before it is stored. The status bits decide how the times are to
 * be read, so the setters change bits and times together. A blanked time leaves a "not entered"
 * bit behind, which makes the paid minutes 0 and which Validate refuses before it looks at
 * anything else.
 */
#include "core/db/pers_hrs_data.h"

#include "core/db/time_entry.h"
#include "core/services/messages.h"
#include "core/services/text_utils.h"
#include "texts/date_time.h"
#include "texts/records.h"

namespace hv {
namespace {

constexpr unsigned kAvailability = PHS_AVAIL_ALL | PHS_AVAIL_TIMES | PHS_UNAVAILABLE;
constexpr unsigned kWithoutAvailTimes = PHS_AVAIL_ALL | PHS_UNAVAILABLE;
constexpr unsigned kAvailNotEntered = PHS_AVAIL_NO_START | PHS_AVAIL_NO_END;
constexpr unsigned kTypicalNotEntered = PHS_TYPICAL_NO_START | PHS_TYPICAL_NO_END;
constexpr int kLastMinute = kMinutesPerDay - 1;

unsigned TypicalNotEntered(SpanEnd which) {
    return which == SpanEnd::Start ? PHS_TYPICAL_NO_START : PHS_TYPICAL_NO_END;
}

unsigned AvailNotEntered(SpanEnd which) {
    return which == SpanEnd::Start ? PHS_AVAIL_NO_START : PHS_AVAIL_NO_END;
}

// Clears before it sets, so a bit named in both masks ends up set. SetAvailability relies on this
// to swap one availability bit for another.
void ChangeStatus(tPersHrsData& row, unsigned clear, unsigned set) {
    row.status = static_cast<std::uint16_t>((row.status & ~clear) | set);
}

/// Gives the end that is not entered the other end's time of day.
void Collapse(SpanEnd which, TDateTime& start, TDateTime& end, int day) {
    // The right side is worked out before either end is assigned. Blanking the start of 9:00 to
    // 17:00 leaves 17:00 to 17:00, and Minute() drops the date, so an end after midnight comes
    // back to `day`.
    start = end = TDateTime(day, (which == SpanEnd::Start ? end : start).Minute());
}

/// Whether break `n` is not set, but scheduling will place it in a shift made from the row.
bool IsPlacedLater(const tPersHrsData& row, int n) {
    return !row.HasStatus(PHS_TYPICAL_OFF | kTypicalNotEntered) && !row.IsBreakSet(n) && row.TakesBreak(n);
}

// The status words come before the "not entered" test, so a row without hours shows its word at
// both ends.
std::string AvailText(const tPersHrsData& row, SpanEnd which) {
    if (row.HasStatus(PHS_UNAVAILABLE)) return MessageText(Msg::NotAvailable);
    if (row.HasStatus(PHS_AVAIL_ALL)) return MessageText(Msg::AvailableAllDay);
    if (row.HasStatus(AvailNotEntered(which))) return {};
    return SpanEndText(which, row.availStart, row.availEnd);
}

std::string TypicalText(const tPersHrsData& row, SpanEnd which) {
    if (row.HasStatus(PHS_TYPICAL_OFF)) return MessageText(Msg::TypicalDayOff);
    if (row.HasStatus(TypicalNotEntered(which))) return {};
    return SpanEndText(which, row.start, row.end);
}

// Tries the status word first, then a blank, then a time. On a day off the stored times are
// placeholders, so a typed time must not take them for real ones.
bool SetTypicalText(tPersHrsData& row, SpanEnd which, std::string_view text) {
    const int day = row.OwningDay();
    const bool wasOff = row.HasStatus(PHS_TYPICAL_OFF);
    if (Abbreviates(text, MessageText(Msg::TypicalDayOff))) {
        ChangeStatus(row, kTypicalNotEntered, PHS_TYPICAL_OFF);
        // The placeholder span covers the whole owning day, from minute 0 to kLastMinute.
        row.start = TDateTime(day, 0);
        row.end = TDateTime(day, kLastMinute);
        row.ClearBreaks();
        return true;
    }
    if (IsBlankText(text)) {
        if (wasOff) return false;
        ChangeStatus(row, 0, TypicalNotEntered(which));
        Collapse(which, row.start, row.end, day);
        return true;
    }

    const std::optional<TypedTime> typed = TypedTime::Parse(text);
    // Parsing comes before the first change, so a text that is no time leaves the row as it was.
    if (!typed) return false;
    // Both ends go back to the owning day before SetSpanEnd applies the typed time. A day off
    // supplies the full day instead of old hours.
    row.start = TDateTime(day, wasOff ? 0 : row.start.Minute());
    row.end = TDateTime(day, wasOff ? kLastMinute : row.end.Minute());
    typed->SetSpanEnd(which, row.start, row.end, day);
    // Typing 9:00 as the start of a day off sets both "not entered" bits here, and the next call
    // clears the start's bit. PHS_TYPICAL_NO_END remains until the end is typed too.
    if (wasOff) ChangeStatus(row, PHS_TYPICAL_OFF, kTypicalNotEntered);
    ChangeStatus(row, TypicalNotEntered(which), 0);
    return true;
}

void SetAvailability(tPersHrsData& row, PersHrsStatus availability) {
    row.NormalizeStatus();  // a day that was unavailable stays a day off
    ChangeStatus(row, kAvailability, availability);
    // The second pass applies what the new availability implies: no missing-time bits without
    // hours, and a typical day off when unavailable. With PHS_AVAIL_TIMES it leaves a bit for an
    // end that is still blank.
    row.NormalizeStatus();
}

bool SetAvailText(tPersHrsData& row, SpanEnd which, std::string_view text) {
    const int day = row.OwningDay();
    // Must be read before SetAvailability, which replaces the bits it tests.
    const bool hadNoTimes = row.HasStatus(kWithoutAvailTimes);
    if (Abbreviates(text, MessageText(Msg::AvailableAllDay))) {
        SetAvailability(row, PHS_AVAIL_ALL);
        return true;
    }
    if (Abbreviates(text, MessageText(Msg::NotAvailable))) {
        SetAvailability(row, PHS_UNAVAILABLE);
        // SetAvailability has just made this a typical day off through NormalizeStatus, so no
        // breaks may remain.
        row.ClearBreaks();
        return true;
    }
    if (IsBlankText(text)) {
        if (hadNoTimes) return false;
        ChangeStatus(row, 0, AvailNotEntered(which));
        Collapse(which, row.availStart, row.availEnd, day);
        return true;
    }

    const std::optional<TypedTime> typed = TypedTime::Parse(text);
    if (!typed) return false;
    SetAvailability(row, PHS_AVAIL_TIMES);
    // Coming from a row without hours, the old times mean nothing. Typing 8:00 as the start gives
    // 8:00 to the day's last minute, with PHS_AVAIL_NO_END still set.
    if (hadNoTimes) {
        row.availStart = TDateTime(day, 0);
        row.availEnd = TDateTime(day, kLastMinute);
        ChangeStatus(row, 0, kAvailNotEntered);
    }
    typed->SetSpanEnd(which, row.availStart, row.availEnd, day);
    ChangeStatus(row, AvailNotEntered(which), 0);
    return true;
}

// Names one missing time at a time, the typical shift's before the available hours'.
std::optional<MessageId> MissingTime(const tPersHrsData& row) {
    if (row.HasStatus(PHS_TYPICAL_NO_START)) return Msg::TypicalStartMissing;
    if (row.HasStatus(PHS_TYPICAL_NO_END)) return Msg::TypicalEndMissing;
    if (row.HasStatus(PHS_AVAIL_NO_START)) return Msg::AvailStartMissing;
    if (row.HasStatus(PHS_AVAIL_NO_END)) return Msg::AvailEndMissing;
    return std::nullopt;
}

std::optional<MessageId> OutsideAvailability(const tPersHrsData& row) {
    // Without available hours there are no bounds to compare with. A shift that starts or ends
    // exactly on a bound passes.
    if (!row.HasStatus(PHS_AVAIL_TIMES)) return std::nullopt;
    if (row.start < row.availStart) return Msg::TypicalStartsTooEarly;
    if (row.end > row.availEnd) return Msg::TypicalEndsTooLate;
    return std::nullopt;
}

// In silent mode the fault goes straight back to the caller and nobody is asked.
MessageResult Refuse(CheckMode mode, MessageId title, MessageId reason) {
    if (mode == CheckMode::Silent) return MBR_SILENT_FAULT;
    return AskCancelStopAlt(title, MessageText(reason), Alternative::Offered);
}

// Stops at the first check that does not return MBR_PROCEED, so the user faces one problem at a
// time.
MessageResult CheckTypicalShift(const tPersHrsData& row, CheckMode mode) {
    if (const MessageResult result = row.CheckBreaks(mode, Alternative::Offered); result != MBR_PROCEED)
        return result;
    if (const MessageResult result = row.CheckMinLength(mode, Alternative::Offered); result != MBR_PROCEED)
        return result;
    if (const auto reason = OutsideAvailability(row))
        return Refuse(mode, Msg::OutsideAvailableHoursTitle, *reason);
    return MBR_PROCEED;
}

MessageResult CheckMovedBreaks(const tPersHrsData& row, CheckMode mode, const tPersHrsData* previous) {
    for (int n = 0; n < row.BreakCount(); ++n) {
        // Without a previous row every set break is checked. A new start counts as a move for all
        // of them, even if their own times are unchanged; a new end alone does not.
        const bool moved = !previous || previous->breaks[n] != row.breaks[n] || previous->start != row.start;
        if (!moved || !row.IsBreakSet(n)) continue;
        const MessageResult result = row.CheckBreakFits(n, mode, Alternative::Offered);
        if (result != MBR_PROCEED) return result;
    }
    return MBR_PROCEED;
}

}  // namespace

// The order matters, since the last step relies on the day off that the first one sets. 0x0A04
// (unavailable, both starts missing) becomes 0x0B04, then 0x0304, then 0x0104.
void tPersHrsData::NormalizeStatus() {
    if (HasStatus(PHS_UNAVAILABLE)) ChangeStatus(*this, 0, PHS_TYPICAL_OFF);
    if (HasStatus(kWithoutAvailTimes)) ChangeStatus(*this, kAvailNotEntered, 0);
    if (HasStatus(PHS_TYPICAL_OFF)) ChangeStatus(*this, kTypicalNotEntered, 0);
}

void tPersHrsData::MoveToDay(int day) {
    tShiftData::MoveToDay(day);
    // Without available hours, availStart and availEnd carry no meaning and stay untouched.
    if (!HasStatus(kWithoutAvailTimes)) PutSpanOnDay(availStart, availEnd, day);
}

int tPersHrsData::PaidMinutes(BreakBasis basis) const {
    // While a time is missing, Collapse has left a span of no length, and on a day off the times
    // are placeholders, so neither may be counted.
    return HasStatus(PHS_UNAVAILABLE | PHS_TYPICAL_OFF | kTypicalNotEntered) ? 0
                                                                             : tShiftData::PaidMinutes(basis);
}

std::string tPersHrsData::AvailStartText() const {
    return AvailText(*this, SpanEnd::Start);
}

std::string tPersHrsData::AvailEndText() const {
    return AvailText(*this, SpanEnd::End);
}

std::string tPersHrsData::TypicalStartText() const {
    return TypicalText(*this, SpanEnd::Start);
}

std::string tPersHrsData::TypicalEndText() const {
    return TypicalText(*this, SpanEnd::End);
}

std::string tPersHrsData::BreakText(int n) const {
    // The day off must be handled first: IsPlacedLater is false for it, and the slot would
    // otherwise fall through to the base text.
    if (HasBreakSlot(n) && HasStatus(PHS_TYPICAL_OFF)) return MessageText(Msg::TypicalDayOff);
    if (IsPlacedLater(*this, n)) return MessageText(Msg::BreakToBePlaced);
    return tShiftData::BreakText(n);
}

bool tPersHrsData::SetBreakText(int n, std::string_view text) {
    if (!Abbreviates(text, MessageText(Msg::BreakToBePlaced))) return tShiftData::SetBreakText(n, text);
    // An empty time marks the break as not set, which IsPlacedLater looks for. at() throws if `n`
    // is out of range.
    breaks.at(n) = TDateTime::Empty();
    return true;
}

bool tPersHrsData::SetAvailStartText(std::string_view text) {
    return SetAvailText(*this, SpanEnd::Start, text);
}

bool tPersHrsData::SetAvailEndText(std::string_view text) {
    return SetAvailText(*this, SpanEnd::End, text);
}

bool tPersHrsData::SetTypicalStartText(std::string_view text) {
    return SetTypicalText(*this, SpanEnd::Start, text);
}

bool tPersHrsData::SetTypicalEndText(std::string_view text) {
    return SetTypicalText(*this, SpanEnd::End, text);
}

MessageResult tPersHrsData::Validate(CheckMode mode, const tPersHrsData* previous) const {
    // Must come first, because a collapsed span such as 17:00 to 17:00 would make the length and
    // availability checks complain about the wrong thing.
    if (const auto missing = MissingTime(*this)) return Refuse(mode, Msg::TimeMissingTitle, *missing);
    if (!HasStatus(PHS_TYPICAL_OFF))
        if (const MessageResult result = CheckTypicalShift(*this, mode); result != MBR_PROCEED) return result;
    return CheckMovedBreaks(*this, mode, previous);
}

}  // namespace hv
