/*
 * Checks how shifts are laid out as bars in lanes without overlap, how a change updates an
 * existing layout, how people are averaged over time slots, and how slot lengths and view starts
 * are rounded. The layout tests may begin with Pack and then send changes one at a time through
 * Change, which keeps list and bars in step.
 */
#include "scheduling/scheduler/bar_layout.h"

#include <gtest/gtest.h>

#include <random>

#include "core/lists/shift_list.h"
#include "scheduling/scheduler/glass_totals.h"
#include "tests/support/database_fixture.h"

namespace hv::test {
namespace {

tShiftData Shift(ShiftId id, int fromHour, int toHour) {
    tShiftData shift;
    shift.id = id;
    shift.start = At(kMonday, fromHour);
    shift.end = At(kMonday, toHour);
    return shift;
}

class BarLayoutTest : public DatabaseFixture {
protected:
    void Pack(std::initializer_list<tShiftData> given) {
        for (const tShiftData& shift : given) shifts.Insert(shift);
        bars = PackBars(shifts, BarsOf::Shifts);
    }

    // The list has to hold the new state before UpdateBars runs: changed says which shift is
    // concerned, and its absence from the list means that it was deleted. An id not yet in the
    // list is simply added.
    void Change(const tShiftData& shift, bool deleted = false) {
        shifts.Remove(shift.id);
        if (!deleted) shifts.Insert(shift);
        TShiftList changed;
        changed.Add(shift);
        UpdateBars(bars, shifts, changed, BarsOf::Shifts);
    }

    std::vector<std::vector<ShiftId>> Lanes() const {
        std::vector<std::vector<ShiftId>> lanes(bars.LaneCount());
        for (int lane = 0; lane < bars.LaneCount(); ++lane)
            for (const TBarElement& bar : bars.BarsOf(lane)) lanes[lane].push_back(bar.shiftId);
        return lanes;
    }

    using Ids = std::vector<std::vector<ShiftId>>;
    TShiftList shifts;
    TBarArray bars;
};

TEST_F(BarLayoutTest, PacksIntoTheFirstLaneWithRoomAndKeepsLanesThroughChanges) {
    Pack({Shift(1, 6, 12), Shift(2, 7, 9), Shift(3, 8, 10), Shift(4, 12, 14), Shift(5, 11, 13)});
    // Shift 5, from 11 to 13, overlaps shift 1 and goes behind shift 2, which ends at 9; shift 4
    // starts at 12, just when shift 1 ends, and fits behind that.
    EXPECT_EQ(Lanes(), (Ids{{1, 4}, {2, 5}, {3}}));

    Change(Shift(3, 20, 22));
    EXPECT_EQ(Lanes(), (Ids{{1, 4}, {2, 5}, {3}})) << "a moved bar stays in its lane";
    Change(Shift(6, 9, 11));
    Change(Shift(7, 10, 12));
    EXPECT_EQ(Lanes(), (Ids{{1, 4}, {2, 6, 5}, {7, 3}}))
        << "a new one fills a gap, or goes under its neighbour";
    Change(Shift(7, 10, 12), true);
    Change(Shift(3, 20, 22), true);
    EXPECT_EQ(bars.LaneCount(), 2);
}

TEST_F(BarLayoutTest, ABarWithNoRoomPushesTheOneInItsWayDown) {
    Pack({Shift(1, 6, 12), Shift(2, 12, 18), Shift(3, 8, 20)});
    // Shift 1 now reaches into 2, which drops to the second lane; there 3, from 8 to 20, is in the
    // way and moves to a third.
    Change(Shift(1, 6, 14));
    EXPECT_EQ(Lanes(), (Ids{{1}, {2}, {3}}));
}

TEST_F(BarLayoutTest, NoBarIsLostOrOverlappedInRandomChanges) {
    std::mt19937 random(7);
    for (int step = 0; step < 1500; ++step) {
        // With just 30 ids, the steps mix new shifts, moves and deletions; starts up to 39 carry
        // bars over midnight.
        const int start = static_cast<int>(random() % 40);
        Change(Shift(static_cast<int>(random() % 30), start, start + 1 + static_cast<int>(random() % 10)),
               random() % 4 == 0);
        int count = 0;
        for (int lane = 0; lane < bars.LaneCount(); ++lane) {
            int end = 0;
            for (const TBarElement& bar : bars.BarsOf(lane)) {
                ASSERT_EQ(bar, TBarElement::OfShift(*shifts.FindShift(bar.shiftId)));
                ASSERT_EQ(bars.LaneOf(bar.shiftId, kWholeShift), lane);
                // The exchange returns the end of the bar before and keeps this one's for the
                // next; bars may touch but not overlap.
                ASSERT_GE(bar.start, std::exchange(end, bar.end));
                ++count;
            }
        }
        // The bars found were matched with stored shifts above, so an equal count means that no
        // shift lacks one.
        ASSERT_EQ(count, shifts.Count());
    }
}

TEST_F(BarLayoutTest, SlotsAverageThePeopleAtWorkAndOnBreak) {
    tShiftData shift = MakeShift(AddPerson("Ada", "Lind"), At(kMonday, 6), At(kMonday, 13, 15));
    shift.breaks[1] = At(kMonday, 12);
    shifts.Add(shift);
    shifts.Add(MakeShift(shift.personId, At(kMonday, 13, 53), At(kMonday, 23)));

    const TSlotCounts counts(shifts, At(kMonday, 11, 30).TotalMinutes(), 30, 6);
    std::string work, breaks;
    for (int slot = 0; slot < counts.SlotCount(); ++slot) {
        work += std::to_string(counts.AtWork(slot));
        breaks += std::to_string(counts.OnBreak(slot));
    }
    // Slot 1, at 12:00, goes to the break. The slot at 13:00 has 15 of 30 minutes worked and
    // counts as 1; the one at 13:30 has just 7 and counts as 0.
    EXPECT_EQ(work, "101101");
    EXPECT_EQ(breaks, "010000");
}

TEST(TimeAxisTest, SlotsFitTheGridAndTheDay) {
    // Minutes needed, grid and resulting slot. The slot divides the 1440 minutes of a day and is a
    // multiple or a divisor of the grid: on a grid of 30, 54 gives 60 and 7 gives 10. A grid of 0
    // sets no condition.
    const int cases[][3] = {{54, 30, 60}, {216, 30, 240}, {20, 30, 30}, {7, 30, 10},
                            {7, 480, 8},  {100, 0, 120},  {50, 45, 90}, {800, 60, 1440}};
    for (const auto& [needed, grid, slot] : cases) EXPECT_EQ(TotalsSlotMinutes(needed, grid), slot) << needed;
}

TEST(TimeAxisTest, ViewsBeginOnTheStepOfTheirZoomLevel) {
    // Zoom level, minute and result. Rounding is to the nearest step, a half upwards: at level 7,
    // 29 goes back to 0 and 30 on to 60, which is 8:00.
    const int cases[][3] = {{0, 2, 0},   {3, 3, 5},  {4, 7, 0},  {5, 8, 15},
                            {6, 15, 30}, {7, 29, 0}, {7, 30, 60}};
    for (const auto& [level, minute, snapped] : cases)
        EXPECT_EQ(SnapToZoom(At(kMonday, 7, minute), level), At(kMonday, 7, snapped)) << level;
}

}  // namespace
}  // namespace hv::test
