/*
 * Checks drop-down menus filled from a fixed set of rows, from the code labels in the store and
 * from its people lists. A menu reads the store when it is built and again when Refresh gets a
 * note that concerns it. The tests therefore change the store first, then pass the note by hand
 * and compare the rows and the selected value.
 */
#include "core/db/note_data.h"
#include "core/db/store.h"
#include "tests/ui/controls/owner_view.h"
#include "ui/controls/label_menu.h"
#include "ui/controls/people_menu.h"
#include "ui/controls/show_menus.h"

namespace hv::test {
namespace {

using Texts = std::vector<std::string>;

class ComboBoxes : public ControlFixture {
protected:
    // Empties the global store so that labels and lists do not reach the next test. It runs before
    // the base class is destroyed.
    ~ComboBoxes() override { FreeStore(); }

    // Inserts directly and sends no note, so a menu that exists already does not show the new
    // label until it is refreshed.
    static void AddGroup(CodeId code, std::string_view name) {
        tLabelData label;
        label.code = code;
        label.name = name;
        Store().LabelList(LBL_GROUP).Insert(label);
    }

    static void AddList(ListId id, std::string_view name, std::uint16_t flags) {
        tPeopleListData list;
        list.listId = id;
        list.name = name;
        list.flags = flags;
        Store().peopleLists.Insert(list);
    }

    static Texts Entries(const TComboBox& box) {
        Texts texts;
        for (int index = 0; index < box.Count(); ++index) texts.push_back(box.ItemText(index));
        return texts;
    }
};

TEST_F(ComboBoxes, EveryChoiceSendsOneCommandWithTheValueAlreadySet) {
    auto& box = owner.Add<TShowTableMenu>(10, 10, 150, TShowTableMenu::WithSchedule::Yes);
    EXPECT_EQ(box.CurrentIndex(), 1);
    std::vector<int> values;
    // Reads the value inside the command, which proves that it is set before the owner hears of
    // it.
    owner.onCommand = [&] { values.push_back(box.Value()); };
    box.SetFocus();
    PressKey(Key::Down);
    PressKey(Key::Down);
    Click(box);
    PressKey(Key::Home);
    PressKey(Key::Enter);
    // Each Down on the closed box is a choice of its own. In the opened list Home sends nothing
    // and Enter sends the single command, so there are three in all.
    EXPECT_EQ(values, (std::vector<int>{TShowTableMenu::kGroup, TShowTableMenu::kScheduleType,
                                        TShowTableMenu::kSchedule}));
    EXPECT_EQ(owner.TakeCommands(), Commands(3, 3175));

    EXPECT_TRUE(box.SetValue(TShowTableMenu::kGroup));
    // A value without a row is refused and leaves the earlier selection in place.
    EXPECT_FALSE(box.SetValue(99));
    Settle();
    EXPECT_EQ(box.Value(), TShowTableMenu::kGroup);
    EXPECT_EQ(owner.TakeCommands(), Commands{});
}

TEST_F(ComboBoxes, ACodeMenuFollowsItsOwnListOnly) {
    // Must come before the first AddGroup: with no labels and no "All" row there is nothing to
    // select, and the constructor raises an error.
    EXPECT_EQ(ErrorClass(RaisedBy([] { TLabelMenu(0, 0, LBL_GROUP, 1, WithAll::No, 0, 150); })),
              ERR_INTERNAL);
    AddGroup(5, "kitchen");
    AddGroup(6, "Office");
    AddGroup(7, "Accounts");
    EXPECT_EQ(TLabelMenu(0, 0, LBL_GROUP, 1, WithAll::Yes, kNoCode, 150).Code(), kNoCode);
    // An unknown code falls back to the first label by name, Accounts, and not to the "All" row
    // above it.
    EXPECT_EQ(TLabelMenu(0, 0, LBL_GROUP, 1, WithAll::Yes, 99, 150).Code(), 7);
    EXPECT_EQ(TLabelMenu(0, 0, LBL_GROUP, 1, WithAll::No, kNoCode, 150).Code(), 7);

    TLabelMenu menu(0, 0, LBL_GROUP, 1, WithAll::Yes, 5, 150);
    AddGroup(8, "Bar");
    menu.Refresh({NOTE_CODE_SAVED, tCodeNote{LBL_TITLE}});
    // Bar is in the store but missing here, because the note was about titles. The order ignores
    // case: kitchen comes before Office.
    EXPECT_EQ(Entries(menu), (Texts{"All", "Accounts", "kitchen", "Office"}));
    menu.Refresh({NOTE_CODE_SAVED, tCodeNote{LBL_GROUP}});
    EXPECT_EQ(menu.Count(), 5);
    // Bar moved kitchen one row down, so the selection is kept by code and not by position.
    EXPECT_EQ(menu.Code(), 5);

    Store().LabelList(LBL_GROUP).RemoveCode(5);
    menu.Refresh({NOTE_CODE_REMOVED, tCodeNote{LBL_GROUP}});
    // When the selected code is gone the menu goes back to "All".
    EXPECT_EQ(menu.Code(), kNoCode);
}

TEST_F(ComboBoxes, ALongListShowsTwelveRows) {
    TComboBox box(0, 0, 100, 1, std::vector<TComboItem>(15));
    // Fifteen entries are shown in full, while one more cuts the list to twelve rows.
    EXPECT_EQ(box.VisibleRows(), 15);
    box.SetItems(std::vector<TComboItem>(16));
    EXPECT_EQ(box.VisibleRows(), 12);
}

TEST_F(ComboBoxes, APeopleMenuKeepsItsListUntilThatIsRemoved) {
    AddList(-2, "Weekend", tListInfoData::kUserList);
    AddList(-3, "Selected People", tListInfoData::kTemporary);
    AddList(-4, "Drivers", tListInfoData::kUserList);
    TPeopleMenu all(0, 0, 1, TPeopleMenu::kChoosePeople, PEOPLE_MENU_WITH_ALL, 150);
    EXPECT_EQ(Entries(all), (Texts{"All", "Choose People...", "Drivers", "Selected People", "Weekend"}));
    // "Choose People..." is an action and not a list, so a menu that starts on it reports no list.
    EXPECT_EQ(all.List(), kNoList);

    TPeopleMenu own(0, 0, 1, -2, PEOPLE_MENU_ALL_AND_USER_LISTS, 150);
    Store().peopleLists.RemoveList(-4);
    // The note is built without a list id, so the menu has to find out from the store whether its
    // own list is still there. Removing -4 leaves it on -2.
    own.Refresh(ChangeNote(NOTE_LIST_REMOVED));
    EXPECT_EQ(Entries(own), (Texts{"All", "Weekend"}));
    EXPECT_EQ(own.List(), -2);
    Store().peopleLists.RemoveList(-2);
    own.Refresh(ChangeNote(NOTE_LIST_REMOVED));
    EXPECT_EQ(own.List(), kNoList);
}

}  // namespace
}  // namespace hv::test
