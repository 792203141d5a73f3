#pragma once

#include <cstdint>
#include <optional>

#include "commands/edit_cmd.h"
#include "core/db/note_data.h"
#include "core/lists/day_range_list.h"
#include "core/lists/history_list.h"
#include "core/services/prompts.h"

namespace hv {

enum class HistoryKind : std::uint8_t { Attendance, TimeAway };

/// Adds, changes and deletes one person's attendance or time away on the selected days. Its records follow
/// the change notes that the owner passes to `Notify`.
class THistoryEditCmd : public TEditCmd {
public:
    explicit THistoryEditCmd(TEditMenu* owner = nullptr);

    HistoryKind Kind() const { return kind_; }
    void SetKind(HistoryKind kind) { kind_ = kind; }

    /// The code list of this kind, and its notes. Either list of a replaced note may be empty.
    LabelKind CodeKind() const;
    NoteCode DeletedNote() const;
    NoteCode ReplacedNote() const;
    bool IsRecordNote(const ChangeNote& note) const {
        return note.Code() == DeletedNote() || note.Code() == ReplacedNote();
    }

    PersonId Person() const { return personId_; }
    void SetPersonId(PersonId personId);

    /// What new records get.
    CodeId CurrentCode() const { return code_; }
    void SetCurrentCode(CodeId code) { code_ = code; }
    bool IsHalfDay() const { return halfDay_; }
    void SetHalfDay(bool halfDay) { halfDay_ = halfDay; }

    /// Reads the person's records, all (0, 0) or those of some days. Nothing is selected, and nothing can be
    /// undone.
    void Load(DayNumber first = 0, DayNumber last = 0);

    /// Both in the order of day and code.
    const THistoryList& Records() const { return records_; }
    const THistoryList& Selected() const { return selected_; }

    /// Days can be selected that have no records.
    const std::optional<tDayRange>& SelectedDays() const { return selectedDays_; }

    /// Widens the selected days to take these in, and selects their records of that code (`kNoCode`: all).
    void Select(DayNumber first, DayNumber last, CodeId code, SelectMode mode);
    void SelectAll(SelectMode mode);
    void DeselectAll(SelectMode mode);

    /// Gives the current code to each selected day that does not have it.
    EditResult DoAdd() override;
    EditResult UndoAdd() override { return Revert(DeletedNote()); }

    /// Deletes the selected records; their days stay selected.
    EditResult DoDelete() override;
    EditResult UndoDelete() override { return Revert(ReplacedNote()); }

    /// Deletes the selected records and gives the current code to each selected day.
    EditResult DoChange() override;
    EditResult UndoChange() override { return Revert(ReplacedNote()); }

    void UpdateMenus() override;
    bool HasSelection() const override { return selectedDays_.has_value(); }

    /// Follows the deleted and replaced notes of this kind and person. A note may be passed on more than
    /// once.
    void Notify(const ChangeNote& note) override;

private:
    static bool ConfirmFutureAttendance(tDayRange days);

    /// Asks whether to record time away although the person has shifts then, unless all of them lie on days
    /// of `alreadyAway`.
    bool CheckShiftsInRange(tDayRange days, const THistoryList& alreadyAway) const;

    THistoryList NewRecords(tDayRange days) const;
    EditResult Apply(const THistoryList& toDelete, const THistoryList& toAdd, NoteCode note);
    EditResult Revert(NoteCode note);

    /// Writes and announces what the table accepts: a day that has the code already is passed over. False if
    /// that is nothing.
    bool Replace(const THistoryList& toDelete, const THistoryList& toAdd, NoteCode note);
    void AnnounceSelection(SelectMode mode) const;

    HistoryKind kind_ = HistoryKind::Attendance;
    PersonId personId_ = kBlankPerson;
    CodeId code_ = kNoCode;
    bool halfDay_ = false;
    THistoryList records_;
    THistoryList selected_;
    std::optional<tDayRange> selectedDays_;
    tHistoryReplacedNote written_;  ///< By the last operation.
};

}  // namespace hv
