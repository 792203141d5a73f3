/*
 * Changes the members of one list at a time, through the command that holds the list. Both OK and
 * a turn to another list go through StoreChanges first, and if that fails the dialog stays open on
 * the list it has.
 */
#include "people/lists/modify_list.h"

#include "core/db/filter.h"
#include "core/services/messages.h"
#include "texts/people_lists.h"
#include "ui/controls/check_button.h"

namespace hv {
namespace {

constexpr int kMembersOnlyCommand = 4220;

}  // namespace

TModifyList::TModifyList()
    : TPeopleDialog("Modify List"),
      listMenu_(Add<TPeopleMenu>(0, 0, TFilter::kPersonControl, kNoList, PEOPLE_MENU_USER_LISTS,
                                 metrics::kNameListWidth)) {
    PlaceNameControl(listMenu_);
    const std::string& label = MessageText(Msg::MembersOnly);
    PlaceAtTopRight(
        Add<TCheckButton>(0, 0, CheckButtonWidth(label), kMembersOnlyCommand, label, &membersOnly_));
    // Starts the command on the list that the menu shows; SwitchList compares the two from then
    // on.
    ListCommand().Load(listMenu_.List());
}

void TModifyList::ControlCommand(int value, kit::Object* control) {
    switch (value) {
        case TFilter::kPersonControl: return SwitchList(listMenu_.List());
        case kMembersOnlyCommand: return FindPeople();
        default: return TPeopleDialog::ControlCommand(value, control);
    }
}

bool TModifyList::IsLeftOut(PersonId person) const {
    // Goes by the checks as they stand now, stored or not.
    return membersOnly_ && !CheckedPeople().Contains(person);
}

bool TModifyList::StoreChanges() {
    TPeopleListCmd& command = ListCommand();
    // An untouched list counts as stored, so OK can close without running a command.
    if (!command.IsInfoChanged() && !command.IsMembersChanged()) return true;
    return command.Change(DispatchMode::Now, NoteMode::Immediate) == EditResult::Done;
}

void TModifyList::SwitchList(ListId listId) {
    if (listId == List().listId) return;
    if (!StoreChanges()) {
        // The menu shows the new choice already, so it is put back to the list that is still
        // loaded.
        listMenu_.SetValue(List().listId);
        return;
    }
    ListCommand().Select(listId, SelectMode::Announce);
    RestoreSelection();
}

void TModifyList::Ok() {
    if (StoreChanges()) EndModal();
}

}  // namespace hv
