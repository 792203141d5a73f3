#pragma once

#include "commands/edit_cmd.h"
#include "core/db/note_data.h"
#include "core/lists/label_list.h"

namespace hv {

/// Adds, renames and deletes the codes of one code list. It works on a copy of the store's list, which
/// follows the change notes that the owner passes to `Notify`.
class TLabelEditCmd : public TEditCmd {
public:
    explicit TLabelEditCmd(TEditMenu* owner = nullptr);

    LabelKind Type() const { return type_; }
    const TLabelList& List() const { return list_; }

    /// Turns to a code list, with its first code selected. Nothing done before can be undone.
    void SetType(LabelKind type);

    /// `kNoCode` while none is selected.
    CodeId CurrentCode() const { return currentCode_; }
    void SelectCode(CodeId code, SelectMode mode);
    void NotifyCodeSelected(const tLabelData& label) const;

    /// What `DoAdd` and `DoChange` write. Before an add, give it a free code and a name.
    tLabelData& Edited() { return edited_; }

    /// Renaming: `BeginTyping`, then a new name in `Typed()` and a run of `CMD_TYPING` for each step, then
    /// `CommitTyping`. A commit that fails puts the stored name back.
    void BeginTyping(CodeId code);
    tLabelData& Typed() { return typed_; }
    const tLabelData& Typed() const { return typed_; }
    bool IsTyped() const { return isTyped_; }
    EditResult CommitTyping();

    /// Whether the code may be deleted. The last code of a list may not, nor one that people have; the user
    /// is told so, and is asked about shifts and history records that would go with it. Changes nothing.
    bool CheckCodeInUse(CodeId code) const;

    /// Deletes the current code with the records that use it, and selects the next one. Undo brings back
    /// the code alone.
    EditResult DoDelete() override;
    EditResult UndoDelete() override { return AddCode(saved_); }
    EditResult DoChange() override { return RewriteCode(edited_); }
    EditResult UndoChange() override { return RewriteCode(saved_); }
    EditResult DoAdd() override { return AddCode(edited_); }
    EditResult UndoAdd() override;
    EditResult DoTyping() override;
    EditResult UndoTyping() override;

    void UpdateMenus() override;
    bool HasSelection() const override { return currentCode_ != kNoCode; }
    bool AffectsShifts() const override { return type_ == LBL_SCHED || TEditCmd::AffectsShifts(); }

    /// Keeps the list in step with saved and removed codes; a new code is selected. After a full reload the
    /// current code stays if it still exists. A note may be passed on more than once.
    void Notify(const ChangeNote& note) override;

protected:
    /// Asks nothing.
    EditResult DeleteCode(CodeId code);

private:
    EditResult AddCode(const tLabelData& label);
    EditResult RewriteCode(const tLabelData& label);
    CodeId CodeAfter(CodeId code) const;
    void Reload();

    LabelKind type_ = LBL_GROUP;
    TLabelList list_;
    CodeId currentCode_ = kNoCode;
    tLabelData saved_;  ///< Before the last delete or change, or as added.
    tLabelData edited_;
    tLabelData previous_;  ///< `edited_` before the last typing step.
    tLabelData typed_;
    bool isTyped_ = false;
};

}  // namespace hv
