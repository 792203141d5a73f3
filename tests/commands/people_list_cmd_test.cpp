/*
 * Runs the commands and operations for lists of people against the fixture's tables and compares
 * the outcome as short text. The fixture adds Ivy, Ben and Cleo, whose ids 1, 2 and 3 appear as
 * digits in that text. Lists() reads both the store in memory and the tables, so a test that calls
 * it also proves that the two agree.
 */
#include "commands/people_list_cmd.h"

#include "commands/people_list_operations.h"
#include "tests/commands/people_command_fixture.h"
#include "texts/people_commands.h"

namespace hv::test {
namespace {

// Sorting makes the text independent of the order of adding: members 2 and 1 of Crew give "Crew:12
// ". Ids follow each other without a separator, so the text is unambiguous only while ids have one
// digit.
std::string Describe(const TPeopleListList& lists) {
    std::string text;
    for (const tPeopleListData& list : lists) {
        std::vector<PersonId> members(list.members.begin(), list.members.end());
        std::ranges::sort(members);
        text += list.name.Str() + ":";
        for (const PersonId id : members) text += std::to_string(id);
        text += " ";
    }
    return text;
}

std::string StoredLists() {
    TPeopleListList lists;
    TDPeopleListInfo().LoadAll(lists);
    return Describe(lists);
}

class PeopleLists : public PeopleCommandFixture {
protected:
    /// The lists in the tables, which the store must have too.
    static std::string Lists() {
        EXPECT_EQ(Describe(Store().peopleLists), StoredLists());
        return StoredLists();
    }

    // The expected texts rely on the order of these three members, which decides who gets id 1, 2
    // and 3.
    PersonId ivy = AddPerson("Ivy", "Stone");
    PersonId ben = AddPerson("Ben", "Ash");
    PersonId cleo = AddPerson("Cleo", "Moss", {.group = AddCode(LBL_GROUP, "Bar")});
    TPeopleListCmd command{&menu};
};

TEST_F(PeopleLists, AddsAndChangesAListWithUndo) {
    command.List().listId = Store().peopleLists.NewListId();
    command.List().name = "Crew";
    command.List().members.Add(ben);
    command.List().members.Add(ivy);
    ASSERT_EQ(loop.Run(command, CMD_ADD), kDone);
    EXPECT_EQ(Lists(), "Crew:12 ");
    ASSERT_EQ(loop.Run(command, CMD_UNDO), kDone);
    EXPECT_EQ(Lists(), "");
    EXPECT_EQ(CountTableRecords(DB_PPLLIST), 0);

    // Undo left the name and members in the command, so the same list can be added again without
    // new input.
    loop.Run(command, CMD_ADD);
    EXPECT_FALSE(command.IsInfoChanged() || command.IsMembersChanged());
    command.List().members.Remove(ivy);
    command.List().members.Add(cleo);
    EXPECT_TRUE(!command.IsInfoChanged() && command.IsMembersChanged());
    command.List().name = "Team";
    ASSERT_EQ(loop.Run(command, CMD_CHANGE), kDone);
    EXPECT_EQ(Lists(), "Team:23 ");
    ASSERT_EQ(loop.Run(command, CMD_UNDO), kDone);
    EXPECT_EQ(Lists(), "Crew:12 ");
}

TEST_F(PeopleLists, DeletingSelectsTheNextListAndCannotBeUndone) {
    const ListId b = AddPeopleList("B", {ivy});
    const ListId c = AddPeopleList("C", {ivy, ben});
    const ListId a = AddPeopleList("A", {});
    command.Load(b);
    // Starting at B, the selection moves to C, then to A, then to kNoList. The selection note is
    // sent even when no list is left.
    for (const ListId next : {c, a, kNoList}) {
        ASSERT_EQ(loop.Run(command, CMD_DELETE), kDone);
        EXPECT_EQ(TakeNotes(), (Codes{NOTE_LIST_REMOVED, NOTE_LIST_SELECTED}));
        EXPECT_EQ(command.CurrentId(), next);
        EXPECT_FALSE(command.CanUndo());
    }
    EXPECT_EQ(Lists(), "");
    EXPECT_EQ(CountTableRecords(DB_PPLLIST), 0);
}

TEST_F(PeopleLists, ThereIsOneListOfSelectedPeople) {
    const ListId crew = AddPeopleList("Crew", {ivy});
    TPeopleList people;
    people.Add(ivy);
    const ListId selected = MakeSelectedPeopleList(people);
    people.Clear();
    people.Add(cleo);
    // The second call reuses the list and replaces its members, so person 3 stands there instead
    // of person 1.
    EXPECT_EQ(MakeSelectedPeopleList(people), selected);
    EXPECT_EQ(Lists(), "Crew:1 Selected People:3 ");
    EXPECT_TRUE(IsTemporaryPeopleList(selected) && !IsTemporaryPeopleList(crew));

    EXPECT_TRUE(DeletePeopleList(selected));
    EXPECT_FALSE(IsTemporaryPeopleList(selected));
    EXPECT_EQ(Lists(), "Crew:1 ");
}

TEST_F(PeopleLists, OnlyKeptListsSurviveTheExit) {
    AddPeopleList("Discarded", {ivy});
    AddPeopleList("Kept", {ben});
    AddPeopleList("Old", {cleo}, tListInfoData::kUserList | tListInfoData::kKeptAtExit);
    AddPeopleList("Temporary", {ivy, ben}, tListInfoData::kTemporary);
    // Picks the first button for a box that mentions "Kept" and the second for others. Two titles
    // for four lists show that "Old" and "Temporary" are settled without a question.
    prompter.otherwise = [](const MessageBox& box) {
        return box.buttons[box.body.find("Kept") == std::string::npos ? 1 : 0].result;
    };
    SettlePeopleListsAtExit(true);
    EXPECT_EQ(prompter.TakeTitles(), (Titles{Msg::KeepListTitle, Msg::KeepListTitle}));
    EXPECT_EQ(StoredLists(), "Kept:2 Old:3 ");

    // With false nobody is asked. The name contains "Kept", so a question would have saved this
    // list; its absence shows that there was none.
    AddPeopleList("Kept, if asked", {ivy});
    SettlePeopleListsAtExit(false);
    EXPECT_EQ(StoredLists(), "Kept:2 Old:3 ");
    EXPECT_EQ(CountTableRecords(DB_PPLLIST), 2);
}

TEST_F(PeopleLists, FindsPeopleByCodesAndByTheirNotes) {
    // The space after \xC9 matters: a hex escape swallows following hex digits.
    AddNotes(ivy, "First line\r\nSecond\nWorks in the CAF\xC9 on most weekends in summer\nCafe again");
    AddNotes(cleo, "cafe");
    AddNotes(ben, "Kitchen");
    TNameList names;
    TNotesList lines;
    const auto find = [&](const tPeopleFilter& filter) {
        FindPeopleByFilter(filter, names, lines);
        std::string found;
        for (const tNameData& name : names) found += name.lastName.Str() + " ";
        return found;
    };
    EXPECT_EQ(find({.notesText = "cafe"}), "Moss Stone ");
    // The search ignores case and accents and reports the first matching line, not "Cafe again".
    // The line is cut to 31 characters.
    EXPECT_EQ(lines.FindPerson(ivy)->line, "Works in the CAF\xC9 on most weeke");
    EXPECT_EQ(lines.FindPerson(cleo)->line, "cafe");
    // Cleo has the note too but belongs to the group Bar, so group 0 leaves only Ivy.
    EXPECT_EQ(find({.group = 0, .notesText = "cafe"}), "Stone ");
    EXPECT_EQ(find({}), "Ash Moss Stone ");
    EXPECT_TRUE(lines.IsEmpty());
}

}  // namespace
}  // namespace hv::test
