/*
 * Compares what the shift and hours tables answer with sums and selections made the slow way, from
 * each stored shift. The fixture fills the database with random shifts on a coarse grid, and each
 * test draws filters, spans or changes from the same generator. Writes must keep the weekly hours
 * in step with the shifts, which `HoursAgreeWithShifts` checks after them. Each test runs twice,
 * with shifts counted by their start day and by their end day.
 */
#include <algorithm>
#include <random>
#include <set>

#include "core/db/person_week.h"
#include "core/db/store.h"
#include "core/db/tables/tables.h"
#include "core/lists/sched_filter_list.h"
#include "core/services/config.h"
#include "tests/support/database_fixture.h"

namespace hv::test {
namespace {

/// Random shifts of four people in two groups, schedules and types. The parameter: shifts count by their end.
class ShiftTables : public DatabaseFixture, public testing::WithParamInterface<bool> {
protected:
    // The counting day is set before the first shift is added, because hours are filed under the
    // owning day. The second codes give each filter two values to tell apart, and only limits code
    // 1 has daily overtime on. People 1 to 4 get groups 0, 1, 1 and 0.
    ShiftTables() {
        Config().prefs.countByEndDay = GetParam();
        for (const LabelKind kind : {LBL_GROUP, LBL_SCHED, LBL_LIMCODE}) AddCode(kind, "Second");
        for (const CodeId type : {0, 1})
            SetLimits({.limitsCode = type,
                       .dayOvertimeLimit = 480,
                       .weekOvertimeLimit = 1500,
                       .dayOvertimeOn = type,
                       .weekOvertimeOn = 1});
        for (const CodeId group : {0, 1, 1, 0}) AddPerson("Jo", "Doe", {.group = group});
        for (int i = 0; i < 120; ++i) AddShift(RandomShift());
    }

    std::int16_t Below(int limit) { return static_cast<std::int16_t>(random_() % limit); }

    /// On a coarse grid, so that many times meet exactly.
    TDateTime RandomTime() { return At(kMonday + Below(16), 6 * Below(4)); }

    tShiftData RandomShift() {
        const TDateTime start = RandomTime();
        // Lengths are 6, 12, 18 or 24 hours. The order in which a call's arguments are evaluated
        // is up to the compiler, so the same seed may give other shifts elsewhere; tests should
        // compare with computed results, not fixed ones.
        tShiftData shift = MakeShift(1 + Below(4), start, start.PlusMinutes(360 * (1 + Below(4))), Below(2));
        shift.scheduleType = Below(2);
        return shift;
    }

    TSchedFilter RandomFilter() {
        // Codes are drawn from -1, 0 and 1, and about one filter in three names a person.
        return TSchedFilter({.schedule = static_cast<CodeId>(Below(3) - 1),
                             .scheduleType = static_cast<CodeId>(Below(3) - 1),
                             .person = Below(3) == 0 ? static_cast<PersonId>(1 + Below(4)) : kNoPerson,
                             .group = static_cast<CodeId>(Below(3) - 1)});
    }

    // The reference for the queries: it reads all the stored shifts and drops those that fail the
    // filter or the given test, using no query of the tables under test.
    template <class Test>
    static std::vector<tShiftData> Selected(const TSchedFilter& filter, Test passes) {
        std::vector<tShiftData> shifts = StoredShifts();
        std::erase_if(shifts,
                      [&](const tShiftData& shift) { return !filter.MatchesShift(shift) || !passes(shift); });
        return shifts;
    }

    // Ignores order but keeps duplicates, so a query that returns a shift twice fails the
    // comparison.
    static std::multiset<ShiftId> Ids(const auto& shifts) {
        std::multiset<ShiftId> ids;
        for (const tShiftData& shift : shifts) ids.insert(shift.id);
        return ids;
    }

    // As a member it exists before the constructor's body adds anything, and lasts until the test
    // is over.
    TBatch neverCommitted_;
    std::mt19937 random_{7};
};

TEST_P(ShiftTables, QueriesFindWhatATestOfEveryShiftFinds) {
    const TOpen<TDShift> table;
    // Reused for all the loads, so each one must replace what the list held before.
    TShiftList list;
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        const TSchedFilter filter = RandomFilter();
        const TDateTime from = RandomTime();
        const TDateTime to = from.PlusMinutes(360 * (1 + Below(12)));

        table.LoadForFilter(list, from, to, filter, SpanMode::Overlap);
        EXPECT_EQ(Ids(list), Ids(Selected(filter, [&](auto& shift) { return shift.Overlaps(from, to); })));
        table.LoadForFilter(list, from, to, filter, SpanMode::OwningDay);
        // The span is half open: a shift whose owning date equals `to` is not selected.
        EXPECT_EQ(Ids(list), Ids(Selected(filter, [&](auto& shift) {
                      return shift.OwningDate() >= from && shift.OwningDate() < to;
                  })));

        TDayRangeList days;
        // The day between the two ranges is left out on purpose: a query running from the first
        // day to the last would find too much.
        days.AddRange(from.Day(), from.Day());
        days.AddRange(from.Day() + 2, from.Day() + 3);
        const auto onDays = Selected(filter, [&](auto& shift) { return days.Contains(shift.OwningDay()); });
        table.LoadForDayRanges(list, days, filter);
        EXPECT_EQ(Ids(list), Ids(onDays));
        std::set<PersonId> people;
        for (const tShiftData& shift : onDays) people.insert(shift.personId);
        // This counts people, not shifts: three shifts of one person add one.
        EXPECT_EQ(table.CountForFilter(days, filter), std::ssize(people));
    }
}

TEST_P(ShiftTables, HoursAreTheSumsOfTheSelectedShifts) {
    const TOpen<TDHours> table;
    for (int round = 0; round < 60; ++round) {
        const TSchedFilter filter = RandomFilter();
        // One of the first two weeks; the expected hours are added up day by day, with index 0 for
        // Monday.
        const auto week = static_cast<DayNumber>(kMonday + kDaysPerWeek * Below(2));
        tHoursData expected;
        for (const tShiftData& shift :
             Selected(filter, [&](auto& any) { return any.OwningDate().WeekStart() == week; }))
            expected.AddToDay(shift.OwningDay() - week, 1, shift.Length());

        THoursList weeks;
        table.LoadForFilter(weeks, filter);
        // Null when no week was loaded for the filter, which then must equal an empty sum. The
        // same expectation is thus held against both ways of asking.
        const tHoursData* loaded = weeks.FindHours(week, filter.person);
        for (const tHoursData& hours :
             {table.WeekTotalForFilter(filter, week), loaded ? *loaded : tHoursData{}}) {
            EXPECT_EQ(hours.dayMinutes, expected.dayMinutes) << round;
            EXPECT_EQ(hours.shiftCount, expected.shiftCount) << round;
        }
    }

    THoursList byPerson;
    // Both week starts count, so four people with two weeks each give 8 records.
    EXPECT_EQ(table.SumByPersonWeek(kMonday, kMonday + kDaysPerWeek, byPerson), 8);
    THoursList ofOne;
    table.LoadForPerson(ofOne, 3);
    EXPECT_EQ(byPerson.FindHours(kMonday, 3)->weekMinutes, ofOne.FindHours(kMonday, 3)->weekMinutes);
}

TEST_P(ShiftTables, HoursFollowEveryKindOfWriteAndNoRefusedOne) {
    TOpen<TMShift> table;
    for (tShiftData stored : StoredShifts()) {
        // Half of the shifts are replaced whole, which may move the hours to another person or
        // week; the rest change at most in schedule and length.
        tShiftData changed = Below(2) == 0 ? RandomShift() : stored;
        changed.id = stored.id;
        changed.schedule = Below(2);
        changed.end = changed.end.PlusMinutes(-30 * Below(2));
        ASSERT_EQ(table.Rewrite(changed), TBL_OK);
        // `stored` is the copy read before the rewrite, so it is out of date even where the draws
        // changed nothing. Both refused calls must leave the hours alone, as the check after the
        // loop shows.
        ASSERT_EQ(table.Rewrite(stored), TBL_CONFLICT);
        ASSERT_EQ(table.Delete(stored), TBL_CONFLICT);
    }
    ASSERT_TRUE(HoursAgreeWithShifts());

    for (tShiftData shift : StoredShifts()) {
        shift.end = shift.end.PlusMinutes(60);  // What is taken out is what was stored.
        ASSERT_EQ(table.Delete(shift), TBL_OK);
        // Deleting a shift that is gone also succeeds, but must not take its hours out a second
        // time.
        ASSERT_EQ(table.Delete(shift), TBL_OK);
        // The full comparison is made only at every fortieth id.
        if (shift.id % 40 == 0) {
            ASSERT_TRUE(HoursAgreeWithShifts());
        }
    }
    // A week whose last shift is deleted must lose its record, not stay behind with zeros.
    EXPECT_EQ(CountTableRecords(DB_HOURS), 0);
}

TEST_P(ShiftTables, NewOvertimeLimitsAreAppliedWithoutReadingTheShifts) {
    // The stored overtime was worked out with a limit of 1500 minutes, so it disagrees until the
    // totals are recalculated.
    for (tLimitsData& limits : Store().limits) limits.weekOvertimeLimit = 600;
    ASSERT_FALSE(HoursAgreeWithShifts());
    TDHours().RecalcAllPeopleTotals();
    EXPECT_TRUE(HoursAgreeWithShifts());
}

TEST_P(ShiftTables, AStoredWeekIsSummedForEachFilterThatSelectsIt) {
    TSchedFilter ofGroup({.group = 1});
    TSchedFilter ofOtherSchedule({.schedule = 1});
    TSchedFilterList filters;
    for (TSchedFilter* filter : {&ofGroup, &ofOtherSchedule}) {
        // The handle is the filter's position in the list, 0 and 1 here, and is set before the
        // filter is inserted.
        filter->handle = static_cast<std::int16_t>(filters.Count());
        filters.Insert(filter);
    }

    TOpen<TDHours> hours;
    THoursList summary;
    // Ten weeks on lies beyond the random shifts, so these weeks start out empty.
    const DayNumber weekStart = kMonday + 10 * kDaysPerWeek;
    for (const PersonId person : {1, 2, 3}) {
        TPersonWeek week(person, weekStart);
        // The week is loaded before the shift is added to it, and stored afterwards. The shift
        // goes into its own table separately, and the last check needs both writes to agree.
        hours.LoadPersonWeek(week);
        const tShiftData shift = MakeShift(person, At(weekStart, 9), At(weekStart, 10));
        TOpen<TDShift>().Add(shift);
        week.AddShift(shift);
        hours.StoreWeek(week, summary, filters);
    }
    // People 2 and 3 are in group 1 with an hour each, which makes 120 minutes. The other filter
    // selects none of these shifts and gets no record. In a summary, `personId` holds the filter's
    // handle.
    ASSERT_EQ(summary.Count(), 1);
    EXPECT_EQ(summary.Front()->personId, ofGroup.handle);
    EXPECT_EQ(summary.Front()->weekMinutes, 120);
    EXPECT_TRUE(HoursAgreeWithShifts());
}

INSTANTIATE_TEST_SUITE_P(ByEndDay, ShiftTables, testing::Bool());

}  // namespace
}  // namespace hv::test
