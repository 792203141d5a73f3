/*
 * Tests the in-memory store: what a load brings in and in what order, how broadcast notes change
 * its lists and its clipboard, and how shift totals follow the view filter. The fixture's Add
 * helpers write the records. Tests then compare whole lists by id or code, so that a missing,
 * doubled or misplaced record shows at once.
 */
#include "core/db/store.h"

#include <gmock/gmock.h>

#include "core/db/note_data.h"
#include "core/db/span_totals.h"
#include "core/db/tables/name_table.h"
#include "tests/core/model_fixture.h"

namespace hv::test {
namespace {

using testing::ElementsAre;

using StoreTest = DatabaseFixture;

TEST_F(StoreTest, LoadsEverythingButReviewCodesInNameOrder) {
    const PersonId young = AddPerson("Al", "Young");
    const PersonId adams = AddPerson("Zoe", "adams", {.group = AddCode(LBL_GROUP, "Bakery")});
    const ListId late = AddPeopleList("Late", {young, adams});
    const ListId early = AddPeopleList("early", {});
    AddCode(LBL_REVCODE, "Yearly");
    // The row is stored with a nickname that does not follow from the name. The load must work it
    // out afresh, giving AYoun for Al Young.
    tNameData renamed = Store().NameOf(young);
    renamed.nickname = "stale";
    ASSERT_EQ(TOpen<TDName>().Rewrite(renamed), TBL_OK);

    THVStore store;
    store.Load();
    // A second load must replace the records of the first; if it added to them, the exact lists
    // below would hold duplicates.
    store.Load();
    EXPECT_THAT(FieldOfEach(store.names, &tNameData::personId), ElementsAre(adams, young));
    EXPECT_EQ(store.NameOf(young).nickname.View(), "AYoun");
    EXPECT_THAT(FieldOfEach(store.LabelList(LBL_GROUP), &tLabelData::code), ElementsAre(1, 0));
    EXPECT_THAT(FieldOfEach(store.peopleLists, &tListInfoData::listId), ElementsAre(early, late));
    EXPECT_THAT(*store.PeopleListMembers(late), ElementsAre(young, adams));
    EXPECT_EQ(store.LimitsOf(0).breakCount, kMaxBreaks);
    EXPECT_TRUE(store.LabelList(LBL_REVCODE).IsEmpty());

    EXPECT_EQ(store.GroupOfPerson(young), 0);
    EXPECT_EQ(store.GroupOfPerson(kBlankPerson), 1);
    // Young's group is code 0, so taking that code away leaves a person whose group cannot be
    // found, which is raised as an internal error.
    store.LabelList(LBL_GROUP).RemoveCode(0);
    EXPECT_EQ(ErrorClass(RaisedBy([&] { store.GroupOfPerson(young); })), ERR_INTERNAL);
}

TEST_F(StoreTest, SavedPeopleAndCodesTakeTheirNewPlaces) {
    const PersonId adams = AddPerson("Zoe", "Adams");
    const PersonId moss = AddPerson("Al", "Moss");
    tNameData name = Store().NameOf(adams);
    name.lastName = "Stone";
    Store().OnBroadcast({NOTE_PERSON_SAVED, name});
    // A save note for the blank person must add no one to the names: the list still holds two.
    Store().OnBroadcast({NOTE_PERSON_SAVED, tNameData{.personId = kBlankPerson}});
    EXPECT_THAT(FieldOfEach(Store().names, &tNameData::personId), ElementsAre(moss, adams));
    EXPECT_EQ(Store().NameOf(adams).nickname.View(), "ZSton");

    Store().OnBroadcast({NOTE_PERSON_REMOVED, name});
    EXPECT_FALSE(Store().names.HasPerson(adams));

    AddCode(LBL_TITLE, "Cook");
    Store().OnBroadcast({NOTE_CODE_SAVED, tCodeNote{LBL_TITLE, LabelOf(0, "Baker")}});
    EXPECT_THAT(FieldOfEach(Store().LabelList(LBL_TITLE), &tLabelData::code), ElementsAre(0, 1));
}

TEST_F(StoreTest, TheClipboardIsEmptiedWhenItsContentMayHaveLostItsMeaning) {
    const tLimitsData limits = Store().LimitsOf(0);
    // The copied shift belongs to person 1. For changed limits the flags decide: the same limits
    // leave the clipboard alone unless one of them is set.
    const std::pair<ChangeNote, bool> cases[] = {
        {{NOTE_PERSON_REMOVED, tNameData{.personId = 1}}, true},
        {{NOTE_PERSON_REMOVED, tNameData{.personId = kBlankPerson}}, false},
        {{NOTE_CODE_REMOVED, tCodeNote{LBL_SCHED, LabelOf(0, "")}}, true},
        {{NOTE_CODE_REMOVED, tCodeNote{LBL_GROUP, LabelOf(0, "")}}, false},
        {ChangeNote(NOTE_RELOAD_ALL), true},
        {{NOTE_LIMITS_CHANGED, tLimitsNote{.limits = limits}}, false},
        {{NOTE_LIMITS_CHANGED, tLimitsNote{.limits = limits, .persHrsChanged = true}}, true},
        {{NOTE_LIMITS_REMOVED, tLimitsNote{.limits = limits, .shiftsChanged = true}}, true},
    };
    TShiftList selection;
    selection.Add(ShiftOf(1, ClockTime(900), ClockTime(1700)), kAllParts);
    for (const auto& [note, empties] : cases) {
        // Filled anew for each case, or a note that leaves the clipboard alone would find it
        // already emptied by an earlier one.
        Store().clipboard.CopyShifts(selection);
        Store().OnBroadcast(note);
        EXPECT_EQ(Store().clipboard.IsEmpty(), empties) << note.Code();
    }
    EXPECT_TRUE(Store().limits.IsEmpty());
}

TEST_F(StoreTest, SpanTotalsCountOnlyTheFiltersShiftsOnTheDaysShown) {
    const PersonId ivy = AddPerson("Ivy", "Stone");
    const PersonId al = AddPerson("Al", "Moss");
    for (int day = 0; day < 14; ++day)
        for (const PersonId person : {ivy, al}) AddShift(person, ClockTime(900, day), ClockTime(1700, day));

    // Two and a half days around Sunday noon: Saturday to Monday.
    tSchedState state{.centreTime = ClockTime(1200, 6)};
    const tGridSettings grid{.zoomLevel = 7};
    // Sixty hours centred on Sunday noon run from Saturday 06:00 to Monday 18:00. Three days with
    // two people's shifts make 6, and the filter on ivy leaves 3.
    EXPECT_EQ(CalcSpanTotals(300, state, grid), 6);
    state.viewFilter.person = ivy;
    EXPECT_EQ(CalcSpanTotals(300, state, grid), 3);
}

}  // namespace
}  // namespace hv::test
