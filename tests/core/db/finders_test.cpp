/*
 * Checks the two searches that go from one hit to the next, one through shifts and one through
 * people. Each finder keeps its place between calls, having been started at the beginning or told
 * to continue from a given record. The helpers collect ids until nothing more is found, so the
 * expected lists fix both what is found and in which order. Other tests remove a person or a list
 * in the middle of a search.
 */
#include <gmock/gmock.h>

#include "core/db/people_finder.h"
#include "core/db/shift_finder.h"
#include "tests/core/model_fixture.h"

namespace hv::test {
namespace {

using testing::ElementsAre;

class ShiftFinderTest : public DatabaseFixture {
protected:
    /// The ids of the shifts that Find and then Find Again come to.
    std::vector<ShiftId> FindAll(const TFilter& filter, int firstDay = kMonday, int lastDay = kMonday) {
        std::vector<ShiftId> ids;
        // The limit of 20 ends the loop should a finder come back to the same shifts again and
        // again.
        for (auto shift = finder.FindFirst(filter, firstDay, lastDay); shift && ids.size() < 20;
             shift = finder.FindNext())
            ids.push_back(shift->id);
        return ids;
    }

    static ShiftId Add(PersonId person, TDateTime start, TDateTime end, CodeId schedule = 0) {
        return AddShift(person, start, end, schedule).id;
    }

    TShiftFinder finder;
    // Stone is added before Adams, so that an order by name differs from the order of creation.
    const PersonId stone = AddPerson("Ivy", "Stone");
    const PersonId adams = AddPerson("Al", "Adams");
    const CodeId other = AddCode(LBL_SCHED, "Other");
};

TEST_F(ShiftFinderTest, EveryKeyGivesDateOrderAndGoesOnBeyondTheLastDay) {
    // Lies on the day before the first day and must not turn up in any search below.
    Add(adams, ClockTime(900, -1), ClockTime(1700, -1));
    const ShiftId later = Add(adams, ClockTime(900, 30), ClockTime(1700, 30));
    const ShiftId ofStone = Add(stone, ClockTime(900), ClockTime(1700));
    const ShiftId ofAdams = Add(adams, ClockTime(900), ClockTime(1700));
    const ShiftId longer = Add(stone, ClockTime(900), ClockTime(1800), other);

    // At the same start the longer shift comes first, then the last name decides. The last hit is
    // 30 days on: the range limits the first hit, not those after it.
    EXPECT_THAT(FindAll({}), ElementsAre(longer, ofAdams, ofStone, later));
    EXPECT_THAT(FindAll({.schedule = 0}), ElementsAre(ofAdams, ofStone, later));
    EXPECT_THAT(FindAll({.person = stone}), ElementsAre(longer, ofStone));
    EXPECT_THAT(FindAll({.schedule = 0, .person = stone}), ElementsAre(ofStone));
    // The shift on day 30 lies one day beyond the range, so there is no first hit to go on from.
    EXPECT_THAT(FindAll({}, kMonday + 1, kMonday + 29), ElementsAre());
    EXPECT_FALSE(finder.CanFindNext());
}

TEST_F(ShiftFinderTest, ByEndDayANightShiftIsFoundOnTheDayItEnds) {
    Config().prefs.countByEndDay = true;
    // Starts the evening before and ends at 4:00 on Monday, so it counts for Monday here.
    const ShiftId night = Add(stone, ClockTime(2000, -1), ClockTime(400));
    const ShiftId evening = Add(adams, ClockTime(2100, -1), ClockTime(2300, -1));

    EXPECT_THAT(FindAll({}), ElementsAre(night));
    // The evening shift starts an hour later but ends on the earlier day, and the day counts
    // before the time.
    EXPECT_THAT(FindAll({}, kMonday - 1, kMonday), ElementsAre(evening, night));
}

TEST_F(ShiftFinderTest, ShiftsThatTieAreEachFoundOnce) {
    const ShiftId ofNamesake = Add(AddPerson("Ivy", "Stone"), ClockTime(900), ClockTime(1700));
    const ShiftId first = Add(stone, ClockTime(900), ClockTime(1700));
    const ShiftId twin = Add(stone, ClockTime(900), ClockTime(1700), other);

    // The namesake's shift was stored first but is found last, so equal times and names still have
    // a fixed order, in which none is skipped or repeated.
    EXPECT_THAT(FindAll({}), ElementsAre(first, twin, ofNamesake));
    EXPECT_THAT(FindAll({.person = stone}), ElementsAre(first, twin));
}

TEST_F(ShiftFinderTest, ADeletedPersonEndsOnlyASearchForThem) {
    const tShiftData found = AddShift(adams, ClockTime(900), ClockTime(1700));
    const ShiftId next = Add(stone, ClockTime(900), ClockTime(1700));
    TShiftFinder forAdams;
    // Both searches stand on the same shift, whose person is about to be removed.
    forAdams.ContinueFrom({.person = adams}, found);
    finder.ContinueFrom({}, found);

    Store().names.RemovePerson(adams);
    EXPECT_FALSE(forAdams.CanFindNext());
    ASSERT_TRUE(finder.CanFindNext());
    // The open search goes on from its place although the person of the shift it stands on is
    // gone.
    EXPECT_EQ(finder.FindNext().value().id, next);
}

class PeopleFinderTest : public DatabaseFixture {
protected:
    std::vector<PersonId> FindRest() {
        std::vector<PersonId> ids;
        while (const auto name = finder.FindNext()) ids.push_back(name->personId);
        return ids;
    }

    std::vector<PersonId> FindAll(PeopleSearch field, std::string_view text) {
        finder.Start(field, text);
        return FindRest();
    }

    TPeopleFinder finder;
    const PersonId stone = AddPerson("Ivy", "Stone");
    const PersonId stokes = AddPerson("Al", "Stokes");
    const PersonId adams = AddPerson("Alma", "Adams");
};

TEST_F(PeopleFinderTest, NamesAreFoundByTheirBeginning) {
    // Upper and lower case do not matter, and the hits come in order of name.
    EXPECT_THAT(FindAll(PeopleSearch::LastName, "sTo"), ElementsAre(stokes, stone));
    // The search text must be the beginning of the name; a name that is the beginning of the text
    // does not count.
    EXPECT_THAT(FindAll(PeopleSearch::LastName, "Stones"), ElementsAre());
    // Hits on the first name still come by last name, Adams before Stokes.
    EXPECT_THAT(FindAll(PeopleSearch::FirstName, "al"), ElementsAre(adams, stokes));
    // An empty text finds everybody, including people without notes.
    EXPECT_THAT(FindAll(PeopleSearch::Notes, ""), ElementsAre(adams, stokes, stone));
    EXPECT_FALSE(finder.CanFindNext());
}

TEST_F(PeopleFinderTest, NotesAreSearchedWithoutCaseOrAccents) {
    AddNotes(stokes, "caf");
    // The byte C9 is a capital E with an acute accent in Latin-1 and has to match a plain e.
    AddNotes(stone, "At the CAF\xC9");
    EXPECT_THAT(FindAll(PeopleSearch::Notes, "cafe"), ElementsAre(stone));
    // The match covers places 7 to 10, so the end is its last character and not the one after it.
    EXPECT_EQ(std::pair(finder.MatchStart(), finder.MatchEnd()), std::pair(7, 10));
}

TEST_F(PeopleFinderTest, GoesOnAfterAPersonWhoHasBeenDeleted) {
    // Has the same name as the person found first, so the name alone cannot tell where to go on.
    const PersonId namesake = AddPerson("Alma", "Adams");
    finder.Start(PeopleSearch::LastName, "");
    finder.FindNext();
    Store().names.RemovePerson(adams);
    EXPECT_THAT(FindRest(), ElementsAre(namesake, stokes, stone));
}

TEST_F(PeopleFinderTest, GoesThroughAListWhileItExists) {
    const ListId list = AddPeopleList("Crew", {adams, stone});
    finder.ContinueInList(list, Store().NameOf(adams));
    // Stokes comes between the two by name but is not in the list.
    EXPECT_THAT(FindRest(), ElementsAre(stone));

    finder.ContinueInList(list, Store().NameOf(adams));
    Store().peopleLists.RemoveList(list);
    EXPECT_FALSE(finder.CanFindNext());
}

}  // namespace
}  // namespace hv::test
