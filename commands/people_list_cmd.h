#pragma once

#include "commands/edit_cmd.h"
#include "core/lists/people_list_list.h"

namespace hv {

/// Adds, changes, renames and deletes one people list with its members. It works on a copy of the store's
/// list, asks nothing, and relies on the store having followed its earlier notes.
class TPeopleListCmd : public TEditCmd {
public:
    explicit TPeopleListCmd(TEditMenu* owner = nullptr);

    /// Fill it, then add or change. A new list needs a free id.
    tPeopleListData& List() { return list_; }
    const tPeopleListData& List() const { return list_; }

    /// `kNoList` while there is none.
    ListId CurrentId() const { return list_.listId; }

    /// Takes a copy of the store's list, or an empty one-person list if there is none with that id. Nothing
    /// done before can be undone.
    void Load(ListId listId);
    void Select(ListId listId, SelectMode mode);

    /// Whether the copy differs from the store's list.
    bool IsInfoChanged() const;
    bool IsMembersChanged() const;

    /// Deletes the current list and selects the next one, which ends the chance to undo.
    EditResult DoDelete() override;
    EditResult UndoDelete() override { return AddList(saved_); }
    EditResult DoChange() override { return RewriteList(list_); }
    EditResult UndoChange() override;
    EditResult DoAdd() override { return AddList(list_); }
    EditResult UndoAdd() override { return RemoveList(saved_.listId); }

    void UpdateMenus() override;
    bool HasSelection() const override { return CurrentId() != kNoList; }

private:
    EditResult AddList(const tPeopleListData& list);
    EditResult RewriteList(const tPeopleListData& list);
    EditResult RemoveList(ListId listId);
    void FinishSaving(const tListInfoData& written, const TPeopleList& members);

    tPeopleListData list_;
    tPeopleListData saved_;  ///< Before the last change or delete, or as added.
};

/// Deletes a list's records within the running batch, without a note.
void DeleteStoredList(const tListInfoData& list);

}  // namespace hv
