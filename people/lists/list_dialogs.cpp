/*
 * Creates each people list dialog for the length of one call, gives it the help context they share
 * and runs it modally.
 */
#include "people/lists/list_dialogs.h"

#include "people/lists/modify_list.h"
#include "people/lists/new_list.h"
#include "people/lists/people_list_menu.h"
#include "people/lists/rename_list.h"

namespace hv {
namespace {

constexpr int kListsHelpContext = 501;

void Run(THVModalWindow& dialog) {
    dialog.SetHelpContext(kListsHelpContext);
    RunModalWindow(dialog);
}

template <typename Dialog>
void RunDialog() {
    Dialog dialog;
    Run(dialog);
}

}  // namespace

ListId ChoosePeople() {
    BroadcastChange(NOTE_COACH_CHOOSE_OPEN);
    // Built here rather than through RunDialog, because the result has to be read while the dialog
    // still exists.
    TChoosePeople dialog;
    Run(dialog);
    return dialog.Result();
}

void RunNewListDialog() {
    BroadcastChange(NOTE_COACH_NEWLIST_OPEN);
    RunDialog<TNewList>();
}

void RunOpenListDialog() {
    RunDialog<TOpenList>();
}

void RunModifyListDialog() {
    RunDialog<TModifyList>();
}

void RunRenameListDialog() {
    RunDialog<TRenameList>();
}

void RunDeleteListDialog() {
    RunDialog<TDeleteList>();
}

}  // namespace hv
