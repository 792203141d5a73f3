/*
 * Shows the stored lists for which IsFlag4() holds as rows, ticked where the person is a member,
 * and turns a choice of a row into a change of that membership. The rows are copies made by
 * BuildRows. SelectionDone leaves them alone: the tick changes when the command's note comes back
 * through Notify and the rows are built again.
 */
#include "people/lists/person_list_table.h"

#include "commands/people_list_cmd.h"
#include "core/db/store.h"

namespace hv {
namespace {

constexpr int kHeaderHeight = 20;
constexpr tColumnData kListColumn{
    .maxLength = 31, .width = 146, .separator = Separator::Black, .indent = kTickIndent};

}  // namespace

TPersonListCells::TPersonListCells(PersonId person, TPeopleListCmd& command)
    : SingleChoice({kListColumn}), person_(person), command_(command) {
    UseAsCheckList();
    AllowDoubleClicks(false);
}

void TPersonListCells::SetPerson(PersonId person) {
    person_ = person;
    BuildRows();
    RowsReplaced();
}

void TPersonListCells::BuildRows() {
    rows_.clear();
    for (const tPeopleListData& list : Store().peopleLists)
        if (list.IsFlag4()) rows_.push_back({list.listId, list.name.Str(), list.members.Contains(person_)});
}

void TPersonListCells::OnRowsChanged(RowChange /*change*/) {
    Parent()->SetEnabled(!rows_.empty());
}

void TPersonListCells::Notify(const ChangeNote& note) {
    switch (note.Code()) {
        case NOTE_LIST_SAVED:
        case NOTE_LIST_REMOVED:
        case NOTE_LISTS_RELOAD:
        case NOTE_RELOAD_ALL: BuildRows(); return RowsChanged();
        default: return;
    }
}

Mark TPersonListCells::CellMark(GridCell cell) const {
    return rows_[cell.row].member ? Mark::Tick : Mark::None;
}

void TPersonListCells::SelectionDone() {
    // The id is taken before the choice is cleared. Clearing it leaves no row chosen, so the same
    // row can be chosen again to undo the change.
    const std::optional<int> listId = ChosenId();
    SetChosenId(std::nullopt);
    if (!listId || !Store().names.HasPerson(person_)) return;

    command_.Load(static_cast<ListId>(*listId));
    TPeopleList& members = command_.List().members;
    // Remove reports whether the person was on the list; if not, the person is added.
    if (!members.Remove(person_)) members.Add(person_);
    command_.Change(DispatchMode::Now, NoteMode::Immediate);
}

TPersonListTable::TPersonListTable(PersonId person, TPeopleListCmd& command, int shownRows)
    : TTableHeader({.header = kHeaderHeight}), cells_(AddCells<TPersonListCells>(person, command)) {
    SetFrame(Relief::Sunken, FRAME_ALL);
    SetShownRows(shownRows);
    // The cells' constructor builds no rows, so this call fills the grid for the first time.
    cells_.SetPerson(person);
}

void TPersonListTable::DrawHeader() {
    DrawCaption("Lists");
}

}  // namespace hv
