/*
 * Does the time arithmetic, text entry and checks of one shift and its breaks. A shift may cross
 * midnight; the countByEndDay preference settles whether its start or its end gives the owning
 * day, on which moving, typed times and the placing of breaks depend. The rules for breaks come
 * from the store's limits for the shift's schedule type. The Check methods look for a fault first
 * and then let the mode decide whether it is merely returned, shown, or put to the user as a
 * question.
 */
#include "core/db/shift_data.h"

#include <algorithm>

#include "core/db/store.h"
#include "core/db/time_entry.h"
#include "core/services/config.h"
#include "core/services/messages.h"
#include "core/services/text_utils.h"
#include "texts/date_time.h"
#include "texts/records.h"

namespace hv {
namespace {

// The shift has one part of its own besides the breaks. Part n owns bits 2n and 2n+1 of shiftLock,
// so the mask of part 1 is 0b11 << 2 = 0b1100.
constexpr int kPartCount = 1 + kMaxBreaks;
constexpr int kLockBitsPerPart = 2;
constexpr unsigned kLockField = 0b11;

const tBreakRule& RuleOf(const tShiftData& shift, int n) {
    return Store().LimitsOf(shift.scheduleType).breakRules.at(n);
}

bool SetEndFromText(tShiftData& shift, SpanEnd which, std::string_view text) {
    const std::optional<TypedTime> typed = TypedTime::Parse(text);
    if (!typed) return false;

    // The day is read before either end moves, since it is taken from one of them. Both ends then
    // go to that day, so that a former overnight span leaves neither on a neighbouring day.
    const int day = shift.OwningDay();
    shift.start.SetDay(day);
    shift.end.SetDay(day);
    typed->SetSpanEnd(which, shift.start, shift.end, day);
    return true;
}

/// Whether a time on the shift's owning day lies beyond the end of the shift that is on that day.
bool BelongsToOtherDay(const tShiftData& shift, TDateTime time) {
    // The bounds differ: a time equal to the start stays on the owning day, while one equal to the
    // end counts as beyond it.
    return Config().prefs.countByEndDay ? time >= shift.end : time < shift.start;
}

/// The time at which a break at that minute of the day is taken.
TDateTime BreakAt(const tShiftData& shift, int minute) {
    // Take a shift from Monday 22:00 to Tuesday 06:00. Counted by its start, a break at 02:00 is
    // tried on Monday, lies before the start and moves to Tuesday. Counted by its end, one at
    // 23:00 is tried on Tuesday, lies past the end and moves back to Monday.
    const TDateTime time(shift.OwningDay(), minute);
    if (!BelongsToOtherDay(shift, time)) return time;
    return time.PlusDays(Config().prefs.countByEndDay ? -1 : 1);
}

/// Why the breaks cannot stand as they are; nothing if they can.
std::optional<MessageId> BreaksFault(const tShiftData& shift) {
    TDateTime previousEnd = shift.start;
    for (int n = 0; n < shift.BreakCount(); ++n) {
        // Breaks that are not set are skipped, so each one is compared with the last set break
        // before it.
        if (!shift.IsBreakSet(n)) continue;
        const TDateTime breakEnd = shift.breaks[n].PlusMinutes(shift.BreakLength(n));
        if (shift.breaks[n] < shift.start || breakEnd > shift.end) return Msg::BreakOutsideShift;
        // Breaks may touch: after one at 12:00 of 30 minutes, the next may start at 12:30 but not
        // at 12:15.
        if (shift.breaks[n] < previousEnd) return Msg::BreaksOutOfOrder;
        previousEnd = breakEnd;
    }
    return std::nullopt;
}

std::string BrokenRuleText(const tShiftData& shift, int n) {
    const tBreakRule& rule = RuleOf(shift, n);
    // The names of the breaks must have consecutive message ids from FirstBreak on, in the order
    // of the breaks.
    const std::string& name = MessageText(Msg::FirstBreak + n);
    // Comes first because the permitted times mean nothing for a shift too short to have the
    // break.
    if (shift.Length() < rule.minShift) return MessageText(Msg::ShiftTooShortForBreak, name);

    const auto text = [&](TDateTime time) { return TimeText(time, shift.OwningDay()); };
    return MessageText(Msg::BreakOutsideRule, name, text(shift.breaks[n]),
                       text(shift.start.PlusMinutes(rule.earliest)),
                       text(shift.start.PlusMinutes(rule.latest)));
}

/// The reason, under a line that names the person and the day if the mode asks for that.
std::string FaultText(const tShiftData& shift, CheckMode mode, const std::string& reason) {
    if (mode == CheckMode::Tell) return reason;

    // Days 0 to 6 stand for a typical week, which has weekdays but no real dates.
    const bool isTypicalWeek = shift.OwningDay() >= 0 && shift.OwningDay() < kDaysPerWeek;
    const std::string day =
        shift.OwningDate().Format(isTypicalWeek ? DTF_WEEKDAY_ALT : DTF_LONG_DATE_NO_YEAR);
    const std::string name = Store().NameOf(shift.personId).FullName();
    return (name.empty() ? day : name + ' ' + day) + '\n' + reason;
}

MessageResult ShowNotice(MessageId title, std::string_view text) {
    ShowMessageText(title, text);
    // The result is the same as in silent mode: the user has been told but not asked.
    return MBR_SILENT_FAULT;
}

}  // namespace

const TDateTime& tShiftData::OwningDate() const {
    return Config().prefs.countByEndDay ? end : start;
}

TDateTime& tShiftData::OwningDate() {
    return Config().prefs.countByEndDay ? end : start;
}

// Without automatic breaks the whole length is paid. Otherwise each unpaid break that counts is
// deducted: 510 minutes with one of 30 give 480. AsSet counts the breaks that have a time, the
// other basis those that the shift's length calls for.
int tShiftData::PaidMinutes(BreakBasis basis) const {
    int minutes = Length();
    if (!Config().settings.autoBreaksOn) return minutes;

    const tLimitsData& limits = Store().LimitsOf(scheduleType);
    for (int n = 0; n < limits.BreakCount(); ++n) {
        const tBreakRule& rule = limits.breakRules[n];
        const bool taken = basis == BreakBasis::AsSet ? IsBreakSet(n) : TakesBreak(n);
        if (taken && !rule.paid) minutes -= rule.length;
    }
    return minutes;
}

void tShiftData::MoveToDay(int day) {
    // The ends must move first, because BreakAt places each break by the new owning day and span.
    // Only a break's minute of the day is kept.
    PutSpanOnDay(start, end, day);
    for (TDateTime& time : breaks)
        if (!time.IsEmpty()) time = BreakAt(*this, time.Minute());
}

int tShiftData::BreakCount() const {
    return Config().settings.autoBreaksOn ? Store().LimitsOf(scheduleType).BreakCount() : 0;
}

bool tShiftData::TakesBreak(int n) const {
    return HasBreakSlot(n) && Length() >= RuleOf(*this, n).ShortestShift();
}

int tShiftData::BreakLength(int n) const {
    return RuleOf(*this, n).length;
}

void tShiftData::RemoveBreak(int n) {
    breaks.at(n) = TDateTime::Empty();
    // The lock goes too, or LockedParts would still report a part that has no time.
    SetLocked(BreakPartBit(n), false);
}

PartMask tShiftData::LockedParts() const {
    PartMask parts = 0;
    // Either bit of a field makes its part locked: 0b0110 has 0b10 for part 0 and 0b01 for part 1,
    // so both are reported.
    for (int part = 0; part < kPartCount; ++part)
        if (shiftLock & (kLockField << (kLockBitsPerPart * part))) parts |= 1 << part;
    return parts;
}

void tShiftData::SetLocked(PartMask parts, bool locked) {
    for (int part = 0; part < kPartCount; ++part) {
        if ((parts & (1 << part)) == 0) continue;
        // Both bits are cleared first, so that a locked part ends up as 0b01 whatever it held.
        // Locking part 1 in 0b1011 gives 0b0011 and then 0b0111; parts outside the mask keep their
        // bits.
        shiftLock &= ~(kLockField << (kLockBitsPerPart * part));
        if (locked) shiftLock |= 1 << (kLockBitsPerPart * part);
    }
}

std::string tShiftData::DateText() const {
    return OwningDate().Format(DTF_MONTH_DAY);
}

std::string tShiftData::StartText() const {
    return SpanEndText(SpanEnd::Start, start, end);
}

std::string tShiftData::EndText() const {
    return SpanEndText(SpanEnd::End, start, end);
}

std::string tShiftData::BreakText(int n) const {
    if (!HasBreakSlot(n)) return {};
    return IsBreakSet(n) ? TimeText(breaks[n], OwningDay()) : MessageText(Msg::NoBreak);
}

bool tShiftData::SetStartText(std::string_view text) {
    return SetEndFromText(*this, SpanEnd::Start, text);
}

bool tShiftData::SetEndText(std::string_view text) {
    return SetEndFromText(*this, SpanEnd::End, text);
}

bool tShiftData::SetBreakText(int n, std::string_view text) {
    // Clearing by text leaves the part's lock as it was, unlike RemoveBreak.
    if (IsBlankText(text) || Abbreviates(text, MessageText(Msg::NoBreak))) {
        breaks.at(n) = TDateTime::Empty();
        return true;
    }
    const std::optional<TypedTime> typed = TypedTime::Parse(text);
    if (!typed) return false;

    const TDateTime time(OwningDay(), typed->minute);
    // The first test matters when shifts count by their end day, as BelongsToOtherDay then looks
    // only at the end. Only a time that does not fit on the owning day is open to a guess; any
    // other stands as typed.
    const bool outOfOrder = time < start || BelongsToOtherDay(*this, time);
    breaks.at(n) = BreakAt(*this, outOfOrder ? typed->GuessedMinute(start, time) : typed->minute);
    return true;
}

MessageResult tShiftData::CheckMinLength(CheckMode mode, Alternative alternative) const {
    if (Length() >= kMinShiftMinutes) return MBR_PROCEED;
    if (mode == CheckMode::Silent) return MBR_SILENT_FAULT;

    // The person and day are named here even in Tell mode, as the mode passed on is fixed.
    const std::string text = FaultText(*this, CheckMode::TellWithName, MessageText(Msg::ShiftTooShort));
    if (mode == CheckMode::Notice) return ShowNotice(Msg::ShiftTooShortTitle, text);
    return AskCancelStopAlt(Msg::ShiftTooShortTitle, text, alternative);
}

MessageResult tShiftData::CheckBreaks(CheckMode mode, Alternative alternative) const {
    const std::optional<MessageId> fault = BreaksFault(*this);
    if (!fault) return MBR_PROCEED;
    if (mode == CheckMode::Silent) return MBR_SILENT_FAULT;

    const std::string text = FaultText(*this, mode, MessageText(*fault));
    if (mode == CheckMode::Notice) return ShowNotice(Msg::BreakProblemTitle, text);
    return AskCancelStopAlt(Msg::BreakProblemTitle, text, alternative);
}

MessageResult tShiftData::CheckBreakFits(int n, CheckMode mode, Alternative alternative) const {
    const tBreakRule& rule = RuleOf(*this, n);
    // Break n must be set. Both limits are inclusive: with a latest offset of 240 and a start at
    // 08:00, 12:00 fits and 12:01 does not.
    const int offset = MinutesBetween(start, breaks[n]);
    if (Length() >= rule.minShift && rule.earliest <= offset && offset <= rule.latest) return MBR_PROCEED;
    if (mode == CheckMode::Silent) return MBR_SILENT_FAULT;

    const std::string text = FaultText(*this, mode, BrokenRuleText(*this, n));
    if (mode == CheckMode::Notice) return ShowNotice(Msg::BreakProblemTitle, text);
    if (alternative == Alternative::Offered)
        return AskProceedCancelAlt(Msg::BreakProblemTitle, text, alternative);
    return AskProceedCancelStop(Msg::BreakProblemTitle, text);
}

}  // namespace hv
