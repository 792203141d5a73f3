/*
 * Checks which shifts and days a copy takes to the clipboard, and how restoring the snapshot goes
 * back to what it held before.
 */
#include "core/db/clip_board.h"

#include <gmock/gmock.h>

#include "tests/core/model_fixture.h"

namespace hv::test {
namespace {

using testing::ElementsAre;

class ClipBoardTest : public CoreFixture {
protected:
    // Ids 1, 2, 3 stand on days 3, 1, 0, out of date order. Shift 2 is selected by one break
    // alone, so it is not copied, yet its day counts: the days become 0-1 and 3.
    ClipBoardTest() {
        selection.Add(ShiftOf(1, ClockTime(900, 3), ClockTime(1700, 3), 1), kWholeShift);
        selection.Add(ShiftOf(1, ClockTime(900, 1), ClockTime(1700, 1), 2), BreakPartBit(0));
        selection.Add(ShiftOf(1, ClockTime(900, 0), ClockTime(1700, 0), 3), kWholeShift);
        clipboard.CopyShifts(selection);
    }

    TShiftList selection;
    TClipBoard clipboard;
};

TEST_F(ClipBoardTest, TakesWholeShiftsInDateOrderButTheDaysOfAll) {
    EXPECT_THAT(FieldOfEach(clipboard.Shifts(), &tShiftData::id), ElementsAre(3, 1));
    EXPECT_THAT(FieldOfEach(clipboard.Shifts(), &TShiftElement::parts), ElementsAre(kAllParts, kAllParts));
    EXPECT_THAT(clipboard.Days(),
                ElementsAre(tDayRange{kMonday, kMonday + 1}, tDayRange{kMonday + 3, kMonday + 3}));
    EXPECT_THAT(notes.TakeCodes(), ElementsAre(NOTE_CLIPBOARD_CHANGED));

    TDayRangeList week;
    week.AddRange(kMonday, kMonday + 6);
    // Without shift 1, one whole shift is left, so the growth against the former two is minus one
    // entry.
    selection.Remove(1);
    clipboard.CopyShifts(selection, &week);
    EXPECT_EQ(clipboard.Days().DayCount(), 7);
    EXPECT_EQ(clipboard.SizeGrowth(), -TShiftList::EntrySize());
}

TEST_F(ClipBoardTest, UndoingACopyOfRowsBringsTheShiftsBackOnce) {
    TPersHrsList sunday;
    // Weekday 0 is Sunday, which falls on day 6 of a week counted from Monday.
    sunday.Add({ShiftOf(1, {0, 540}, {0, 1020})});
    clipboard.CopyPersHrs(sunday);
    EXPECT_EQ(clipboard.Mode(), ClipMode::PersHrs);
    EXPECT_TRUE(clipboard.Shifts().IsEmpty());
    EXPECT_THAT(clipboard.Days(), ElementsAre(tDayRange{6, 6}));

    clipboard.RestoreSnapshot();
    EXPECT_EQ(clipboard.Mode(), ClipMode::Shifts);
    EXPECT_EQ(clipboard.Shifts().Count(), 2);
    EXPECT_EQ(clipboard.Days().FirstDay(), kMonday);
    EXPECT_TRUE(clipboard.Rows().IsEmpty());

    // A second restoring does not bring the rows back but leaves nothing.
    clipboard.RestoreSnapshot();
    EXPECT_TRUE(clipboard.IsEmpty());
}

}  // namespace
}  // namespace hv::test
