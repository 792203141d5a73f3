#pragma once

#include "ui/grid/table_data.h"

namespace hv {

class TEdString;

/// Cells that are edited in place. An editor opens when the cursor comes to rest on a selected cell that can
/// be edited. One edit covers one row: `BeginCellEdit` once, `StoreEditText` for each cell that was typed in,
/// and `FinishPendingEdit` when the user leaves the row or the grid. The grid repaints after each of them,
/// and moves on only after the notes that they queued have been delivered.
class TEditData : public TTableData {
public:
    using TTableData::TTableData;

    /// Whether an edit is under way; until it ends, the row should show the record that is being typed.
    bool IsEditing() const { return editedRow_.has_value(); }
    bool IsEditingRow(int row) const { return editedRow_ == row; }
    bool IsEditingCell(GridCell cell) const { return IsEditingRow(cell.row) && editedColumn_ == cell.column; }
    /// The open editor, or null.
    TEdString* Editor() const { return editor_; }
    /// Whether the edit holds typing: in the open editor, or in fields taken and not yet committed.
    bool HasTyping() const;
    /// Whether the open editor holds typing that differs from the cell's text and has not been taken yet.
    bool HoldsUntakenTyping() const;

    /// Moves the cursor to a cell and opens the editor there. Does nothing while another edit is under way.
    void BeginEdit(GridCell cell);
    /// Stores and commits what was typed and closes the editor. False when that was refused: the editor
    /// stays, with the cell's text.
    bool EndEdit();
    /// Closes the editor and drops the edit without calling a hook.
    void CancelEdit();

    /// The base allows a cell in view that can have the cursor, in an editable column.
    virtual bool CanEditCell(GridCell cell) const;

    /// A typing step, or its undo, changes the row being edited, and only `NOTE_EDIT_DONE` tells of it: the
    /// row and the open editor then show the row as it now stands.
    void Notify(const ChangeNote& note) override;

protected:
    /// Hands the row's record to the edit command.
    virtual void BeginCellEdit(GridCell /*cell*/) {}
    /// Takes a text that the user has changed into the record being typed. False refuses it.
    virtual bool StoreEditText(GridCell cell, const std::string& text) = 0;
    /// Whether there is typing to commit.
    virtual bool IsEditPending() const { return false; }
    /// Commits it. False keeps the user in the editor; true ends the edit, saved or not.
    virtual bool FinishPendingEdit() { return true; }

    /// Ends the edit, unless the user stays within the grid. A query that keeps the edit only takes what the
    /// editor holds.
    bool MayLeave(const kit::LeaveQuery& query) override;
    void Idle() override;
    void OnMouseMove(const MouseEvent& mouse) override;
    void OnMouseDown(const MouseEvent& mouse) override;
    void OnMouseUp(const MouseEvent& mouse) override;
    bool OnMoveKey(const tKitEvent& event) override;
    bool OnKeyDown(const tKitEvent& event) override;
    bool OnSpaceKey() override;
    void OnScrolled() override;
    void OnRowsChanged(RowChange change) override;
    void OnCursorSettled() override;

private:
    /// A click that ended an edit, to be carried out once the edit's notes have been delivered.
    struct DeferredClick {
        int rowId;
        int column;
        bool withModifier;
    };

    GridCell EditedCell() const { return {editedRow_.value_or(0), editedColumn_}; }
    void OpenEditor(GridCell cell);
    void CloseEditor();
    bool TakeEditorText();
    bool Refuse();
    bool IsCaretKey(Key key) const;
    void MoveEditorTo(GridCell cell);
    void ReplayKey(const tKitEvent& event);

    TEdString* editor_ = nullptr;
    std::optional<int> editedRow_;
    int editedRowId_ = kNoRowId;
    int editedColumn_ = 0;
    bool askingSubclass_ = false;
    /// Set while a click opens the editor, which then takes the next click as usual.
    bool mouseOpens_ = false;
    std::optional<DeferredClick> deferredClick_;
    std::optional<tKitEvent> deferredKey_;
};

}  // namespace hv
