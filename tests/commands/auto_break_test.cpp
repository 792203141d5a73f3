/*
 * Checks how breaks are placed in shifts so that few people are away at once, and the grid and
 * queue that find the slots. The AutoBreakTest cases fill two lists, the shifts being changed and
 * the stored ones around them, then call Place, which runs the scheduler and describes the
 * resulting targets as sorted text. Preferences, limits and break parts have to be set before that
 * call. The queue is compared with a simple model on random input.
 */
#include "commands/auto_break.h"

#include <algorithm>
#include <random>

#include "commands/break_grid.h"
#include "core/services/config.h"
#include "tests/commands/shift_fixture.h"

namespace hv::test {
namespace {

// The default rules: 10 minutes from 1:50 to 2:30 after the start, 30 from 3:50 to 4:40, and 10 from 6:20 to
// 6:50, for shifts of at least 3, 5 and 7.5 hours.
class AutoBreakTest : public DatabaseFixture {
protected:
    // Start and length are in minutes, counted from midnight on Monday. The returned reference is
    // to the element in the list, so a test can still set its breaks. Each call adds a new person.
    TShiftElement& Put(TShiftList& list, std::string_view name, int start, int length) {
        tShiftData shift =
            MakeShift(AddPerson("", name), At(kMonday, 0, start), At(kMonday, 0, start + length));
        shift.id = ++lastId;
        return list.Add(shift, kWholeShift, ShiftAction::Add);
    }

    Lines Place() {
        // The scheduler may take shifts from the others into the targets, so the result can have
        // more lines than were put there.
        count = AutoScheduleBreaks(targets, others, scope);
        Lines lines;
        for (const tShiftData& shift : targets) lines.push_back(Describe(shift));
        std::ranges::sort(lines);
        return lines;
    }

    static constexpr int kEight = 8 * kMinutesPerHour;
    TShiftList targets{ShiftOrder::ByPerson};
    TShiftList others;
    tAutoBreakScope scope{At(kMonday, 0), At(kMonday + 1, 0)};
    ShiftId lastId = 0;
    int count = 0;
};

TEST_F(AutoBreakTest, PeopleWhoWorkTogetherTakeTurnsInNameOrder) {
    for (const char* name : {"Davis", "Baker", "Adams", "Clark"}) Put(targets, name, kEight, 480);
    // The first break may start from 9:50 to 10:30, which gives the four people 9:50, 10:00, 10:10
    // and 10:20. The half hours have only 11:50 to 12:40 to start in, so some must overlap.
    EXPECT_EQ(Place(),
              (Lines{"Adams 0 8:00-16:00 9:50 11:50 14:20", "Baker 0 8:00-16:00 10:00 11:50 14:30",
                     "Clark 0 8:00-16:00 10:10 12:20 14:40", "Davis 0 8:00-16:00 10:20 12:40 14:50"}));
    EXPECT_EQ(count, 12);
    EXPECT_EQ(targets.Front()->parts, 0x0F);
}

TEST_F(AutoBreakTest, SpreadTakesTheMiddleAndBreaksKeepInStepWithTheStart) {
    Config().prefs.autoBreakSpread = true;
    Put(targets, "Adams", kEight + 2, 240);
    // 10:12 is 2:10 after the start, midway between 1:50 and 2:30, and is not rounded to a full
    // ten minutes.
    EXPECT_EQ(Place(), Lines{"Adams 0 8:02-12:02 10:12"});
}

TEST_F(AutoBreakTest, TheModeSaysWhichBreaksMove) {
    TShiftElement& stored = Put(others, "Adams", kEight, 300);
    stored.breaks[0] = At(kMonday, 10, 30);
    stored.breaks[2] = At(kMonday, 12, 45);  // The shift is too short for this one.
    Put(targets, "Baker", kEight, 240).breaks[0] = At(kMonday, 10, 15);
    const TShiftList asked = targets;

    // All also redoes the stored shift and drops its 12:45 break; OnlyEmpty keeps what is set and
    // adds 11:50. The other two leave the stored shift out of the result, and Never moves nothing.
    const std::pair<AutoBreakMode, Lines> cases[] = {
        {AutoBreakMode::All, {"Adams 0 8:00-13:00 9:50 11:50", "Baker 0 8:00-12:00 10:00"}},
        {AutoBreakMode::OnlyEmpty, {"Adams 0 8:00-13:00 10:30 11:50 12:45", "Baker 0 8:00-12:00 10:15"}},
        {AutoBreakMode::OnlyChanged, {"Baker 0 8:00-12:00 9:50"}},
        {AutoBreakMode::Never, {"Baker 0 8:00-12:00 10:15"}},
    };
    for (const auto& [mode, expected] : cases) {
        Config().prefs.autoBreakOnChange = mode;
        // Place adds to the targets, so each mode starts from a fresh copy.
        targets = asked;
        EXPECT_EQ(Place(), expected);
        // With two lines the front element is Adams, taken in just for its breaks; otherwise it is
        // Baker with the original action.
        EXPECT_EQ(targets.Front()->action, expected.size() > 1 ? ShiftAction::AutoBreaks : ShiftAction::Add);
    }
}

TEST_F(AutoBreakTest, LockedAndGivenBreaksStayAndAreAvoidedButDeletedOnesAreNot) {
    Config().prefs.autoBreakOnChange = AutoBreakMode::All;
    TShiftElement& locked = Put(others, "Young", kEight, 240);
    locked.breaks[0] = At(kMonday, 9, 50);
    locked.SetLocked(BreakPartBit(0), true);
    TShiftElement& given = Put(targets, "Xavier", kEight, 240);
    given.breaks[0] = At(kMonday, 10);
    given.SetParts(BreakPartBit(0));
    TShiftElement& deleted = Put(others, "Zane", kEight, 240);
    deleted.breaks[0] = At(kMonday, 10, 10);
    // The deletion frees 10:10 for Adams, after the locked break at 9:50 and the given one at
    // 10:00.
    targets.Add(deleted, kAllParts, ShiftAction::Delete);
    Put(targets, "Adams", kEight, 240);
    EXPECT_EQ(Place(),
              (Lines{"Adams 0 8:00-12:00 10:10", "Xavier 0 8:00-12:00 10:00", "Zane 0 8:00-12:00 10:10"}));
}

TEST_F(AutoBreakTest, EachTypeKeepsItsOwnShortestShift) {
    const CodeId strict = AddCode(LBL_LIMCODE, "Strict");
    tLimitsData limits = Store().LimitsOf(strict);
    limits.breakRules[0].minShift = 270;
    SetLimits(limits);
    // The limit of 270 minutes denies Adams a break at 240 and allows Baker one at 280. Clark has
    // the default type, where 180 are enough.
    Put(targets, "Adams", kEight, 240).scheduleType = strict;
    Put(targets, "Baker", kEight, 280).scheduleType = strict;
    Put(targets, "Clark", kEight, 240);
    EXPECT_EQ(Place(), (Lines{"Adams 0 8:00-12:00", "Baker 0 8:00-12:40 9:50", "Clark 0 8:00-12:00 10:00"}));
}

TEST_F(AutoBreakTest, ABreakNeitherPassesTheEndNorRunsIntoTheNext) {
    tLimitsData limits = Store().LimitsOf(0);
    limits.breakRules[0] = {.length = 30, .earliest = 60, .latest = 180, .minShift = 0};
    SetLimits(limits);
    Config().prefs.autoBreakSpread = true;
    Put(targets, "Adams", 0, 100);
    TShiftElement& crowded = Put(targets, "Baker", kEight, 300);
    crowded.breaks[1] = At(kMonday, 9, 30);
    crowded.SetParts(BreakPartBit(1));
    // The middle of the range is 2:00 after the start. Adams leaves at 1:40, so the 30 minutes
    // begin at 1:10; Baker's must end by the break at 9:30, so they begin at 9:00.
    EXPECT_EQ(Place(), (Lines{"Adams 0 0:00-1:40 1:10", "Baker 0 8:00-13:00 9:00 9:30"}));
}

TEST_F(AutoBreakTest, InTheBreaksViewOnlyTheShownTimeIsUsedAndEverybodyKeepsToTheRule) {
    scope = {At(kMonday, 10, 20), At(kMonday, 11, 30), true, true};
    for (const char* name : {"Adams", "Allen"}) Put(others, name, kEight + 25, 480);
    Put(others, "Baker", kEight - 10, 480);  // The last chance for this break is 10:20.
    // Adams could go from 10:15, but the shown time begins at 10:20. Baker shares that slot,
    // because keeping to the rule comes before avoiding others.
    EXPECT_EQ(Place(),
              (Lines{"Adams 0 8:25-16:25 10:20", "Allen 0 8:25-16:25 10:30", "Baker 0 7:50-15:50 10:20"}));
}

TEST_F(AutoBreakTest, RandomCrewsGetBreaksWithinTheirRules) {
    // The fixed seed makes each run test the same crews.
    std::mt19937 random(5);
    for (int i = 0; i < 150; ++i)
        Put(targets, "Crew" + std::to_string(i), 360 + static_cast<int>(random() % 240),
            120 + static_cast<int>(random() % 560));
    Place();
    for (const tShiftData& shift : targets) {
        SCOPED_TRACE(Describe(shift));
        EXPECT_EQ(shift.CheckBreaks(CheckMode::Silent), MBR_PROCEED);
        EXPECT_EQ(shift.PaidMinutes(BreakBasis::AsSet), shift.PaidMinutes(BreakBasis::ByPlacement));
        for (int n = 0; n < kMaxBreaks; ++n)
            EXPECT_EQ(shift.IsBreakSet(n) && shift.CheckBreakFits(n, CheckMode::Silent) == MBR_PROCEED,
                      shift.Length() >= Store().LimitsOf(0).breakRules[n].minShift);
    }
}

/// The plain way to keep the order: a break that would overtake the one before it swaps places with it.
struct OneByOne {
    void Place(std::size_t i, int slot) {
        if (i > 0 && slots[i - 1] > slot) {
            slots[i] = slots[i - 1];
            // The later slot passes to break i, and the one before is placed anew: searched again
            // if it may start earlier than i, otherwise at the slot found for i. The passed slot
            // is already covered, so just the finally settled one is added to the grid.
            Place(i - 1, earliest[i - 1] < earliest[i] ? grid.FindSlot(earliest[i - 1], slots[i], 15) : slot);
        } else {
            slots[i] = slot;
            grid.Cover(slot, 15);
        }
    }

    BreakGrid grid;
    std::vector<int> earliest;
    std::vector<int> slots;
};

TEST(BreakQueueTest, AgreesWithSwappingOneByOne) {
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        BreakGrid grid(0, kMinutesPerDay, round % 2 == 1);
        for (int i = 0; i < 20; ++i) grid.Cover(static_cast<int>(random() % 40), 10);
        // The model works on its own copy of the grid, so neither side sees the other's breaks.
        OneByOne model{grid};
        BreakQueue queue(15);
        // The earliest start stays or grows by one, so it never falls from one break to the next.
        for (int i = 0, earliest = 0; i < 60; ++i, earliest += random() % 3 == 0) {
            queue.Place(grid, earliest, earliest + 8);
            model.earliest.push_back(earliest);
            model.slots.push_back(0);
            model.Place(i, model.grid.FindSlot(earliest, earliest + 8, 15));
        }
        ASSERT_EQ(queue.Slots(), model.slots) << round;
    }
}

TEST(BreakGridTest, FindsASlotHoweverCrowdedItIs) {
    BreakGrid grid(0, 60, false);
    // All 60 minutes are covered, so no start is free, and the count exceeds a signed 16-bit
    // number.
    for (int i = 0; i < 40'000; ++i) grid.Cover(0, 60);
    grid.Cover(2, 5);
    EXPECT_EQ(grid.FindSlot(2, 6, 10), 3);
}

}  // namespace
}  // namespace hv::test
