/*
 * Lets the user pick one stored list by name, to open its window or to delete it. The rows are
 * built from the store, and again whenever a list is saved or removed. Opening ends the dialog,
 * whereas deleting leaves it up with a neighbouring row chosen, ready for the next.
 */
#include "people/lists/people_list_menu.h"

#include <memory>
#include <utility>

#include "commands/people_list_operations.h"
#include "core/db/store.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "people/lists/people_list_win.h"
#include "shell/document_windows.h"
#include "texts/people_lists.h"

namespace hv {
namespace {

constexpr int kShownRows = 10;
constexpr tColumnData kListColumn{.maxLength = 31, .width = 200, .separator = Separator::None};

/// The id of the row after the chosen one or, at the end, of the one before it.
int NeighbourOfChosen(const TListCells& cells) {
    const int chosen = cells.ChosenRow().value_or(0);
    // Of 3 rows, row 0 gives row 1, and row 2 also gives row 1, as there is no row 3. A single row
    // has no neighbour.
    for (const int row : {chosen + 1, chosen - 1})
        if (cells.HasRow(row)) return cells.RowId(row);
    return kNoList;
}

}  // namespace

TListCells::TListCells(TGridDialog& dialog, WhichLists which)
    : TNamedRows(dialog, kListColumn), which_(which) {
    BuildRows();
}

void TListCells::BuildRows() {
    std::vector<Row> rows;
    for (const tPeopleListData& list : Store().peopleLists)
        if (which_ == WhichLists::All || list.IsFlag4()) rows.push_back({list.listId, list.name.Str()});
    SetRows(std::move(rows));
}

void TListCells::Notify(const ChangeNote& note) {
    if (note.Code() == NOTE_LIST_SAVED || note.Code() == NOTE_LIST_REMOVED) BuildRows();
}

TPeopleListMenu::TPeopleListMenu(std::string_view title, WhichLists which, std::string_view okText,
                                 std::string_view cancelText)
    : TGridDialog(title), table_(Add<TTableHeader>()), cells_(table_.AddCells<TListCells>(*this, which)) {
    Arrange(table_, kShownRows, {okText, MBR_PROCEED}, {cancelText, MBR_CANCEL});
    // Nothing is chosen yet, so there is nothing to act on.
    EnableOk(false);
    CancelButton().SetFocus();
}

void TOpenList::Ok() {
    EndModal();
    const ListId listId = SelectedList();
    // A window that already shows the list is brought forward, so no second one is made. A list
    // that has gone from the store opens nothing.
    if (THVWindow* open = FindDocumentWindow(WK_PEOLIST, WindowId::kUnused, listId))
        RequestActivateWindow(*open);
    else if (Store().FindPeopleList(listId))
        RequestActivateWindow(std::make_unique<TPeopleListWin>(listId, TPeopleListWin::Opens::InFront));
}

void TDeleteList::Ok() {
    const tPeopleListData* list = Store().FindPeopleList(SelectedList());
    if (!list) return;
    const std::string question = MessageText(Msg::DeleteListQuestion, list->name);
    if (AskProceedCancel(Msg::DeleteListTitle, question, DefaultAnswer::Cancel) != MBR_PROCEED) return;

    // Noted before the deletion, while the chosen row still exists, and kept as an id because row
    // numbers shift.
    const int neighbour = NeighbourOfChosen(Cells());
    if (DeletePeopleList(SelectedList())) Cells().Choose(neighbour);
}

}  // namespace hv
