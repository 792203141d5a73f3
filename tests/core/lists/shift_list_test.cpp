/*
 * Compares TShiftList with a slow but plain reference that inserts each shift by walking the list.
 * The same crowded shifts go through both, for three orders, for both ways of owning days and for
 * different shares of bulk loading. Two shorter tests cover what Assign carries over and how
 * Replace moves a shift.
 */
#include "core/lists/shift_list.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "tests/core/model_fixture.h"

namespace hv::test {
namespace {

using testing::ElementsAre;

/// The sort orders, written out plainly.
bool GoesBefore(ShiftOrder order, const tShiftData& added, const tShiftData& present) {
    const int names = CompareNames(Store().NameOf(added.personId), Store().NameOf(present.personId));
    if (order == ShiftOrder::ByDate) {
        if (added.OwningDay() != present.OwningDay()) return added.OwningDay() < present.OwningDay();
        if (added.start != present.start) return added.start < present.start;
        // Of two shifts that start together the longer goes first, then the name decides; a full
        // tie puts the new one behind.
        return added.end != present.end ? added.end > present.end : names < 0;
    }
    if (order == ShiftOrder::ByName && names != 0) return names < 0;
    // Here a tie on person and start puts the new shift in front, the opposite of the order by
    // date. The order by name gets here when two names compare equal.
    return added.personId != present.personId ? added.personId < present.personId
                                              : added.start <= present.start;
}

std::vector<tShiftData> InsertedByWalking(ShiftOrder order, const std::vector<tShiftData>& shifts) {
    std::vector<tShiftData> list;
    for (const tShiftData& shift : shifts)
        list.insert(
            std::ranges::find_if(list, [&](auto& present) { return GoesBefore(order, shift, present); }),
            shift);
    return list;
}

/// Shifts with few different times, so that ties abound. Person 7 is not in the store.
std::vector<tShiftData> CrowdedShifts() {
    PutPerson(1, "Stone", "Ivy");
    PutPerson(2, "STONE", "ivy");
    PutPerson(3, "Stone", "Ivy", 0, 4);
    PutPerson(4, "adams", "Zoe");
    PutPerson(5, "Adams", "Al");
    PutPerson(6, "Young");

    std::mt19937 random(3);
    std::vector<tShiftData> shifts;
    for (ShiftId id = 1; id <= 400; ++id) {
        // Two starts on three days, two lengths and seven people give 84 combinations, so 400
        // shifts must repeat some. From 20:00, 480 minutes end at 04:00 the next day, which makes
        // the setting for the owning day matter.
        const TDateTime start = ClockTime(random() % 2 ? 900 : 2000, static_cast<int>(random() % 3));
        shifts.push_back(ShiftOf(1 + random() % 7, start, start.PlusMinutes(random() % 2 ? 120 : 480), id));
    }
    return shifts;
}

using ShiftListTest = CoreFixture;

TEST_F(ShiftListTest, EveryWayOfLoadingGivesTheOrderOfInsertingOneByOne) {
    const std::vector<tShiftData> shifts = CrowdedShifts();
    for (const bool byEndDay : {false, true}) {
        Config().prefs.countByEndDay = byEndDay;
        for (const ShiftOrder order : {ShiftOrder::ByDate, ShiftOrder::ByPerson, ShiftOrder::ByName}) {
            const std::vector<int> expected = FieldOfEach(InsertedByWalking(order, shifts), &tShiftData::id);
            // With 0 each shift is inserted singly, with 400 all go in bulk, and with 100 the
            // single ones must find their places among those loaded.
            for (const std::size_t inBulk : {0, 100, 400}) {
                SCOPED_TRACE(testing::Message()
                             << byEndDay << ' ' << static_cast<int>(order) << ' ' << inBulk);
                TShiftList list(order);
                list.InsertAll(std::span(shifts).first(inBulk));
                for (const tShiftData& shift : std::span(shifts).subspan(inBulk)) list.Insert(shift);
                EXPECT_EQ(FieldOfEach(list, &tShiftData::id), expected);
            }
        }
    }
}

TEST_F(ShiftListTest, AssignKeepsPartsButNeitherActionsNorTheOthersOrder) {
    TShiftList changes(ShiftOrder::ByPerson);
    changes.Insert(ShiftOf(1, ClockTime(900), ClockTime(1700), 8), kWholeShift, ShiftAction::Delete);
    changes.SetCurrentParts(BreakPartBit(1));

    TShiftList copy;
    // Parts come over, but the action falls back to None and the copy keeps its own order. Copy
    // construction, checked last, does keep the action.
    copy.Assign(changes);
    EXPECT_EQ(copy.TestShiftParts(8, kAllParts), 5);
    EXPECT_EQ(copy.TestShiftParts(9, kAllParts), 0);
    EXPECT_EQ(copy.CurrentAction(), ShiftAction::None);
    EXPECT_EQ(copy.Order(), ShiftOrder::ByDate);
    EXPECT_EQ(TShiftList(changes).Front()->action, ShiftAction::Delete);
}

TEST_F(ShiftListTest, ReplaceMovesAShiftEvenWhenGivenTheListsOwnRecord) {
    TShiftList list;
    list.Insert(ShiftOf(1, ClockTime(900), ClockTime(1700), 1));
    list.Insert(ShiftOf(1, ClockTime(900, 6), ClockTime(1700, 6), 2));
    EXPECT_EQ(list.WeekSpan(), 1);

    list.FindShift(1)->MoveToDay(kMonday + 7);
    // Moving the shift in place has left it out of order. The argument refers to the record that
    // Replace itself moves, so its values must survive the old place being given up.
    list.Replace(*list.Current());
    EXPECT_THAT(FieldOfEach(list, &tShiftData::id), ElementsAre(2, 1));
    EXPECT_EQ(list.WeekSpan(), 8);
}

}  // namespace
}  // namespace hv::test
