/*
 * Shows the labels of one code list as grid rows, and passes selection and edits on to the edit
 * command. The rows are copies taken from the command's list, so they must be rebuilt when that
 * list changes; the current code and the text being typed stay in the command. A typed name is
 * checked against the rows before the command gets it.
 */
#include "settings/codes/label_table.h"

#include "commands/label_edit_cmd.h"
#include "core/db/tables/label_table.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "core/services/text_utils.h"
#include "texts/names.h"

namespace hv {
namespace {

constexpr int kHeaderHeight = 22;
constexpr tColumnData kNameColumn{
    .maxLength = 31, .width = 170, .separator = Separator::Black, .editable = true};

/// Filters offer it beside the codes.
constexpr std::string_view kReservedName = "All";

}  // namespace

TLabelCells::TLabelCells(TLabelEditCmd& command)
    : TEditData({kNameColumn}, SelectionMode::Single, {.right = 4}), command_(command) {}

void TLabelCells::BuildRows() {
    rows_.clear();
    for (const tLabelData& label : command_.List()) rows_.push_back(label);
}

void TLabelCells::ShowList() {
    BuildRows();
    RowsReplaced();
    ShowCurrentCode();
}

void TLabelCells::ShowCurrentCode() {
    RepaintCells();
    ScrollToSelection();
    // A cursor in mid-edit stays where the user left it.
    if (!IsEditing()) PlaceCursor();
}

void TLabelCells::Notify(const ChangeNote& note) {
    TEditData::Notify(note);
    if (note.Code() == NOTE_RELOAD_ALL) return ShowList();
    const auto* changed = note.TryAs<tCodeNote>();
    // Notes about other kinds of list are ignored. A mere change of selection leaves the rows
    // valid, so they are kept and only repainted.
    if (!changed || changed->kind != command_.Type()) return;
    if (note.Code() == NOTE_CODE_SELECTED) return ShowCurrentCode();
    BuildRows();
    RowsChanged();
}

std::string TLabelCells::CellText(GridCell cell) const {
    return (IsEditingRow(cell.row) ? command_.Typed() : rows_[cell.row]).name.Str();
}

bool TLabelCells::IsSelected(GridCell cell) const {
    return rows_[cell.row].code == command_.CurrentCode();
}

void TLabelCells::SelectRange(CellRange range) {
    // Silent, because the selection may still be moving; `SelectionDone` announces the code on
    // which it comes to rest.
    command_.SelectCode(rows_[range.last.row].code, SelectMode::Silent);
}

void TLabelCells::SelectionDone() {
    command_.SelectCode(command_.CurrentCode(), SelectMode::Announce);
}

void TLabelCells::BeginCellEdit(GridCell cell) {
    command_.BeginTyping(rows_[cell.row].code);
}

bool TLabelCells::CheckName(std::string_view name, CodeId code) const {
    const auto isTaken = [&](const tLabelData& other) {
        // The code's own row does not count, so a name may change in its capitals alone, such as
        // "early" to "Early".
        return other.code != code && EqualIgnoringCase(other.name.View(), name);
    };
    const LabelKind kind = command_.Type();
    if (name.empty())
        ShowMessage(Msg::NameMissingTitle, Msg::NameMissing);
    else if (EqualIgnoringCase(name, kReservedName))
        ShowMessageText(Msg::NameReservedTitle,
                        MessageText(Msg::NameReserved, name, LabelCategorySingular(kind)));
    else if (std::ranges::any_of(rows_, isTaken))
        ShowMessageText(Msg::NameTakenTitle, MessageText(Msg::NameTaken, name, LabelCategoryName(kind)));
    else
        return true;
    return false;
}

bool TLabelCells::StoreEditText(GridCell cell, const std::string& text) {
    const std::string_view name = Trimmed(text);
    if (!CheckName(name, rows_[cell.row].code)) return false;
    // The command must hold the new name before `Typing` is called. It gets the trimmed name, the
    // same that was checked.
    command_.Typed().name = name;
    return command_.Typing(DispatchMode::Now) == EditResult::Done;
}

bool TLabelCells::IsEditPending() const {
    return command_.IsTyped();
}

bool TLabelCells::FinishPendingEdit() {
    return command_.CommitTyping() == EditResult::Done;
}

TLabelTable::TLabelTable(TLabelEditCmd& command)
    : TTableHeader({.header = kHeaderHeight}), command_(command), cells_(AddCells<TLabelCells>(command)) {}

void TLabelTable::DrawHeader() {
    const auto bold = Pen().UseFont(kBoldFont);
    DrawCaption(LabelCategoryName(command_.Type()));
}

}  // namespace hv
