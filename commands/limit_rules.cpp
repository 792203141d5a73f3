/*
 * Works out how far each hour limit and each break rule field may go, and which of them differ
 * between two sets of limits. The functions keep no state and change nothing: they read the limits
 * passed in and return either a bound or a set of bits. A bound carries the text that explains it
 * when another setting causes it; where just the length of a day or week counts, the text stays
 * empty. Break rules are held in order, so a rule is bounded by its neighbours on both sides as
 * well as by its own other fields.
 */
#include "commands/limit_rules.h"

#include <algorithm>

#include "core/services/date_time.h"
#include "core/services/messages.h"
#include "texts/code_commands.h"

namespace hv {
namespace {

constexpr int kShortestBreak = 5;

LimitBound Bound(int minutes, MessageId reason) {
    return {minutes, MessageText(reason)};
}

// Rules count from 0, so rule 0 has the first name; at() throws for a number beyond the four
// names.
const std::string& RuleName(int rule) {
    static constexpr std::array kNames{Msg::BreakRule1, Msg::BreakRule2, Msg::BreakRule3, Msg::BreakRule4};
    return MessageText(kNames.at(rule));
}

/// A bound that the rule `other` sets for `rule`.
LimitBound BoundBy(int minutes, MessageFormat<'s', 's'> reason, int rule, int other) {
    return {minutes, MessageText(reason, RuleName(rule), RuleName(other))};
}

// Keeps a rule clear of the one after it. If this rule starts at 120 at the earliest and the next
// at 240, its length may be 120 at most; with a length of 30, its earliest start may be 210 at
// most. The last rule in use has no next one and may take the whole day.
LimitBound MaximumFromNextRule(const tLimitsData& limits, int rule, BreakField field) {
    if (rule + 1 >= limits.breakCount) return {kMinutesPerDay, {}};
    const tBreakRule& next = limits.breakRules.at(rule + 1);
    switch (field) {
        case BreakField::Length:
            return BoundBy(next.earliest - limits.breakRules.at(rule).earliest, Msg::BreakLengthReachesNext,
                           rule, rule + 1);
        case BreakField::Earliest:
            return BoundBy(next.earliest - limits.breakRules.at(rule).length, Msg::BreakEarliestReachesNext,
                           rule, rule + 1);
        case BreakField::Latest: return BoundBy(next.latest, Msg::BreakLatestAfterNext, rule, rule + 1);
        case BreakField::MinShift: break;
    }
    return BoundBy(next.minShift, Msg::BreakShiftAboveNext, rule, rule + 1);
}

}  // namespace

HourLimitFields FieldsOf(HourLimit limit) {
    // Indexed by the value of the limit, so the rows must stay in the order of the HourLimit
    // enumerators.
    static constexpr std::array<HourLimitFields, kHourLimits.size()> kFields{{
        {&tLimitsData::dayMin, &tLimitsData::dayMinOn},
        {&tLimitsData::dayMax, &tLimitsData::dayMaxOn},
        {&tLimitsData::weekMax, &tLimitsData::weekMaxOn},
        {&tLimitsData::dayOvertimeLimit, &tLimitsData::dayOvertimeOn},
        {&tLimitsData::weekOvertimeLimit, &tLimitsData::weekOvertimeOn},
    }};
    return kFields.at(static_cast<std::size_t>(limit));
}

LimitBound LimitMinimum(const tLimitsData& limits, HourLimit limit) {
    if (limit == HourLimit::DayMax && limits.dayMinOn) return Bound(limits.dayMin, Msg::DayMaxBelowDayMin);
    // The daily maximum is asked before the daily minimum, so with both switched on the week is
    // bounded by the maximum. Limits that are off bound nothing.
    if (limit == HourLimit::WeekMax && limits.dayMaxOn) return Bound(limits.dayMax, Msg::WeekMaxBelowDayMax);
    if (limit == HourLimit::WeekMax && limits.dayMinOn) return Bound(limits.dayMin, Msg::WeekMaxBelowDayMin);
    return {};
}

LimitBound LimitMaximum(const tLimitsData& limits, HourLimit limit) {
    if (limit == HourLimit::DayMin && limits.dayMaxOn) return Bound(limits.dayMax, Msg::DayMinAboveDayMax);
    const bool weekly = limit == HourLimit::WeekMax || limit == HourLimit::WeekOvertime;
    return {weekly ? kDaysPerWeek * kMinutesPerDay : kMinutesPerDay, {}};
}

LimitBound BreakRuleMinimum(const tLimitsData& limits, int rule, BreakField field) {
    if (field == BreakField::Length) return Bound(kShortestBreak, Msg::BreakLengthTooShort);
    // Length and latest start depend on the rule alone, so they are settled before the first rule,
    // which has no previous one, returns without a bound.
    if (field == BreakField::Latest) {
        return Bound(limits.breakRules.at(rule).earliest, Msg::BreakLatestBeforeEarliest);
    }
    if (rule == 0) return {};
    const tBreakRule& previous = limits.breakRules.at(rule - 1);
    if (field == BreakField::Earliest) {
        // The previous break must be able to end first: an earliest start of 120 and a length of
        // 30 give 150.
        return BoundBy(previous.earliest + previous.length, Msg::BreakEarliestBeforePrevious, rule, rule - 1);
    }
    if (previous.minShift == 0) return {};
    return BoundBy(previous.minShift, Msg::BreakShiftBelowPrevious, rule, rule - 1);
}

LimitBound BreakRuleMaximum(const tLimitsData& limits, int rule, BreakField field) {
    LimitBound bound = MaximumFromNextRule(limits, rule, field);
    const int latest = limits.breakRules.at(rule).latest;
    // The rule's own latest start wins when it is the tighter bound or equal: against 210 from the
    // next rule, a latest start of 200 gives 200 and its own reason.
    if (field == BreakField::Earliest && latest <= bound.minutes) {
        bound = Bound(latest, Msg::BreakEarliestAfterLatest);
    }
    // A bound that reaches the whole day restricts nothing, so its reason is dropped.
    if (bound.minutes >= kMinutesPerDay) return {kMinutesPerDay, {}};
    // Rows out of order can give a negative difference: a next start of 180 less an own start of
    // 200 is -20, which becomes 0.
    bound.minutes = std::max(bound.minutes, 0);
    return bound;
}

unsigned CompareBreakRuleRows(const tBreakRule& before, const tBreakRule& after) {
    unsigned bits = 0;
    if (before.length != after.length) bits |= kBreakLengthChanged;
    if (before.earliest != after.earliest) bits |= kBreakEarliestChanged;
    if (before.latest != after.latest) bits |= kBreakLatestChanged;
    if (before.minShift != after.minShift) bits |= kBreakMinShiftChanged;
    // The length of an unpaid break affects pay, that of a paid one does not. Going from 30 to 45
    // minutes sets the length and longer bits either way, and the pay bit only if the break is
    // unpaid.
    if (before.paid != after.paid || (!before.paid && before.length != after.length))
        bits |= kBreakPayChanged;
    if (after.length > before.length) bits |= kBreakLonger;
    if (after.minShift < before.minShift) bits |= kBreakMinShiftLower;
    return bits;
}

std::array<unsigned, kMaxBreaks> DiffBreakRules(const tLimitsData& before, const tLimitsData& after) {
    std::array<unsigned, kMaxBreaks> changes{};
    for (int rule = 0; rule < kMaxBreaks; ++rule) {
        // Rows at or beyond breakCount are not in use, so their contents are not compared; a row
        // unused on both sides stays 0.
        const bool wasUsed = rule < before.breakCount;
        const bool isUsed = rule < after.breakCount;
        if (wasUsed && isUsed) {
            changes[rule] = CompareBreakRuleRows(before.breakRules[rule], after.breakRules[rule]);
        } else if (wasUsed) {
            // Dropping an unpaid break changes the paid time, while dropping a paid one does not.
            changes[rule] = before.breakRules[rule].paid ? kBreakRemoved : kBreakRemoved | kBreakPayChanged;
        } else if (isUsed) {
            changes[rule] = kBreakAdded;
        }
    }
    return changes;
}

unsigned CompareLimitValues(const tLimitsData& before, const tLimitsData& after) {
    unsigned bits = 0;
    for (const HourLimit limit : kHourLimits) {
        const auto [minutes, on] = FieldsOf(limit);
        // The minutes count even while the limit is off on both sides, so an edit to a disabled
        // limit is reported too.
        if (before.*minutes != after.*minutes || before.*on != after.*on) bits |= LimitBit(limit);
    }
    return bits;
}

}  // namespace hv
