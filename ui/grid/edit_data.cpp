#include "ui/grid/edit_data.h"

#include <utility>

#include "ui/grid/ed_string.h"

namespace hv {

bool TEditData::CanEditCell(GridCell cell) const {
    return Columns()[cell.column].editable && CanHaveCursor(cell) && LocalRect().Contains(CellRect(cell));
}

void TEditData::BeginEdit(GridCell cell) {
    if (IsEditing() || !HasRow(cell.row)) return;
    BeginCellEdit(cell);
    editedRow_ = cell.row;
    editedRowId_ = RowId(cell.row);
    OpenEditor(cell);
}

void TEditData::OpenEditor(GridCell cell) {
    ReleaseMouseCapture();
    editedColumn_ = cell.column;
    editor_ = &Add<TEdString>(CellRect(cell).Shrunk(1), Columns()[cell.column], CellAlignment(cell));
    editor_->SetFocus();
    editor_->Show(CellText(cell));
    // An editor that opened without a click keeps its text selected through the click that the user gives
    // it, so that clicking a cell and typing stores the typed text alone, whichever way the cell was opened.
    if (!mouseOpens_) editor_->KeepSelectionOnClick();
    SetCursor(cell);
}

void TEditData::CloseEditor() {
    if (editor_) Destroy(*std::exchange(editor_, nullptr));
}

void TEditData::CancelEdit() {
    editedRow_.reset();
    CloseEditor();
    RepaintCells();
}

bool TEditData::TakeEditorText() {
    if (!editor_ || !editor_->IsModified()) return true;
    const ScopedValue asking(askingSubclass_, true);
    if (!StoreEditText(EditedCell(), editor_->Text())) return Refuse();
    if (editor_) editor_->Show(CellText(EditedCell()));
    RepaintCells();
    return true;
}

bool TEditData::Refuse() {
    if (editor_) {
        editor_->SetFocus();
        editor_->Show(CellText(EditedCell()));
    }
    RepaintCells();
    return false;
}

bool TEditData::EndEdit() {
    if (!IsEditing() || askingSubclass_) return true;
    if (!TakeEditorText()) return false;
    const ScopedValue asking(askingSubclass_, true);
    if (IsEditing() && IsEditPending() && !FinishPendingEdit()) return Refuse();
    CancelEdit();
    return true;
}

void TEditData::Notify(const ChangeNote& note) {
    if (note.Code() != NOTE_EDIT_DONE || !IsEditing()) return;
    RepaintCells();
    // An Undo may have taken back the field in the editor, or the one before it.
    if (editor_ && !askingSubclass_ && !editor_->IsModified() && editor_->Text() != CellText(EditedCell()))
        editor_->Show(CellText(EditedCell()));
}

bool TEditData::HasTyping() const {
    return IsEditing() && ((editor_ && editor_->IsModified()) || IsEditPending());
}

bool TEditData::HoldsUntakenTyping() const {
    return editor_ && editor_->IsModified() && editor_->Text() != CellText(EditedCell());
}

bool TEditData::MayLeave(const kit::LeaveQuery& query) {
    if (Contains(query.target)) return true;
    return query.keepsEditing ? TakeEditorText() : EndEdit();
}

void TEditData::OnCursorSettled() {
    const auto cursor = Cursor();
    if (cursor && IsSelected(*cursor) && CanEditCell(*cursor)) BeginEdit(*cursor);
}

void TEditData::OnScrolled() {
    if (editor_) editor_->SetBounds(CellRect(EditedCell()).Shrunk(1));
}

void TEditData::OnRowsChanged(RowChange change) {
    if (!IsEditing()) return;
    editedRow_ = change == RowChange::Edited ? RowOfId(editedRowId_) : std::nullopt;
    if (!editedRow_) CloseEditor();
}

void TEditData::MoveEditorTo(GridCell cell) {
    CloseEditor();
    Selector().Choose(cell);
    if (IsEditing()) OpenEditor(cell);
}

void TEditData::OnMouseMove(const MouseEvent& mouse) {
    const auto cell = CellAt(mouse.point);
    SetMouseImage(cell && HasRow(cell->row) && CanEditCell(*cell) ? MouseImage::Text : MouseImage::Arrow);
}

void TEditData::OnMouseUp(const MouseEvent& mouse) {
    const ScopedValue clicking(mouseOpens_, true);
    TTableData::OnMouseUp(mouse);
}

void TEditData::OnMouseDown(const MouseEvent& mouse) {
    if (!editor_) return TTableData::OnMouseDown(mouse);
    const ScopedValue clicking(mouseOpens_, true);
    const auto cell = CellAt(mouse.point);
    if (!cell || IsBusy() || IsEditingCell(*cell)) return editor_->SetFocus();
    if (!TakeEditorText()) return;

    const bool withModifier = mouse.modifiers.Any();
    if (IsEditingRow(cell->row) && !withModifier && CanEditCell(*cell)) return MoveEditorTo(*cell);
    if (!IsEditPending()) {
        CancelEdit();
        return TTableData::OnMouseDown(mouse);
    }
    // The commit may put the rows in another order, so the clicked one is remembered by its id.
    const DeferredClick click{HasRow(cell->row) ? RowId(cell->row) : kNoRowId, cell->column, withModifier};
    if (EndEdit()) deferredClick_ = click;
}

bool TEditData::IsCaretKey(Key key) const {
    if (key != Key::Left && key != Key::Right) return false;
    const kit::TextRange selection = editor_->Selection();
    return !selection.IsEmpty() || selection.start != (key == Key::Left ? 0 : std::ssize(editor_->Text()));
}

bool TEditData::OnMoveKey(const tKitEvent& event) {
    if (!editor_) return TTableData::OnMoveKey(event);
    if (IsCaretKey(event.key)) return false;
    if (!TakeEditorText()) return true;

    const auto target = KeyToCell(event.key);
    const bool extends = event.key != Key::BackTab && event.modifiers.Any();
    if (target && IsEditingRow(target->row) && !extends && !IsAddMode() && CanEditCell(*target)) {
        MoveEditorTo(*target);
    } else if (!IsEditPending() && target) {
        CancelEdit();
        TTableData::OnMoveKey(event);
    } else if (EndEdit()) {
        deferredKey_ = event;
    }
    return true;
}

void TEditData::Idle() {
    TTableData::Idle();
    if (askingSubclass_) return;
    if (const auto key = std::exchange(deferredKey_, std::nullopt); key && HasFocus()) ReplayKey(*key);
    if (const auto click = std::exchange(deferredClick_, std::nullopt); click && HasFocus()) {
        const auto row = RowOfId(click->rowId);
        if (!row) return;
        const ScopedValue clicking(mouseOpens_, true);
        Selector().Press({*row, click->column}, click->withModifier);
        Selector().Finish();
        OnCursorSettled();
    }
}

void TEditData::ReplayKey(const tKitEvent& event) {
    if (!TTableData::OnMoveKey(event)) return Post(event);
    // The key's own release may have gone to a box that the commit showed.
    Selector().Finish();
    if (!IsAddMode()) OnCursorSettled();
}

bool TEditData::OnKeyDown(const tKitEvent& event) {
    // A quick typist begins the next value before letting go of the arrow key, which would open the editor.
    const bool types = (static_cast<unsigned char>(event.character) > ' ' || event.unstorable) &&
                       !event.modifiers.ctrl && !event.modifiers.alt;
    if (editor_ || !types || Selector().IsMouseDown()) return false;
    OnMoveKeyReleased();
    OnCursorSettled();
    // The editor refuses a character that cannot be stored, as when it is typed into it.
    if (editor_) editor_->Type(event);
    return editor_ != nullptr;
}

bool TEditData::OnSpaceKey() {
    return !editor_ && TTableData::OnSpaceKey();
}

}  // namespace hv
