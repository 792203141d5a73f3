/*
 * Shows and reads the times of a span that may cross midnight. A span belongs to one owning day,
 * that of its start or its end as the preferences say, and the other end may fall on a
 * neighbouring day. Typed times go through TypedTime::Parse() and then SetSpanEnd(), which settles
 * the half of the day and the dates.
 */
#include "core/db/time_entry.h"

#include "core/services/config.h"
#include "core/services/text_utils.h"

namespace hv {
namespace {

constexpr int kHalfDay = kMinutesPerDay / 2;

MinutesFormat TimeFormat(int dayOffset) {
    using enum MinutesFormat;
    const bool clock24 = Config().prefs.clock24;
    if (dayOffset > 0) return clock24 ? HoursNextDay : Time12NextDay;
    if (dayOffset < 0) return clock24 ? HoursPreviousDay : Time12PreviousDay;
    return clock24 ? Hours : Time12;
}

}  // namespace

std::string TimeText(TDateTime time, int owningDay) {
    return FormatMinutes(time.Minute(), TimeFormat(time.Day() - owningDay));
}

std::string SpanEndText(SpanEnd which, TDateTime start, TDateTime end) {
    return TimeText(which == SpanEnd::Start ? start : end,
                    (Config().prefs.countByEndDay ? end : start).Day());
}

void PutSpanOnDay(TDateTime& start, TDateTime& end, int owningDay) {
    start.SetDay(owningDay);
    end.SetDay(owningDay);
    // Equal times count as a full day. For 22:00 to 6:00 owned by day 10, the start moves to day 9
    // or the end to day 11.
    if (start < end) return;
    if (Config().prefs.countByEndDay)
        start.SetDay(owningDay - 1);
    else
        end.SetDay(owningDay + 1);
}

std::optional<TypedTime> TypedTime::Parse(std::string_view text) {
    TDateTime time;
    if (!time.Parse(DTF_HOURS, text, Report::Tell)) return std::nullopt;

    const int minute = time.Minute();
    // Only 1:00 to 12:59 can be meant for either half of the day; 0:30 or 13:00 leaves no doubt.
    const bool onClockFace = minute >= kMinutesPerHour && minute < kHalfDay + kMinutesPerHour;
    const bool hasLetter = text.find_first_of("ampAMP") != std::string_view::npos;
    return TypedTime{minute, !Config().prefs.clock24 && onClockFace && !hasLetter};
}

int TypedTime::GuessedMinute(TDateTime first, TDateTime second) const {
    // With a start of 9:00, a typed end of 5:00 becomes 17:00. With a start of 20:00, an end of
    // 6:00 stays, as 18:00 would still lie before the start.
    if (!couldBeOtherHalf || first.Minute() >= second.Minute() + kHalfDay) return minute;
    return (minute + kHalfDay) % kMinutesPerDay;
}

void TypedTime::SetSpanEnd(SpanEnd which, TDateTime& start, TDateTime& end, int owningDay) const {
    TDateTime& typed = which == SpanEnd::Start ? start : end;
    typed.Set(owningDay, minute);
    // This test must come before PutSpanOnDay(), which moves an end to another day and so hides
    // that the times were out of order.
    if (end <= start) typed.SetMinute(GuessedMinute(start, end));
    PutSpanOnDay(start, end, owningDay);
}

bool Abbreviates(std::string_view typed, std::string_view word) {
    return FoldedMatch(Trimmed(typed), word, Match::Prefix);
}

}  // namespace hv
