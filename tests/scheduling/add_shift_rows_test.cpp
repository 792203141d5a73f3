/*
 * Pairs one day's shifts with people's typical hours through PairShifts, sorts and filters the
 * rows with ArrangeRows, and compares them as short texts. A test first fills the typicals, shifts
 * and timeAway lists; Rows then pairs them afresh on each call, so one view leaves nothing behind
 * for the next.
 */
#include "scheduling/add_shift/add_shift_rows.h"

#include <gmock/gmock.h>

#include "core/db/store.h"
#include "core/lists/history_list.h"
#include "tests/support/database_fixture.h"

namespace hv::test {
namespace {

using testing::ElementsAre;

// Typical hours are kept under a weekday number in place of a date, and 1 matches kMonday.
constexpr int kWeekday = 1;

class AddShiftRowsTest : public DatabaseFixture {
protected:
    /// Equal hours are a day off.
    tPersHrsData& Typical(PersonId person, int from, int to) {
        tPersHrsData row;
        row.id = ++lastId;
        row.personId = person;
        row.start = At(kWeekday, from);
        row.end = At(kWeekday, to);
        if (from != to) row.status = PHS_AVAIL_ALL;
        return typicals.Insert(row);
    }

    // Hours count from midnight of kMonday and may leave that day: -2 is 22:00 on Sunday, 33 is
    // 9:00 on Tuesday.
    void Shift(PersonId person, int from, int to) {
        tShiftData shift = MakeShift(person, At(kMonday, from), At(kMonday, to));
        shift.id = ++lastId;
        shifts.Insert(shift);
    }

    /// The last name, and the hours at which the typical and the scheduled shift start: "Lind 8 9".
    std::vector<std::string> Rows(const tAddShiftView& view = {}) const {
        auto rows = PairShifts(kMonday, typicals, shifts, timeAway);
        ArrangeRows(rows, view);
        const auto hour = [](const tShiftData& shift) { return std::to_string(shift.start.Minute() / 60); };
        std::vector<std::string> texts;
        for (const tAddShiftRow& row : rows)
            texts.push_back(std::string(Store().NameOf(row.typical.personId).lastName.View()) + " " +
                            (row.showsTypical ? hour(row.typical) : "-") + " " +
                            (row.shift ? hour(*row.shift) : "-"));
        return texts;
    }

    // Moss is added ahead of Lind, so finding Lind first shows an order by name.
    PersonId moss = AddPerson("Ben", "Moss");
    PersonId lind = AddPerson("Ada", "Lind");
    PersonId nash = AddPerson("Cy", "Nash");
    PersonId orr = AddPerson("Di", "Orr");
    ShiftId lastId = 0;
    TPersHrsList typicals;
    TShiftList shifts{ShiftOrder::ByPerson};
    THistoryList timeAway;
};

TEST_F(AddShiftRowsTest, AShiftSharesTheRowOfTheTypicalOneThatItOverlaps) {
    Typical(lind, 8, 12);
    Typical(lind, 14, 18);
    // Ends at 8, just when the typical hours start; touching is no overlap, so it gets a row of
    // its own.
    Shift(lind, 5, 8);
    Shift(lind, 15, 19);
    Shift(lind, 20, 22);
    // Moss has no typical record, not even a day off, and gets no row.
    Shift(moss, 9, 17);
    Typical(nash, 0, 0);
    // Of Nash's three shifts, just the one that starts on Monday shows; this one began on Sunday
    // and the last is Tuesday's.
    Shift(nash, -2, 4);
    Shift(nash, 10, 14);
    Shift(nash, 33, 40);
    Typical(orr, 3, 9);
    // Starts at 23:00 on Sunday but overlaps the typical 3 to 9, and so shares its row.
    Shift(orr, -1, 5);

    EXPECT_THAT(Rows(),
                ElementsAre("Lind - 5", "Lind 8 -", "Lind 14 15", "Lind - 20", "Nash 0 10", "Orr 3 23"));
}

TEST_F(AddShiftRowsTest, SortsAndHidesAsTheViewSays) {
    Typical(lind, 0, 0).status = PHS_UNAVAILABLE | PHS_TYPICAL_OFF;
    tPersHrsData& limited = Typical(moss, 8, 12);
    limited.status = PHS_AVAIL_TIMES;
    limited.availStart = At(kWeekday, 6);
    limited.availEnd = At(kWeekday, 14);
    Typical(nash, 8, 16);
    Typical(orr, 9, 17);
    Shift(orr, 10, 14);
    Shift(moss, 11, 14);
    THistoryData away;
    away.personId = moss;
    away.day = kMonday;
    away.code = 0;
    timeAway.Insert(away);

    const char* off = "Lind 0 -";
    const char* awayAndScheduled = "Moss 8 11";
    const char* free = "Nash 8 -";
    const char* scheduled = "Orr 9 10";
    EXPECT_THAT(Rows(), ElementsAre(off, awayAndScheduled, free, scheduled));
    EXPECT_THAT(Rows({AddShiftSort::Typical}), ElementsAre(free, awayAndScheduled, scheduled, off));
    EXPECT_THAT(Rows({AddShiftSort::Availability}), ElementsAre(free, scheduled, awayAndScheduled, off));
    // Rows with a shift come first by its start, 10 before 11; those without follow by name.
    EXPECT_THAT(Rows({AddShiftSort::Actual}), ElementsAre(scheduled, awayAndScheduled, off, free));
    // Moss is both scheduled and away, and such a row goes only when both kinds are hidden.
    EXPECT_THAT(Rows({.showScheduled = false}), ElementsAre(off, awayAndScheduled, free));
    EXPECT_THAT(Rows({.showOffOrAway = false}), ElementsAre(awayAndScheduled, free, scheduled));
    EXPECT_THAT(Rows({.showScheduled = false, .showOffOrAway = false}), ElementsAre(free));
}

}  // namespace
}  // namespace hv::test
