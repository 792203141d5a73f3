/*
 * Checks a typical week for shifts that overlap and for paid hours outside the daily and weekly
 * limits, and asks the user about what it finds. The checks do not depend on each other and change
 * no rows; each returns the user's answer, and the caller decides what follows from it. Hours are
 * totalled afresh from the given rows, while limits and names come from the store.
 */
#include "commands/pers_hrs_checks.h"

#include <vector>

#include "core/db/store.h"
#include "core/services/messages.h"
#include "texts/people_commands.h"
#include "texts/records.h"
#include "texts/shift_commands.h"

namespace hv {
namespace {

std::string WeekdayName(int weekday) {
    return TDateTime(weekday, 0).Format(DTF_WEEKDAY_ALT);
}

/// A time of the row, in minutes from the start of the user's week.
int WeekMinute(const tPersHrsData& row, TDateTime time) {
    // Both ends of a shift move by the offset of its owning day, so an end after midnight stays
    // after its start. If Sunday has column 6, a Sunday time moves on by 6 days.
    return time.PlusDays(WeekDayToColumn(row.OwningDay()) - row.OwningDay()).TotalMinutes();
}

MessageResult TellOverlap(const tPersHrsData& earlier, const tPersHrsData& later, Alternative alternative) {
    const std::string text =
        MessageText(Msg::TypicalShiftsOverlap, Store().NameOf(earlier.personId).FullName(),
                    WeekdayName(earlier.OwningDay()), earlier.TypicalStartText(), earlier.TypicalEndText(),
                    WeekdayName(later.OwningDay()), later.TypicalStartText(), later.TypicalEndText());
    return AskCancelStopAlt(Msg::OverlapTitle, text, alternative);
}

MessageResult AskAboutLimit(MessageId title, const std::string& text, Alternative alternative) {
    return alternative == Alternative::Offered ? AskProceedCancelAlt(title, text, alternative)
                                               : AskProceedCancelStop(title, text);
}

tHoursData TotalsOf(const TPersHrsList& week) {
    tHoursData totals;
    totals.CalcFromShifts(week);
    return totals;
}

}  // namespace

MessageResult CheckHoursWeek(const TPersHrsList& week, Alternative alternative) {
    std::vector<tPersHrsData> working;
    for (const tPersHrsData& row : week) {
        // Without these rows, the working shifts on either side of a day off are compared with
        // each other.
        if (!row.HasStatus(PHS_UNAVAILABLE | PHS_TYPICAL_OFF)) working.push_back(row);
    }
    for (std::size_t i = 0; i < working.size(); ++i) {
        const bool isLast = i + 1 == working.size();
        const tPersHrsData& earlier = working[i];
        const tPersHrsData& later = working[isLast ? 0 : i + 1];
        // Neighbours are compared in list order, so the rows must come in order of time. The last
        // is held against the first a week later: in a week from Sunday, a Saturday shift until
        // 6:00 the next day ends at minute 10440, and a first start on Sunday at 5:00 counts as
        // 300 + 10080 = 10380, an overlap. An end equal to the next start passes.
        const int laterStart = WeekMinute(later, later.start.PlusDays(isLast ? kDaysPerWeek : 0));
        if (WeekMinute(earlier, earlier.end) > laterStart) return TellOverlap(earlier, later, alternative);
    }
    return MBR_PROCEED;
}

MessageResult CheckDayRecord(const TFilter& owner, const TPersHrsList& week, int weekday,
                             Alternative alternative) {
    const int minutes = TotalsOf(week).dayMinutes.at(weekday);
    const tLimitsData& limits = Store().LimitsOf(owner.scheduleType);
    const auto ask = [&](MessageId title, auto format, int limit) {
        const std::string text = MessageText(
            format, Store().NameOf(owner.person).FullName(), DecimalHoursText(minutes), WeekdayName(weekday),
            Store().CodeName(LBL_LIMCODE, owner.scheduleType), DecimalHoursText(limit));
        return AskAboutLimit(title, text, alternative);
    };
    // Exactly the maximum passes: with 480 minutes in force, 480 ask nothing and 481 do.
    if (minutes > limits.DayMaxInForce())
        return ask(Msg::OverDailyMaximumTitle, Msg::OverDailyMaximum, limits.dayMax);
    // A day without paid minutes counts as off, not as one under the minimum.
    if (minutes > 0 && minutes < limits.DayMinInForce()) {
        return ask(Msg::UnderDailyMinimumTitle, Msg::UnderDailyMinimum, limits.dayMin);
    }
    return MBR_PROCEED;
}

MessageResult CheckWeekLimit(const TFilter& owner, const TPersHrsList& week, Alternative alternative) {
    const int minutes = TotalsOf(week).weekMinutes;
    const int maximum = Store().LimitsOf(owner.scheduleType).WeekMaxInForce();
    if (minutes <= maximum) return MBR_PROCEED;
    const std::string text = MessageText(Msg::OverWeeklyMaximum, Store().NameOf(owner.person).FullName(),
                                         DecimalHoursText(minutes), DecimalHoursText(maximum), "",
                                         Store().CodeName(LBL_LIMCODE, owner.scheduleType));
    return AskAboutLimit(Msg::OverWeeklyMaximumTitle, text, alternative);
}

}  // namespace hv
