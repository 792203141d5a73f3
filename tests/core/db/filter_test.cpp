/*
 * Checks how a filter by schedule, schedule type, person or people list, group and title is
 * combined, cut down to what exists, matched with records and kept up to date. TFilter holds the
 * bare parts, and TSchedFilter adds the people whom they select. The fixture puts codes, people
 * and lists into Store, from which the filter works out its people. A change note therefore has to
 * reach Store before it reaches the filter.
 */
#include <gmock/gmock.h>

#include "core/db/note_data.h"
#include "core/db/sched_filter.h"
#include "core/services/messages.h"
#include "tests/core/model_fixture.h"
#include "texts/records.h"

namespace hv::test {
namespace {

using testing::ElementsAre;

// Lists share the person part of a filter with people: list ids are negative and person ids
// positive.
constexpr ListId kCrew = -0x8000;
constexpr ListId kEmptyList = kCrew + 1;

/// Groups and titles 0 to 2, of which nobody has 2. The crew is people 3 and 1.
class FilterTest : public CoreFixture {
protected:
    FilterTest() {
        for (const LabelKind kind : {LBL_SCHED, LBL_LIMCODE, LBL_GROUP, LBL_TITLE})
            for (CodeId code = 0; code < 3; ++code)
                Store().LabelList(kind).Insert(
                    LabelOf(code, (kind == LBL_GROUP ? "G" : "T") + std::to_string(code)));
        PutPerson(1, "Young", "", 0, 0);
        PutPerson(2, "Stone", "", 1, 1);
        PutPerson(3, "Adams", "", 0, 0);
        // Nobody has the id 99, so a filter on the crew must pass over that member.
        Store().peopleLists.Insert(PeopleListOf(kCrew, "Crew", {3, 1, 99}));
        Store().peopleLists.Insert(PeopleListOf(kEmptyList, "Spare", {}));
    }

    /// Shows the note to the store and then to the filter, as the window manager does.
    static bool Follows(TSchedFilter& filter, const ChangeNote& note) {
        Store().OnBroadcast(note);
        return filter.OnBroadcast(note);
    }

    // The ids come in ascending order, not in the order of the names: 1 is listed before 3
    // although Adams sorts before Young.
    static std::vector<int> Selected(const TSchedFilter& filter) {
        return FieldOfEach(filter.People(), &tNameData::personId);
    }
};

TEST_F(FilterTest, FiltersAreComparedAndCombinedPartByPart) {
    TFilter base{.schedule = 2, .group = 0, .title = 1};
    // A single person makes group and title pointless, so both are dropped.
    EXPECT_EQ(base.Merge({.person = 5, .group = 1}), (TFilter{.schedule = 2, .person = 5}));
    // A list keeps them. Parts that are given replace those of the base and the rest stay, here
    // schedule 2 and title 1, which also shows that the call before left the base alone.
    EXPECT_EQ(base.Merge({.scheduleType = 1, .person = kCrew, .group = 1}), (TFilter{2, 1, kCrew, 1, 1}));
    // Only parts that are equal on both sides remain: schedules 2 and 1 cancel out, title 1 stays.
    EXPECT_EQ(base.Intersect({.schedule = 1, .person = 5, .title = 1}), TFilter{.title = 1});

    const TFilter before = base;
    base.SetPart(TFilter::kTitleControl, 0);
    base.SetPart(TFilter::kPersonControl, 4);
    // Control 0 stands for no part, so this changes nothing. Unlike Merge, setting a person above
    // has left the group as it was.
    base.SetPart(0, 7);
    EXPECT_EQ(base.Compare(before), TFilter::kTitle | TFilter::kPerson);
}

TEST_F(FilterTest, SetDropsWhatDoesNotExistOrDoesNotApply) {
    EXPECT_FALSE(TFilter{.person = 9}.IsValid());
    EXPECT_EQ(TSchedFilter({9, 9, kCrew + 9, 9, 1}).Parts(), TFilter{.title = 1});
    // Everything here exists, but group and title do not apply next to a single person.
    EXPECT_EQ(TSchedFilter({1, 2, 3, 1, 1}).Parts(), (TFilter{1, 2, 3}));
}

TEST_F(FilterTest, RecordsMatchByCodesAndPeople) {
    const TSchedFilter crew({.schedule = 1, .scheduleType = 0, .person = kCrew, .group = 0});
    EXPECT_THAT(Selected(crew), ElementsAre(1, 3));

    tPersHrsData record{ShiftOf(3, ClockTime(900), ClockTime(1700))};
    // The record has schedule 0 and the filter asks for 1. Typical hours are matched without
    // regard to the schedule, so the next line accepts the same record.
    EXPECT_FALSE(crew.MatchesShift(record));
    EXPECT_TRUE(crew.MatchesPersHrs(record));
    record.schedule = 1;
    EXPECT_TRUE(crew.MatchesShift(record));
    EXPECT_FALSE(crew.MatchesHours({.schedule = 1, .personId = 2, .scheduleType = 0}));
    EXPECT_FALSE(crew.MatchesHours({.schedule = 1, .personId = 3, .scheduleType = 1}));
    EXPECT_FALSE(TSchedFilter({.person = 2}).MatchesShift(record));
}

TEST_F(FilterTest, CommonFilterOpensOnlyWhatTheRecordsNeed) {
    // In group 0 like the crew, but not a member, and with another title.
    PutPerson(4, "Moss", "", 0, 1);
    const TSchedFilter filter({0, 0, kCrew, 0, 0});
    TShiftList shifts;
    shifts.Add(ShiftOf(1, ClockTime(900), ClockTime(1700)));
    EXPECT_EQ(filter.CommonOfShifts(shifts), filter.Parts());

    shifts.Add(ShiftOf(4, ClockTime(900), ClockTime(1700))).schedule = 1;
    // The second shift is on schedule 1 and its person is outside the crew with title 1, so these
    // three parts are opened. Schedule type 0 and group 0 fit both shifts and stay.
    EXPECT_EQ(filter.CommonOfShifts(shifts), (TFilter{.scheduleType = 0, .group = 0}));
    TPersHrsList rows;
    rows.AssignShifts(shifts);
    // The same shifts as typical hours: their schedule is not compared, so schedule 0 stays.
    EXPECT_EQ(filter.CommonOfPersHrs(rows), (TFilter{.schedule = 0, .scheduleType = 0, .group = 0}));
}

TEST_F(FilterTest, TheUserIsToldWhyNobodyIsSelected) {
    // Where several parts leave nobody, the first cause is told: an empty list before a group, and
    // a group that nobody has before a title. A combination is blamed only if each of its parts
    // has people.
    const std::pair<TFilter, std::string> cases[] = {
        {{.person = kEmptyList, .group = 2}, MessageText(Msg::NobodyInList, "Spare")},
        {{.person = kCrew, .group = 2, .title = 2}, MessageText(Msg::NobodyInGroup, "G2")},
        {{.title = 2}, MessageText(Msg::NobodyWithTitle, "T2")},
        {{.group = 0, .title = 1}, MessageText(Msg::NobodyInGroupWithTitle, "G0", "T1")},
        {{.person = kCrew, .group = 1}, MessageText(Msg::NoMemberInGroup, "Crew", "G1")},
        {{.person = kCrew, .title = 1}, MessageText(Msg::NoMemberWithTitle, "Crew", "T1")},
        {{.person = kCrew, .group = 1, .title = 0},
         MessageText(Msg::NoMemberInGroupWithTitle, "Crew", "G1", "T0")},
    };
    for (const auto& [parts, reason] : cases) {
        EXPECT_FALSE(TSchedFilter(parts).HasPeople(Report::Tell));
        EXPECT_EQ(prompter.boxes.back().body, reason);
    }

    prompter.boxes.clear();
    EXPECT_TRUE(TSchedFilter().HasPeople(Report::Tell));
    // Without any people even the open filter selects nobody.
    Store().names.Clear();
    EXPECT_FALSE(TSchedFilter().HasPeople(Report::Silent));
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(FilterTest, FollowsPeopleAndCodes) {
    TSchedFilter filter({.schedule = 1, .group = 1});
    tNameData young = Store().NameOf(1);
    // Saving a person whose group is unchanged does not alter the selection, so there is nothing
    // to follow.
    EXPECT_FALSE(Follows(filter, {NOTE_PERSON_SAVED, young}));
    young.group = 1;
    EXPECT_TRUE(Follows(filter, {NOTE_PERSON_SAVED, young}));
    EXPECT_THAT(Selected(filter), ElementsAre(1, 2));

    // The filter does not use the title, so its removal does not concern it.
    EXPECT_FALSE(Follows(filter, {NOTE_CODE_REMOVED, tCodeNote{LBL_TITLE, LabelOf(1, "")}}));
    EXPECT_TRUE(Follows(filter, {NOTE_CODE_REMOVED, tCodeNote{LBL_GROUP, LabelOf(1, "")}}));
    EXPECT_EQ(filter.Parts(), TFilter{.schedule = 1});
    EXPECT_FALSE(filter.UsesPeopleSet());

    filter.Set({.person = 2});
    // Given to the filter alone, so the note itself has to be enough to drop the person.
    EXPECT_TRUE(filter.OnBroadcast({NOTE_PERSON_REMOVED, Store().NameOf(2)}));
    EXPECT_TRUE(filter.IsEverybody());
}

TEST_F(FilterTest, FollowsItsPeopleListUntilThatIsGone) {
    TSchedFilter filter({.person = kCrew});
    EXPECT_FALSE(Follows(filter, {NOTE_LIST_SAVED, PeopleListOf(kEmptyList, "Spare", {1})}));
    EXPECT_TRUE(Follows(filter, {NOTE_LIST_SAVED, PeopleListOf(kCrew, "Crew", {2})}));
    EXPECT_THAT(Selected(filter), ElementsAre(2));
    EXPECT_FALSE(filter.OnBroadcast(ChangeNote(NOTE_RELOAD_ALL)));

    // The copy is not told of the removed list. It has to notice from Store, at the reload, that
    // its list is gone.
    TSchedFilter reloaded = filter;
    EXPECT_TRUE(Follows(filter, {NOTE_LIST_REMOVED, PeopleListOf(kCrew, "Crew", {})}));
    EXPECT_TRUE(reloaded.OnBroadcast(ChangeNote(NOTE_RELOAD_ALL)));
    EXPECT_TRUE(filter.IsEverybody() && reloaded.IsEverybody());
    // Person 1 was not in the list, so the copy must have dropped its old selection as well.
    EXPECT_TRUE(reloaded.MatchesPerson(1));
}

}  // namespace
}  // namespace hv::test
