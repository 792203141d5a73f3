/*
 * Tests lists that each hold one kind of record, such as day ranges, codes, names, history, hours
 * and typical weeks. Records go in out of order in many cases, and the tests then check the order
 * that results, searches with and without full keys, and what misuse raises. Where names decide
 * the order of person ids, PutPerson fills the store first.
 */
#include <gmock/gmock.h>

#include "core/lists/history_list.h"
#include "core/lists/history_run_list.h"
#include "core/lists/hours_list.h"
#include "core/lists/sched_filter_list.h"
#include "tests/core/model_fixture.h"

namespace hv::test {
namespace {

using testing::ElementsAre;

// Compares only the class of the error, so any further detail in the code does not matter.
bool IsInternalError(const std::function<void()>& action) {
    return ErrorClass(RaisedBy(action)) == ERR_INTERNAL;
}

using TypedListsTest = CoreFixture;

TEST_F(TypedListsTest, DayRangesMergeAndSplit) {
    TDayRangeList days;
    EXPECT_EQ(days.FirstDay(), TDayRangeList::kEnd);
    days.AddRange(9, 12);
    days.AddRange(1, 3);
    days.AddRange(5, 7);
    EXPECT_THAT(days, ElementsAre(tDayRange{1, 3}, tDayRange{5, 7}, tDayRange{9, 12}));
    // Days 4 to 8 only adjoin 1 to 3 and 9 to 12, but neighbours are joined as well, so one range
    // is left.
    days.AddRange(4, 8);
    EXPECT_THAT(days, ElementsAre(tDayRange{1, 12}));

    days.RemoveRange(5, 6);
    // Days 5 and 6 lay within one range and split it. This range runs across the gap they left and
    // changes nothing.
    days.RemoveRange(3, 10);
    EXPECT_THAT(days, ElementsAre(tDayRange{1, 4}, tDayRange{7, 12}));
    EXPECT_EQ(days.DayCount(), 10);

    TDayRangeList gap;
    gap.AddRange(5, 6);
    EXPECT_FALSE(days.OverlapsList(gap));
    // Moved on to 6 and 7, the range now shares day 7 with the second one.
    gap.MoveBy(1);
    EXPECT_TRUE(days.OverlapsList(gap));
    gap.RemoveRange(6, 7);
    EXPECT_TRUE(gap.IsEmpty());
}

TEST_F(TypedListsTest, NewIdsFillTheFirstGap) {
    TLabelList labels;
    for (const auto& [code, name] : {std::pair{0, "night"}, {1, "Day"}, {3, "evening"}})
        labels.Insert(LabelOf(code, name));
    // By name with case ignored: Day, evening, night. Of the codes 0, 1 and 3 the first one
    // missing is 2.
    EXPECT_THAT(FieldOfEach(labels, &tLabelData::code), ElementsAre(1, 3, 0));
    EXPECT_EQ(labels.FirstFreeCode(), 2);

    TPeopleListList lists;
    // Ids start at the lowest signed 16-bit value, -32768, so with two lists present the next free
    // one is -32766.
    EXPECT_EQ(lists.NewListId(), -0x8000);
    lists.Insert(PeopleListOf(-0x8000, "b", {}));
    // Insert gives back the record in the list, so the flag is set there and not on a copy.
    lists.Insert(PeopleListOf(-0x7FFF, "A", {})).flags = tListInfoData::kUserList;
    EXPECT_EQ(lists.NewListId(), -0x7FFE);
    EXPECT_EQ(lists.Front()->name, "A");
    EXPECT_EQ(lists.CountFlag4(), 1);
}

TEST_F(TypedListsTest, MisuseIsAnInternalError) {
    EXPECT_TRUE(IsInternalError([] { TPeopleList().Add(kBlankPerson); }));
    EXPECT_TRUE(IsInternalError([] { TSchedFilterList().Remove(3); }));
    EXPECT_TRUE(IsInternalError([] { TShiftList().SetCurrentParts(kAllParts); }));
}

TEST_F(TypedListsTest, SameNameIgnoresCaseTitleAndThePersonThemselves) {
    PutPerson(1, "Adams");
    const tNameData ivy = PutPerson(2, "Stone", "Ivy", 0, 1);
    PutPerson(3, "Stone", "Joe");
    // Joe shares only the last name, and Ivy's own record must not count as a double.
    EXPECT_EQ(Store().names.FindSameName(ivy), nullptr);

    PutPerson(4, "STONE", "ivy", 0, 5);
    EXPECT_EQ(Store().names.FindSameName(ivy)->personId, 4);
    EXPECT_EQ(Store().names.FindSameName(Store().NameOf(4))->personId, 2);
}

TEST_F(TypedListsTest, HistoryIsOrderedByDayAndFoundByAnyCode) {
    THistoryList history;
    for (const auto& [day, code] : {std::pair<DayNumber, CodeId>{25, 0}, {12, 2}, {5, 0}, {12, 1}})
        history.Insert({.personId = 1, .day = day, .code = code});
    const auto entries = [&] {
        std::vector<std::pair<DayNumber, CodeId>> found;
        for (const THistoryData& entry : history) found.emplace_back(entry.day, entry.code);
        return found;
    };
    using Entry = std::pair<DayNumber, CodeId>;
    EXPECT_THAT(entries(), ElementsAre(Entry{5, 0}, Entry{12, 1}, Entry{12, 2}, Entry{25, 0}));

    // Without a code the first entry of the day is found; removing with a code takes just that
    // one, and a second try reports false.
    EXPECT_EQ(history.FindEntry(1, 12)->code, 1);
    EXPECT_TRUE(history.RemoveEntry(1, 12, 2));
    EXPECT_FALSE(history.RemoveEntry(1, 12, 2));
    EXPECT_THAT(entries(), ElementsAre(Entry{5, 0}, Entry{12, 1}, Entry{25, 0}));
}

TEST_F(TypedListsTest, RunsAreOrderedByNameOrByDay) {
    PutPerson(1, "Young");
    PutPerson(2, "Adams");
    const auto sorted = [](RunOrder order) {
        THistoryRunList runs;
        runs.SetOrder(order);
        for (const THistoryRun& run :
             {THistoryRun{1, 10, 10, 0}, {2, 20, 20, 1}, {2, 10, 10, 3}, {2, 10, 10, 2}})
            runs.Insert(run);
        return FieldOfEach(runs, &THistoryRun::code);
    };
    // Adams comes before Young, and one person's runs go by day, then code. By day, the name
    // decides between the runs of day 10.
    EXPECT_THAT(sorted(RunOrder::ByName), ElementsAre(2, 3, 1, 0));
    EXPECT_THAT(sorted(RunOrder::ByDay), ElementsAre(2, 3, 0, 1));
}

TEST_F(TypedListsTest, HoursAreFoundWithWildcardsInALongList) {
    THoursList hours;
    for (PersonId person = 1; person <= 30; ++person)
        hours.Insert({.weekStart = 70, .schedule = 1, .personId = person, .scheduleType = 0});
    hours.Insert({.weekStart = 70, .schedule = 2, .personId = 9, .scheduleType = 0});

    EXPECT_EQ(hours.FindHours(70, 9, 1)->schedule, 1);
    // kNoPerson matches anyone, so the schedule alone picks out person 9, the only one with
    // schedule 2.
    EXPECT_EQ(hours.FindHours(70, kNoPerson, 2)->personId, 9);
    EXPECT_EQ(hours.FindHours(70, 8, 2), nullptr);
    EXPECT_EQ(hours.FindHours(77, 8), nullptr);
}

tPersHrsData RowOf(ShiftId id, TDateTime start, TDateTime end) {
    return {ShiftOf(1, start, end, id)};
}

TEST_F(TypedListsTest, TypicalWeekStartsOnTheFirstDayOfTheWeek) {
    Config().prefs.countByEndDay = true;
    TPersHrsList rows;
    rows.Insert(RowOf(1, {0, 540}, {0, 1020}));
    rows.Insert(RowOf(2, {1, 540}, {1, 1020}));
    rows.Insert(RowOf(3, {0, 1320}, {1, 360}));  // Monday's, starting on Sunday night
    // Row 3 ends on Monday at 06:00 and so counts as Monday's, ahead of row 2 by its earlier
    // start. The week begins on Monday here, which puts Sunday's row 1 last.
    EXPECT_THAT(FieldOfEach(rows, &tShiftData::id), ElementsAre(3, 2, 1));
}

TEST_F(TypedListsTest, AvailabilityIsJudgedByTheBestRowOfTheWeekday) {
    const auto available = [](int weekday, int fromHour, int toHour) {
        tPersHrsData row = RowOf(1, {weekday, 0}, {weekday, 1439});
        row.availStart = TDateTime::FromDayTime(weekday, fromHour, 0);
        row.availEnd = TDateTime::FromDayTime(weekday, toHour, 0);
        row.status = PHS_AVAIL_TIMES;
        return row;
    };
    TPersHrsList week;
    week.Add(available(1, 6, 10));
    // Hours past 24 run into the next day: 20 to 30 is 20:00 until 06:00.
    week.Add(available(1, 20, 30));
    week.Add(available(2, 0, 23)).status = PHS_UNAVAILABLE;

    // On Monday, 09:30 to 11:30 lies partly in 06:00 to 10:00, while 18:00 to 20:00 only touches
    // the late row and does not fit. 22:00 to 05:00 lies wholly in that row. Tuesday is marked
    // unavailable, and Wednesday has no row, which counts as fitting.
    const struct {
        TDateTime start, end;
        ShiftFit fit;
        TDateTime availStart;
    } cases[] = {
        {ClockTime(600), ClockTime(1000), ShiftFit::Fits, ClockTime(600)},
        {ClockTime(930), ClockTime(1130), ShiftFit::FitsInPart, ClockTime(600)},
        {ClockTime(1800), ClockTime(2000), ShiftFit::DoesNotFit, ClockTime(2000)},
        {ClockTime(2200), ClockTime(500, 1), ShiftFit::Fits, ClockTime(2000)},
        {ClockTime(900, 1), ClockTime(1000, 1), ShiftFit::DoesNotFit, {2, 0}},
        {ClockTime(900, 2), ClockTime(1000, 2), ShiftFit::Fits, TDateTime::Empty()},
    };
    for (const auto& c : cases) {
        const ShiftAvailability result = CheckShiftAvailability(week, ShiftOf(1, c.start, c.end));
        EXPECT_EQ(result.fit, c.fit) << &c - cases;
        EXPECT_EQ(result.row.availStart, c.availStart) << &c - cases;
    }
}

}  // namespace
}  // namespace hv::test
