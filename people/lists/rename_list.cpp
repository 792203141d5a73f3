/*
 * Copies the names of the lists into names_, has them edited there one at a time, and passes the
 * whole set to RenamePeopleLists when Rename is pressed. An edit works on edited_, a copy of one
 * entry: StoreEditText checks the typed name and puts it there, and FinishPendingEdit moves it
 * into names_.
 */
#include "people/lists/rename_list.h"

#include <algorithm>

#include "commands/people_list_operations.h"
#include "core/db/store.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "core/services/text_utils.h"
#include "texts/names.h"

namespace hv {
namespace {

constexpr int kShownRows = 10;
constexpr tColumnData kNameColumn{
    .maxLength = 31, .width = 200, .separator = Separator::None, .editable = true};

}  // namespace

TRenameListCells::TRenameListCells() : SingleChoice({kNameColumn}) {
    for (const tPeopleListData& list : Store().peopleLists) {
        if (!list.IsFlag4()) continue;
        tLabelData entry;
        entry.code = list.listId;
        entry.name = list.name;
        names_.Insert(entry);
    }
}

std::string TRenameListCells::CellText(GridCell cell) const {
    // The row being edited shows edited_, because names_ has the old name until the edit is
    // finished.
    return (IsEditingRow(cell.row) ? edited_ : *names_.At(cell.row)).name.Str();
}

bool TRenameListCells::IsTaken(std::string_view name) const {
    // The store decides for lists that are not shown here; the others are compared by their names
    // in the dialog. If A has become C here, B may become A, although the store still has a list
    // named A.
    const tListInfoData* stored = FindPeopleListNamed(name);
    if (stored && !stored->IsFlag4()) return true;
    return std::ranges::any_of(names_, [&](const tLabelData& entry) {
        return entry.code != edited_.code && EqualIgnoringCase(entry.name, name);
    });
}

bool TRenameListCells::StoreEditText(GridCell /*cell*/, const std::string& text) {
    const std::string_view name = Trimmed(text);
    if (name.empty()) {
        ShowMessage(Msg::NameMissingTitle, Msg::NameMissing);
    } else if (IsReservedListName(name)) {
        ShowMessageText(Msg::NameReservedTitle, MessageText(Msg::NameReserved, name, "People List name"));
    } else if (IsTaken(name)) {
        ShowMessageText(Msg::NameTakenTitle, MessageText(Msg::NameTaken, name, "People List"));
    } else {
        edited_.name = name;
        return true;
    }
    return false;
}

bool TRenameListCells::FinishPendingEdit() {
    // Taking the entry out and inserting it again puts it where its new name belongs, so the row
    // may move.
    names_.RemoveCode(edited_.code);
    names_.Insert(edited_);
    RowsChanged();
    return true;
}

TRenameList::TRenameList()
    : TGridDialog("Rename List"), table_(Add<TTableHeader>()), cells_(table_.AddCells<TRenameListCells>()) {
    Arrange(table_, kShownRows, {"Rename", MBR_PROCEED}, {"Cancel", MBR_CANCEL});
}

// Cancel and Escape drop what is being typed unchecked; the Rename button asks again.
bool TRenameList::MayLeave(const kit::LeaveQuery& query) {
    return !query.target || query.target == &CancelButton() || TGridDialog::MayLeave(query);
}

void TRenameList::Ok() {
    // EndEdit comes first to take in a name that is still being typed. If that or the renaming
    // fails, the dialog stays open.
    if (cells_.EndEdit() && RenamePeopleLists(cells_.Names())) EndModal();
}

}  // namespace hv
