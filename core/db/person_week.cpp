/*
 * Keeps a person's week in three views that must stay in step: records by schedule and type, their
 * totals, and the changes owed to the stored records. Build derives the first two from shifts,
 * while AddShift, RemoveShift and ReplaceShift go through AdjustHours, which applies one
 * difference to all three. Overtime is worked out from the totals and then shared among the
 * records, so it has to follow each change of minutes. CheckLimits compares the totals with an
 * earlier state and asks the user about broken limits.
 */
#include "core/db/person_week.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/db/store.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "texts/records.h"

namespace hv {
namespace {

/// By the weekday, not by the distance from the week's start: that is a day number too, and for a day at the
/// very end of their range it wraps around.
int DayOfWeek(const tShiftData& shift) {
    return WeekDayToColumn(shift.OwningDate().WeekDay());
}

// Adding and removing a shift must measure it the same way, or the two would not cancel out.
int MinutesOf(const tShiftData& shift) {
    return shift.PaidMinutes(BreakBasis::AsSet);
}

/// A limit in minutes, and the schedule type that sets it.
struct Limit {
    int minutes = 0;
    CodeId type = kNoCode;

    std::string TypeName() const { return Store().CodeName(LBL_LIMCODE, type); }
};

struct DayLimits {
    Limit maximum;
    // Starts at the top, so that a lower minimum in force can replace it, while the maximum starts
    // at 0 and grows.
    Limit minimum{kNoLimit};
};

/// The most generous limits among the schedule types that are worked on a day.
DayLimits LimitsOfDay(const THoursList& records, int day) {
    DayLimits result;
    for (const tHoursData& record : records) {
        // A type with no shift on this day has no say in the day's limits.
        if (record.dayCounts[day] == 0) continue;
        const tLimitsData& limits = Store().LimitsOf(record.scheduleType);
        if (limits.DayMaxInForce() >= result.maximum.minutes)
            result.maximum = {limits.DayMaxInForce(), record.scheduleType};
        if (limits.DayMinInForce() < result.minimum.minutes)
            result.minimum = {limits.DayMinInForce(), record.scheduleType};
    }
    return result;
}

MessageResult CheckWeek(const TPersonWeek& week) {
    Limit maximum;
    for (const tHoursData& record : week.records) {
        const int minutes = Store().LimitsOf(record.scheduleType).WeekMaxInForce();
        if (minutes >= maximum.minutes) maximum = {minutes, record.scheduleType};
    }
    // Reaching the maximum exactly is allowed: 2400 minutes pass a limit of 2400.
    if (week.totals.weekMinutes <= maximum.minutes) return MBR_PROCEED;

    return AskProceedCancelStop(
        Msg::OverWeeklyMaximumTitle,
        MessageText(Msg::OverWeeklyMaximum, Store().NameOf(week.personId).FullName(),
                    DecimalHoursText(week.totals.weekMinutes), DecimalHoursText(maximum.minutes),
                    TDateTime(week.weekStart, 0).Format(DTF_WEEK_RANGE), maximum.TypeName()));
}

MessageResult CheckDay(const TPersonWeek& week, int day) {
    const int minutes = week.totals.dayMinutes[day];
    const auto ask = [&](MessageId title, auto format, const Limit& limit) {
        return AskProceedCancelStop(
            title, MessageText(format, Store().NameOf(week.personId).FullName(), DecimalHoursText(minutes),
                               TDateTime(week.weekStart + day, 0).Format(DTF_LONG_DATE_NO_YEAR),
                               limit.TypeName(), DecimalHoursText(limit.minutes)));
    };

    const DayLimits limits = LimitsOfDay(week.records, day);
    if (minutes > limits.maximum.minutes)
        return ask(Msg::OverDailyMaximumTitle, Msg::OverDailyMaximum, limits.maximum);
    // A day without paid minutes is never too short, so days off raise no question.
    if (minutes > 0 && minutes < limits.minimum.minutes)
        return ask(Msg::UnderDailyMinimumTitle, Msg::UnderDailyMinimum, limits.minimum);
    return MBR_PROCEED;
}

}  // namespace

TPersonWeek::TPersonWeek(PersonId person, DayNumber firstDay) : personId(person), weekStart(firstDay) {
    // ResetTotals copies the identity, so it must run after the members are initialized.
    ResetTotals();
}

void TPersonWeek::Build(const TShiftList& shifts) {
    records.Clear();
    // The identity is taken over before any record is made, because RecordIn stamps it on new
    // ones. An empty list keeps the present identity and gives zero totals.
    if (const tShiftData* first = shifts.Front()) {
        value = first->value;
        personId = first->personId;
        weekStart = first->OwningDate().WeekStart();
    }
    for (const tShiftData& shift : shifts)
        RecordIn(records, shift.schedule, shift.scheduleType).AddToDay(DayOfWeek(shift), 1, MinutesOf(shift));
    SumHours();
    // CalcOvertime reads the totals that SumHours has just made, and SpreadOvertime reads the
    // overtime stored here.
    totals.overtime = CalcOvertime();
    SpreadOvertime();
}

void TPersonWeek::SumHours() {
    if (const tHoursData* first = records.Front()) {
        value = first->value;
        personId = first->personId;
        weekStart = first->weekStart;
    }
    ResetTotals();
    for (const tHoursData& record : records) totals.AddTotals(record);
}

void TPersonWeek::AddShift(const tShiftData& shift) {
    AdjustHours(shift.schedule, shift.scheduleType, DayOfWeek(shift), 1, MinutesOf(shift));
}

void TPersonWeek::RemoveShift(const tShiftData& shift) {
    AdjustHours(shift.schedule, shift.scheduleType, DayOfWeek(shift), -1, -MinutesOf(shift));
}

void TPersonWeek::ReplaceShift(const tShiftData& before, const tShiftData& after) {
    // A cell is one schedule, one type and one weekday. Within it the shift count stays, so going
    // from 480 to 450 minutes passes on 0 shifts and -30 minutes. Equal minutes pass on nothing,
    // which keeps empty entries out of `changes`.
    const bool sameCell = before.schedule == after.schedule && before.scheduleType == after.scheduleType &&
                          DayOfWeek(before) == DayOfWeek(after);
    if (!sameCell) {
        RemoveShift(before);
        AddShift(after);
    } else if (const int minutes = MinutesOf(after) - MinutesOf(before); minutes != 0) {
        AdjustHours(after.schedule, after.scheduleType, DayOfWeek(after), 0, minutes);
    }
}

void TPersonWeek::AdjustHours(CodeId schedule, CodeId scheduleType, int day, int shifts, int minutes) {
    // Both members are public and may have been assigned since the totals were made.
    totals.weekStart = weekStart;
    totals.personId = personId;
    totals.AddToDay(day, shifts, minutes);
    RecordIn(records, schedule, scheduleType).AddToDay(day, shifts, minutes);
    RecordIn(changes, schedule, scheduleType).AddToDay(day, shifts, minutes);

    const int overtime = CalcOvertime();
    // Without overtime before or after, no record has a share to move. Otherwise even an unchanged
    // total must be shared out again, since the proportions may have shifted.
    if (overtime == 0 && totals.overtime == 0) return;
    // The old shares must leave `changes` before SpreadOvertime overwrites them. A record going
    // from 60 to 90 contributes -60 and then +90, a net 30.
    AddOvertimeToChanges(-1);
    totals.overtime = overtime;
    SpreadOvertime();
    AddOvertimeToChanges(1);
}

int TPersonWeek::CalcOvertime() const {
    std::array<int, kDaysPerWeek> dayLimits{};
    int weekLimit = 0;
    for (const tHoursData& record : records) {
        const tLimitsData& limits = Store().LimitsOf(record.scheduleType);
        for (int day = 0; day < kDaysPerWeek; ++day)
            if (record.dayCounts[day] != 0)
                dayLimits[day] = std::max(dayLimits[day], limits.DayOvertimeInForce());
        // A record whose shifts were all taken out stays in the list with a count of 0 and must
        // not raise the week's limit.
        if (record.shiftCount != 0) weekLimit = std::max(weekLimit, limits.WeekOvertimeInForce());
    }
    return totals.OvertimeAbove(dayLimits, weekLimit);
}

void TPersonWeek::SpreadOvertime() {
    // Without records, max_element below would return the end, which must not be dereferenced.
    if (records.IsEmpty()) return;

    const std::int64_t overtime = totals.overtime;
    const int total = totals.weekMinutes;
    int remainder = totals.overtime;
    for (tHoursData& record : records) {
        // Adding half the total rounds to the nearest minute. Sharing 61 between two records of
        // 600 gives (61 * 600 + 600) / 1200 = 31 for each.
        record.overtime =
            total > 0 ? static_cast<int>((overtime * record.weekMinutes + total / 2) / total) : 0;
        remainder -= record.overtime;
    }

    const auto weight = [](const tHoursData& record) {
        return std::pair(record.weekMinutes, static_cast<std::uint16_t>(record.schedule));
    };
    // Rounding can miss the sum either way. In the example above the remainder is -1, so one
    // record gets 30 and the shares add up to 61 again. The record with the most minutes takes it,
    // and on a tie the one with the highest schedule code.
    std::ranges::max_element(records, {}, weight)->overtime += remainder;
}

DayMask TPersonWeek::CheckLimits(const tHoursData* previous, DayMask forcedDays) const {
    // Compared with themselves the totals never differ, so forcing the whole week is what triggers
    // every check.
    if (previous == nullptr) return CheckLimits(&totals, kWholeWeek);

    if (forcedDays != 0 || previous->weekMinutes != totals.weekMinutes) {
        const MessageResult answer = CheckWeek(*this);
        // A refusal for the week counts against all seven days, and no day is asked about
        // separately.
        if (answer != MBR_PROCEED) return answer == MBR_STOP_ALL ? kStopAllDays : kWholeWeek;
    }

    DayMask refused = 0;
    for (int day = 0; day < kDaysPerWeek; ++day) {
        // Refusing days 0 and 2 gives 0x05. kStopAllDays has an eighth bit, so it cannot be
        // confused with seven refused days.
        const DayMask bit = 1U << day;
        if ((forcedDays & bit) == 0 && previous->dayMinutes[day] == totals.dayMinutes[day]) continue;
        const MessageResult answer = CheckDay(*this, day);
        if (answer == MBR_STOP_ALL) return kStopAllDays;
        if (answer != MBR_PROCEED) refused |= bit;
    }
    return refused;
}

// Adds an empty record when the pair is new, so callers can add to the result without checking.
// The list is a parameter because `records` and `changes` are keyed alike.
tHoursData& TPersonWeek::RecordIn(THoursList& list, CodeId schedule, CodeId scheduleType) const {
    for (tHoursData& record : list)
        if (record.schedule == schedule && record.scheduleType == scheduleType) return record;
    return list.Add({{}, value, weekStart, schedule, personId, scheduleType});
}

void TPersonWeek::ResetTotals() {
    // The totals span all schedules and types, hence kNoCode for both.
    totals = {{}, value, weekStart, kNoCode, personId, kNoCode};
}

void TPersonWeek::AddOvertimeToChanges(int sign) {
    for (const tHoursData& record : records)
        RecordIn(changes, record.schedule, record.scheduleType).overtime += sign * record.overtime;
}

}  // namespace hv
