#pragma once

#include <cstdint>

#include "commands/edit_cmd.h"
#include "core/db/sched_filter.h"
#include "core/lists/pers_hrs_list.h"
#include "core/services/prompts.h"

namespace hv {

/// Selects and edits the rows of typical weeks. The rows of the blank person exist only in memory. An
/// operation writes all its rows or none, and leaves `Records()` to follow its note.
class TPersHrsCmd : public TEditCmd {
public:
    /// What is checked before pasted or typed rows are written.
    enum Check : std::uint16_t {
        kCheckOverlap = 0x40,
        kCheckDailyLimits = 0x100,
        kCheckWeeklyLimit = 0x200,
        kCheckAll = 0xFFFF,
    };

    /// Whose rows these are. New and pasted rows get its person, work group and schedule type.
    TSchedFilter& Filter() { return filter_; }
    const TSchedFilter& Filter() const { return filter_; }
    PersonId Person() const { return filter_.person; }

    /// Also gives the rows that the command holds to that person.
    void SetPersonId(PersonId personId);
    void SetWorkGroup(CodeId group) { filter_.group = group; }
    void SetScheduleType(CodeId scheduleType) { filter_.scheduleType = scheduleType; }

    /// The weekdays that `Load` reads, 0 for Sunday.
    void SetWeekdays(int first, int last);
    int FirstWeekday() const { return firstWeekday_; }

    void SetCheckFlags(unsigned flags) { checkFlags_ = flags; }

    /// Reads the rows, or makes a day off for each weekday of the blank person. Nothing can be undone.
    void Load(bool keepSelection = false);
    const TPersHrsList& Records() const { return records_; }

    const TPersHrsList& Selection() const { return selection_; }
    bool IsSelected(ShiftId id) const { return selection_.FindHours(id) != nullptr; }
    void Select(const tPersHrsData& row, SelectMode mode);
    void Deselect(ShiftId id, SelectMode mode);
    void SelectAll(SelectMode mode);
    void DeselectAll(SelectMode mode);

    /// Start, and send, the notes of `SelectMode::Accumulate`.
    void BeginNotes();
    void FlushNotes();

    /// Editing a row cell by cell: `EditRecord`, then new values in `TypingRow()` and a run of `CMD_TYPING`
    /// for each step, then `CommitEdit` or `DropEdit`.
    void EditRecord(ShiftId id);
    bool IsEditing() const { return editing_; }
    tPersHrsData& TypingRow() { return typingRow_; }
    const tPersHrsData& EditedRow() const { return editedRow_; }

    /// Whether a row is being edited and differs from the stored one.
    bool IsEditChanged() const;

    /// Checks and writes the edited row: `MBR_PROCEED` if it was written, `MBR_SILENT_FAULT` if that failed,
    /// else the user's answer. The edit goes on only after `MBR_ALTERNATE`.
    MessageResult CommitEdit();
    void DropEdit();

    /// Fill them, then add or change.
    TPersHrsList& NewRows() { return newRows_; }
    TPersHrsList& ChangedRows() { return changedRows_; }

    /// Stores the rows of the blank person as those of the person who has just been added.
    EditResult AddAll(const tNameData& person);

    /// The rows as they would be with these ones written.
    TPersHrsList MergeRecords(const TPersHrsList& changed) const;

    /// Checks the week that these rows would make, and takes out those that the user cancels. `MBR_PROCEED`
    /// if the rest may be written.
    MessageResult ValidateWeek(TPersHrsList& changed) const;

    EditResult DoCut() override;
    EditResult UndoCut() override;
    EditResult DoCopy() override;
    EditResult UndoCopy() override;

    /// Writes the clipboard's rows or shifts over as many selected rows, or from the one selected row on.
    EditResult DoPaste() override;
    EditResult UndoPaste() override { return UndoWith(Write::Rewrite); }
    EditResult DoDelete() override;
    EditResult UndoDelete() override { return UndoWith(Write::Add); }
    EditResult DoChange() override;
    EditResult UndoChange() override { return UndoWith(Write::Rewrite); }
    EditResult DoAdd() override;
    EditResult UndoAdd() override { return UndoWith(Write::Delete); }
    EditResult DoTyping() override;
    EditResult UndoTyping() override;

    /// The last row of a weekday cannot be cut or deleted.
    void UpdateMenus() override;
    bool HasSelection() const override { return !selection_.IsEmpty(); }
    bool CanPaste() const override;

protected:
    TPersHrsCmd(TEditMenu* owner, NoteCode selectNote, NoteCode deselectNote);

    /// Makes `row` fit to be written over `target`. One made of a shift keeps the target's availability if it
    /// lies within it, and has breaks only if the target has some.
    void FitRecord(tPersHrsData& row, const tPersHrsData& target, bool madeOfShift) const;

    /// Gives the row the filter's person, work group and schedule type.
    void TakeFilterCodes(tPersHrsData& row) const;

    /// Gives the filter the person's work group and schedule type, unless the running batch is rolled back.
    void TakeCodes(const tNameData& person);

    /// Puts the row among the records, in place of the one with its id there and in the selection.
    void PutRecord(const tPersHrsData& row);
    void DropRecord(ShiftId id);

private:
    enum class Write : std::uint8_t { Add, Rewrite, Delete };

    /// Writes and announces the rows, which take their stored form. False if there are none, or no room.
    bool WriteRows(Write write, TPersHrsList& rows) const;
    EditResult UndoWith(Write write);

    /// The rows that `count` pasted ones would replace; none if the selection does not allow it.
    TPersHrsList FitSelectionToPaste(int count) const;

    MessageResult CheckOverlap(const TPersHrsList& week, Alternative alternative) const;
    MessageResult CheckDay(const TPersHrsList& week, const tPersHrsData& row, Alternative alternative) const;
    MessageResult CheckWeek(const TPersHrsList& week, Alternative alternative) const;
    MessageResult CheckEditedRow(const tPersHrsData& stored) const;
    bool IsWholeWeekdaySelected() const;

    NoteCode selectNote_;
    NoteCode deselectNote_;
    TPersHrsList selectedSinceBegin_;
    TPersHrsList deselectedSinceBegin_;

    TSchedFilter filter_;
    int firstWeekday_ = 0;
    int lastWeekday_ = kDaysPerWeek - 1;
    unsigned checkFlags_ = kCheckAll;

    TPersHrsList records_;
    TPersHrsList selection_;
    TPersHrsList newRows_;
    TPersHrsList changedRows_;
    TPersHrsList undoRows_;  ///< The rows that the last operation replaced, deleted or added.

    tPersHrsData typingRow_;
    tPersHrsData editedRow_;
    tPersHrsData previousRow_;  ///< `editedRow_` before the last typing step.
    bool editing_ = false;
};

}  // namespace hv
