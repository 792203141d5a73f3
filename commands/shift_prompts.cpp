/*
 * Asks the user about one shift and reads the typed times back into it. The two questions that
 * take times work on a copy and repeat until it is valid, then assign it to the caller's shift;
 * any other answer returns before that. The availability warning only asks and changes nothing.
 */
#include "commands/shift_prompts.h"

#include "core/db/store.h"
#include "core/services/config.h"
#include "core/services/messages.h"
#include "texts/shift_commands.h"

namespace hv {
namespace {

struct ShiftTexts {
    std::string date;
    std::string start;
    std::string end;
    std::string schedule;
};

/// Empty texts for no shift.
ShiftTexts TextsOf(const tShiftData* shift) {
    if (!shift) return {};
    return {shift->OwningDate().Format(DTF_LONG_DATE_NO_YEAR), shift->StartText(), shift->EndText(),
            Store().CodeName(LBL_SCHED, shift->schedule)};
}

std::string PersonOf(const tShiftData& shift) {
    return Store().NameOf(shift.personId).FullName();
}

/// The shift from the first to the last minute of a day, which is what typed times are read against.
tShiftData OverWholeDay(tShiftData shift, int day) {
    // Typed times thus have a known day to refer to, whatever the shift's old times were.
    shift.start = {day, 0};
    shift.end = {day, kMinutesPerDay - 1};
    return shift;
}

/// Reads the time that decides the owning day first.
bool SetTypedTimes(tShiftData& shift, const ShiftTexts& typed) {
    // If the first text cannot be read, `&&` skips the second.
    if (Config().prefs.countByEndDay) return shift.SetEndText(typed.end) && shift.SetStartText(typed.start);
    return shift.SetStartText(typed.start) && shift.SetEndText(typed.end);
}

void MoveBreaks(tShiftData& shift, int minutes) {
    const tLimitsData& limits = Store().LimitsOf(shift.scheduleType);
    for (int n = 0; n < limits.breakCount; ++n) {
        if (!shift.IsBreakSet(n)) continue;
        shift.breaks[n] = shift.breaks[n].PlusMinutes(minutes);
        // Tests the new length, so the caller must have set both times before. A shift from 9:00
        // to 17:00 with a break at 12:00, retimed to 10:00 to 15:00, moves the break to 13:00 and
        // keeps it only if the rule's shortest shift is at most five hours.
        if (shift.Length() < limits.breakRules[n].ShortestShift()) shift.RemoveBreak(n);
    }
}

}  // namespace

MessageResult AskShiftOverlap(tShiftData& shift, const TShiftList& overlapping) {
    const ShiftTexts own = TextsOf(&shift);
    const ShiftTexts first = TextsOf(overlapping.At(0));
    const ShiftTexts second = TextsOf(overlapping.At(1));
    const std::string text =
        MessageText(Msg::ShiftOverlaps, PersonOf(shift), first.date, first.start, first.end, first.schedule,
                    second.date, second.start, second.end, second.schedule, own.date, own.schedule);
    while (true) {
        // Each round starts again from the shift's own times, so rejected input is not shown
        // again.
        ShiftTexts typed = own;
        const MessageResult answer =
            AskProceedCancelStop(Msg::OverlapTitle, text, {&typed.start, &typed.end});
        if (answer != MBR_PROCEED) return answer;

        tShiftData retimed = OverWholeDay(shift, shift.OwningDay());
        if (!SetTypedTimes(retimed, typed) || retimed.CheckMinLength(CheckMode::Notice) != MBR_PROCEED)
            continue;
        // `shift` still has its old start here, and the difference may be negative. It must not be
        // overwritten before this.
        MoveBreaks(retimed, MinutesBetween(shift.start, retimed.start));
        shift = retimed;
        return MBR_PROCEED;
    }
}

MessageResult AskShiftTimes(tShiftData& shift) {
    const std::string text = MessageText(Msg::EnterShiftTimes, PersonOf(shift));
    // Declared outside the loop, so after unreadable input the user finds the typed texts again
    // and can correct them.
    std::string start;
    std::string end;
    while (true) {
        const MessageResult answer = AskProceedCancelStop(Msg::ShiftTimesTitle, text, {&start, &end});
        if (answer != MBR_PROCEED) return answer;

        tShiftData timed = OverWholeDay(shift, shift.start.Day());
        if (!timed.SetStartText(start) || !timed.SetEndText(end)) continue;
        // A typical row may have brought breaks along, which mean nothing for freshly typed times.
        timed.ClearBreaks();
        shift = timed;
        return MBR_PROCEED;
    }
}

MessageResult ShowShiftConflict(const tShiftData& shift, const tPersHrsData& row) {
    const ShiftTexts own = TextsOf(&shift);
    const std::string text =
        row.HasStatus(PHS_UNAVAILABLE)
            ? MessageText(Msg::ShiftOnUnavailableDay, PersonOf(shift), own.date, own.start, own.end)
            : MessageText(Msg::ShiftOutsideAvailability, PersonOf(shift), row.AvailStartText(),
                          row.AvailEndText(), own.date, own.start, own.end);
    return AskProceedCancelStop(Msg::AvailabilityTitle, text);
}

}  // namespace hv
