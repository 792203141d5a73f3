/*
 * Gathers the rows that a gesture passes and, when it ends, turns their membership in the
 * command's list. The marks are read from that list whenever they are asked for, so the grid keeps
 * no second copy of who is checked.
 */
#include "people/lists/people_list_cmd_table.h"

#include "commands/people_list_cmd.h"

namespace hv {

TPeopleListCmdCells::TPeopleListCmdCells(TPeopleListCmd& command, int okCommand)
    : TPeopleListBaseCells(SelectionMode::Multiple, kTickIndent), command_(command), okCommand_(okCommand) {
    UseAsCheckList();
}

Mark TPeopleListCmdCells::CellMark(GridCell cell) const {
    const bool checked =
        cell.column == kNameColumn && command_.List().members.Contains(NameAt(cell.row).personId);
    return checked ? Mark::Tick : Mark::None;
}

void TPeopleListCmdCells::SelectRange(CellRange range) {
    for (int row = range.first.row; row <= range.last.row; ++row)
        if (!IsSelected({row, kNameColumn})) swept_.Add(NameAt(row).personId);
}

void TPeopleListCmdCells::UnselectRange(CellRange range) {
    for (int row = range.first.row; row <= range.last.row; ++row) swept_.Remove(NameAt(row).personId);
}

// With 4 members, a sweep over 1 of them and 2 others leaves 5 and announces +1. An even swap
// announces 0.
void TPeopleListCmdCells::SelectionDone() {
    if (swept_.IsEmpty()) return;
    TPeopleList& members = command_.List().members;
    const int countBefore = members.Count();
    for (const PersonId person : swept_)
        if (!members.Remove(person)) members.Add(person);
    // Cleared before the repaint, since `IsSelected` reads it.
    swept_.Clear();
    RepaintCells();
    BroadcastChange(NOTE_PEOPLE_TICKED, members.Count() - countBefore, NoteMode::Immediate);
}

TPeopleListCmdTable::TPeopleListCmdTable(TPeopleListCmd& command, int okCommand) {
    AddCells<TPeopleListCmdCells>(command, okCommand);
    AddColumnMenu();
}

}  // namespace hv
