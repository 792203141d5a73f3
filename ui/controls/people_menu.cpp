/*
 * Builds a drop-down list from the people lists of the store, with fixed entries in front as the
 * flags ask. Change notes about lists lead back to `Rebuild`.
 */
#include "ui/controls/people_menu.h"

#include "core/db/store.h"
#include "texts/controls.h"

namespace hv {

TPeopleMenu::TPeopleMenu(int left, int top, int command, ListId listId, PeopleMenuFlags flags, int width)
    : TComboBox(left, top, width, command), flags_(flags) {
    Rebuild();
    // For `kChoosePeople` nothing is looked up, and the entry that `Rebuild` left current stays.
    if (listId != kChoosePeople) SetValue(listId);
}

void TPeopleMenu::Rebuild() {
    const bool userListsOnly = flags_ & PEOPLE_MENU_USER_LISTS;
    std::vector<TComboItem> items;
    if (flags_ & PEOPLE_MENU_WITH_ALL) items.push_back({MessageText(Msg::AllPeopleEntry), kNoList});
    if (!userListsOnly) items.push_back({MessageText(Msg::ChoosePeopleEntry), kChoosePeople});
    for (const tPeopleListData& list : Store().peopleLists) {
        if (!userListsOnly || (list.flags & tListInfoData::kUserList))
            items.push_back({std::string(list.name.View()), list.listId});
    }
    // Can happen only with `PEOPLE_MENU_USER_LISTS` alone: other flags put in at least one fixed
    // entry.
    if (items.empty()) InternalError();
    SetItems(items);
}

void TPeopleMenu::Refresh(const ChangeNote& note) {
    switch (note.Code()) {
        case NOTE_LIST_SAVED:
        case NOTE_LIST_REMOVED:
        case NOTE_LISTS_RELOAD:
        case NOTE_RELOAD_ALL: Rebuild(); break;
        default: break;
    }
}

}  // namespace hv
