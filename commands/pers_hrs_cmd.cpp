/*
 * Loads, selects, edits, writes and undoes the rows of one person's typical week. Rows to write
 * wait in `newRows_`, `changedRows_` or `selection_`; the add, change and delete operations pass
 * them within a batch to `WriteRows`, which stores and announces them, and leave in `undoRows_`
 * what `UndoWith` needs. Those operations do not touch `records_`, which therefore still shows the
 * old rows until `PutRecord` or `DropRecord` is called. Pasted and typed rows are merged with
 * `records_` and checked as a whole week before they are written.
 */
#include "commands/pers_hrs_cmd.h"

#include <algorithm>

#include "commands/pers_hrs_checks.h"
#include "core/db/store.h"
#include "core/db/tables/pers_hrs_table.h"
#include "core/services/memory_guard.h"
#include "texts/people_commands.h"

namespace hv {
namespace {

/// The rows of the blank person never reach the table that would number them.
ShiftId NextBlankRowId() {
    // One counter serves all commands, so blank rows held by two of them do not share an id.
    static ShiftId next = 0;
    return next++;
}

tPersHrsData BlankRow(int weekday) {
    tPersHrsData row;
    row.id = NextBlankRowId();
    row.start = row.end = row.availStart = {weekday, 0};
    row.availEnd = TDateTime::FromDayTime(weekday, 10, 0);
    return row;
}

int WeekdayOf(const tPersHrsData& row) {
    // Callers use the weekday as an index into arrays of `kDaysPerWeek`, so a day outside 0 to 6
    // must not get through.
    if (row.OwningDay() < 0 || row.OwningDay() >= kDaysPerWeek) InternalError();
    return row.OwningDay();
}

TPersHrsList OneRow(const tPersHrsData& row) {
    TPersHrsList rows;
    rows.Add(row);
    return rows;
}

void AnnounceSelection(NoteCode note, TPersHrsList rows) {
    if (!rows.IsEmpty()) BroadcastChange(note, std::move(rows), NoteMode::Queued);
}

// Ids, codes and the change counter are left out, so a row that was rewritten only with new codes
// still has the same hours.
bool HasSameHours(const tPersHrsData& a, const tPersHrsData& b) {
    return a.availStart == b.availStart && a.availEnd == b.availEnd && a.status == b.status &&
           a.start == b.start && a.end == b.end && a.breaks == b.breaks;
}

}  // namespace

TPersHrsCmd::TPersHrsCmd(TEditMenu* owner, NoteCode selectNote, NoteCode deselectNote)
    : TEditCmd(owner), selectNote_(selectNote), deselectNote_(deselectNote) {
    AddKind(EDK_PERSHRS);
}

void TPersHrsCmd::SetPersonId(PersonId personId) {
    filter_.person = personId;
    // `newRows_` is not among them, since `DoAdd` gives those rows the filter's person.
    for (TPersHrsList* rows : {&records_, &selection_, &undoRows_, &changedRows_}) {
        for (tPersHrsData& row : *rows) row.personId = personId;
    }
}

void TPersHrsCmd::SetWeekdays(int first, int last) {
    firstWeekday_ = first;
    lastWeekday_ = last;
}

void TPersHrsCmd::TakeCodes(const tNameData& person) {
    // This must come before the setters, so that a rollback brings back the old codes.
    RestoreOnRollback(filter_.group, filter_.scheduleType);
    SetWorkGroup(person.group);
    SetScheduleType(person.scheduleType);
}

void TPersHrsCmd::TakeFilterCodes(tPersHrsData& row) const {
    row.personId = filter_.person;
    row.schedule = filter_.group;
    row.scheduleType = filter_.scheduleType;
}

void TPersHrsCmd::Load(bool keepSelection) {
    // The undo rows are cleared below, so an undo still on offer would have nothing to write.
    ForgetUndo();
    editing_ = false;
    for (TPersHrsList* rows : {&records_, &changedRows_, &undoRows_, &newRows_}) rows->Clear();
    if (Person() == kBlankPerson) {
        for (int weekday = firstWeekday_; weekday <= lastWeekday_; ++weekday) {
            tPersHrsData row = BlankRow(weekday);
            TakeFilterCodes(row);
            records_.Insert(row);
        }
    } else {
        TDPersHrs().LoadForFilter(filter_, firstWeekday_, lastWeekday_, records_);
    }
    // The selection is rebuilt by id from the rows just read, so it has their present contents and
    // loses rows that are gone.
    const TPersHrsList selected = std::exchange(selection_, {});
    if (!keepSelection) return;
    for (const tPersHrsData& row : records_) {
        if (selected.FindHours(row.id)) selection_.Add(row);
    }
}

void TPersHrsCmd::PutRecord(const tPersHrsData& row) {
    // The old row goes first, so that the id is not held twice. A row outside the selection is not
    // brought into it.
    records_.Remove(row.id);
    records_.Insert(row);
    if (selection_.Remove(row.id)) selection_.Insert(row);
}

void TPersHrsCmd::DropRecord(ShiftId id) {
    records_.Remove(id);
    selection_.Remove(id);
}

// The selection

void TPersHrsCmd::Select(const tPersHrsData& row, SelectMode mode) {
    if (IsSelected(row.id)) return;
    selection_.Insert(row);
    if (mode == SelectMode::Announce) AnnounceSelection(selectNote_, OneRow(row));
    // An earlier deselection of the row stays noted; `FlushNotes` sends it first, so the row still
    // ends up selected.
    if (mode == SelectMode::Accumulate && !selectedSinceBegin_.FindHours(row.id))
        selectedSinceBegin_.Insert(row);
}

void TPersHrsCmd::Deselect(ShiftId id, SelectMode mode) {
    const tPersHrsData* row = selection_.FindHours(id);
    if (!row) return;
    if (mode == SelectMode::Announce) AnnounceSelection(deselectNote_, OneRow(*row));
    // A row selected since `BeginNotes` just leaves that list, as its selection was not announced
    // yet. One selected before then is noted as deselected, once.
    if (mode == SelectMode::Accumulate && !selectedSinceBegin_.Remove(id) &&
        !deselectedSinceBegin_.FindHours(id)) {
        deselectedSinceBegin_.Insert(*row);
    }
    // This comes last because `row` points into the selection.
    selection_.Remove(id);
}

void TPersHrsCmd::SelectAll(SelectMode mode) {
    if (!CheckFreeMemory(1)) return;
    selection_ = records_;
    if (mode == SelectMode::Announce) AnnounceSelection(selectNote_, selection_);
    if (mode == SelectMode::Accumulate) selectedSinceBegin_ = selection_;
}

void TPersHrsCmd::DeselectAll(SelectMode mode) {
    if (mode == SelectMode::Announce) AnnounceSelection(deselectNote_, selection_);
    if (mode == SelectMode::Accumulate) {
        while (!selection_.IsEmpty()) Deselect(selection_.Front()->id, mode);
    }
    selection_.Clear();
}

void TPersHrsCmd::BeginNotes() {
    selectedSinceBegin_.Clear();
    deselectedSinceBegin_.Clear();
}

void TPersHrsCmd::FlushNotes() {
    // Deselections go out before selections: a row deselected and then selected again is in both
    // lists and must end as selected.
    AnnounceSelection(deselectNote_, std::exchange(deselectedSinceBegin_, {}));
    AnnounceSelection(selectNote_, std::exchange(selectedSinceBegin_, {}));
}

void TPersHrsCmd::UpdateMenus() {
    TEditCmd::UpdateMenus();
    EnableMenuItem(CMD_SELECT_ALL, HasSelection());
    if (!HasSelection()) EnableMenuItem(CMD_PASTE, false);
    if (IsWholeWeekdaySelected()) DisableMenuItems({CMD_DELETE, CMD_CUT});
}

bool TPersHrsCmd::IsWholeWeekdaySelected() const {
    // Counts what would be left of each weekday. With two Monday rows, selecting one leaves a
    // count of 1, and selecting both leaves 0, which makes the answer true.
    std::array<int, kDaysPerWeek> unselected{};
    for (const tPersHrsData& row : records_) {
        if (!IsSelected(row.id)) ++unselected[WeekdayOf(row)];
    }
    return std::ranges::any_of(selection_,
                               [&](const tPersHrsData& row) { return unselected[WeekdayOf(row)] == 0; });
}

// Writing

bool TPersHrsCmd::WriteRows(Write write, TPersHrsList& rows) const {
    if (rows.IsEmpty()) return false;
    // Rows must arrive without a `shiftLock`; `FitRecord` clears it in pasted ones.
    if (std::ranges::any_of(rows, [](const tPersHrsData& row) { return row.shiftLock != 0; }))
        InternalError();
    if (Person() != kBlankPerson) {
        TOpen<TDPersHrs> table;
        // Room for all the rows is checked before the first is written.
        if (write != Write::Delete && !table.CheckSpace(rows.Count())) return false;
        for (tPersHrsData& row : rows) {
            if (write == Write::Add) RequireWritten(table.Add(row));
            if (write == Write::Rewrite) RequireWritten(table.Rewrite(row));
            if (write == Write::Delete) RequireWritten(table.Delete(row));
            // The row takes over the record as the table left it; `DoChange` needs its change
            // counter for the undo rows.
            row = table.record;
        }
    } else if (write == Write::Add) {
        // Rows of the blank person skip the table and only get an id here, but are announced like
        // the others.
        for (tPersHrsData& row : rows) row.id = NextBlankRowId();
    }
    rows.Reindex();
    Announce(write == Write::Delete ? NOTE_HOURS_REMOVED : NOTE_HOURS_SAVED, rows);
    return true;
}

EditResult TPersHrsCmd::DoAdd() {
    // The rows are taken out first, so a later add does not find them again, even if this one
    // fails.
    TPersHrsList rows = std::exchange(newRows_, {});
    for (tPersHrsData& row : rows) TakeFilterCodes(row);
    return RunBatch([&] {
        if (!WriteRows(Write::Add, rows)) return false;
        RestoreOnRollback(undoRows_);
        // Copied only after writing, so that they carry the ids by which an undo deletes them.
        undoRows_ = rows;
        return true;
    });
}

EditResult TPersHrsCmd::DoChange() {
    TPersHrsList rows = std::exchange(changedRows_, {});
    return RunBatch([&] {
        if (!WriteRows(Write::Rewrite, rows)) return false;
        RestoreOnRollback(undoRows_);
        undoRows_.Clear();
        for (const tPersHrsData& row : rows) {
            if (const tPersHrsData* replaced = records_.FindHours(row.id)) {
                // `records_` still has the row from before the change. Its copy takes the new
                // change counter, because an undo rewrites the row as it is stored now: if the
                // counter went from 3 to 4, the old hours are kept with 4.
                undoRows_.Insert(*replaced).changeCounter = row.changeCounter;
            }
        }
        return true;
    });
}

EditResult TPersHrsCmd::DoDelete() {
    return RunBatch([&] {
        RestoreOnRollback(undoRows_, selection_);
        // With nothing selected, `WriteRows` answers false and the batch does not succeed.
        undoRows_ = std::exchange(selection_, {});
        return WriteRows(Write::Delete, undoRows_);
    });
}

EditResult TPersHrsCmd::UndoWith(Write write) {
    return RunBatch([&] {
        RestoreOnRollback(undoRows_, selection_);
        TPersHrsList rows = std::exchange(undoRows_, {});
        if (!WriteRows(write, rows)) return false;
        if (write == Write::Add) {
            // The rows as written are selected, not the deleted ones, since adding may have given
            // them new ids.
            for (const tPersHrsData& row : rows) Select(row, SelectMode::Silent);
        }
        return true;
    });
}

EditResult TPersHrsCmd::AddAll(const tNameData& person) {
    return RunBatch([&] {
        RestoreOnRollback(filter_.person, records_, selection_, undoRows_);
        filter_.person = person.personId;
        TakeCodes(person);
        // Writing renumbers `records_`; this copy keeps the blank ids by which the selection is
        // known.
        const TPersHrsList blankRows = records_;
        for (tPersHrsData& row : records_) TakeFilterCodes(row);
        if (!WriteRows(Write::Add, records_)) return false;

        const TPersHrsList selected = std::exchange(selection_, {});
        // Old and new rows are paired by position, which relies on `WriteRows` keeping their
        // order.
        auto stored = records_.begin();
        for (const tPersHrsData& row : blankRows) {
            if (selected.FindHours(row.id)) selection_.Add(*stored);
            ++stored;
        }
        // Any rows held for an undo come from the blank person's week and must not be written for
        // the new person.
        undoRows_.Clear();
        return true;
    });
}

// The clipboard

EditResult TPersHrsCmd::DoCopy() {
    Store().clipboard.CopyPersHrs(selection_);
    return EditResult::Done;
}

EditResult TPersHrsCmd::UndoCopy() {
    Store().clipboard.RestoreSnapshot();
    return EditResult::Done;
}

EditResult TPersHrsCmd::DoCut() {
    // `DoDelete` empties the selection, so its rows are copied beforehand. The clipboard changes
    // only once the delete has succeeded.
    const TPersHrsList rows = selection_;
    const EditResult result = DoDelete();
    if (result == EditResult::Done) Store().clipboard.CopyPersHrs(rows);
    return result;
}

EditResult TPersHrsCmd::UndoCut() {
    return UndoDelete() == EditResult::Done ? UndoCopy() : EditResult::NothingDone;
}

bool TPersHrsCmd::CanPaste() const {
    return !Store().clipboard.IsEmpty();
}

EditResult TPersHrsCmd::DoPaste() {
    const TClipBoard& clipboard = Store().clipboard;
    const bool fromShifts = clipboard.Mode() == ClipMode::Shifts;
    TPersHrsList copied = clipboard.Rows();
    if (fromShifts) copied.AssignShifts(clipboard.Shifts());

    const TPersHrsList targets = FitSelectionToPaste(copied.Count());
    if (targets.IsEmpty()) {
        ShowMessage(Msg::RowsPasteTitle, Msg::RowsPasteMisfit);
        return EditResult::NothingDone;
    }
    TPersHrsList pasted;
    auto target = targets.begin();
    for (tPersHrsData row : copied) {
        FitRecord(row, *target++, fromShifts);
        pasted.Insert(row);
    }
    // This may take rows out of `pasted`, so fewer rows may be written than are selected
    // afterwards.
    if (ValidateWeek(pasted) != MBR_PROCEED) return EditResult::NothingDone;
    return RunBatch([&] {
        // `DoChange` runs within this batch, so a failed write also brings back the old selection.
        RestoreOnRollback(selection_);
        selection_ = targets;
        changedRows_ = pasted;
        return DoChange() == EditResult::Done;
    });
}

TPersHrsList TPersHrsCmd::FitSelectionToPaste(int count) const {
    // Equal counts are matched one for one, even with gaps between the selected rows. From a
    // single row the targets run on through the records: of 5 records, 3 copied rows on the second
    // take the second to the fourth, while on the fourth they do not fit and nothing is pasted.
    if (selection_.Count() == count) return selection_;
    if (selection_.Count() != 1) return {};
    TPersHrsList targets;
    auto row = std::ranges::find(records_, selection_.Front()->id, &tPersHrsData::id);
    for (; targets.Count() < count; ++row) {
        if (row == records_.end()) return {};
        targets.Add(*row);
    }
    return targets;
}

void TPersHrsCmd::FitRecord(tPersHrsData& row, const tPersHrsData& target, bool madeOfShift) const {
    TakeFilterCodes(row);
    // With the target's id and change counter, writing this row replaces the target.
    row.id = target.id;
    row.changeCounter = target.changeCounter;
    row.shiftLock = 0;
    row.MoveToDay(target.OwningDay());
    if (!madeOfShift) return;

    // With a target available from 8:00 to 18:00, a shift from 9:00 to 17:00 takes over those
    // times; one until 19:00 keeps its own.
    if (target.HasStatus(PHS_AVAIL_TIMES) && row.start >= target.availStart && row.end <= target.availEnd) {
        row.availStart = target.availStart;
        row.availEnd = target.availEnd;
        row.status = PHS_AVAIL_TIMES;
    }
    if (std::ranges::all_of(target.breaks, &TDateTime::IsEmpty)) row.ClearBreaks();
}

// The checks

TPersHrsList TPersHrsCmd::MergeRecords(const TPersHrsList& changed) const {
    TPersHrsList week = records_;
    for (const tPersHrsData& row : changed) {
        week.Remove(row.id);
        week.Insert(row);
    }
    return week;
}

MessageResult TPersHrsCmd::CheckOverlap(const TPersHrsList& week, Alternative alternative) const {
    return checkFlags_ & kCheckOverlap ? CheckHoursWeek(week, alternative) : MBR_PROCEED;
}

MessageResult TPersHrsCmd::CheckDay(const TPersHrsList& week, const tPersHrsData& row,
                                    Alternative alternative) const {
    if (!(checkFlags_ & kCheckDailyLimits)) return MBR_PROCEED;
    return CheckDayRecord(filter_, week, WeekdayOf(row), alternative);
}

MessageResult TPersHrsCmd::CheckWeek(const TPersHrsList& week, Alternative alternative) const {
    return checkFlags_ & kCheckWeeklyLimit ? CheckWeekLimit(filter_, week, alternative) : MBR_PROCEED;
}

MessageResult TPersHrsCmd::ValidateWeek(TPersHrsList& changed) const {
    MessageResult answer = CheckOverlap(MergeRecords(changed), Alternative::None);
    if (answer == MBR_PROCEED) answer = CheckWeek(MergeRecords(changed), Alternative::None);
    if (answer != MBR_PROCEED) return answer;

    const auto stopAll = OfferStopAll(changed.Count() > 1);
    // The loop runs over a copy because cancelled rows leave `changed`. Each day is judged in a
    // newly merged week, where the stored rows stand again in place of those cancelled so far.
    for (const tPersHrsData& row : TPersHrsList(changed)) {
        answer = CheckDay(MergeRecords(changed), row, Alternative::None);
        if (answer == MBR_STOP_ALL) return answer;
        if (answer != MBR_PROCEED) changed.Remove(row.id);
    }
    // A stored row that stays after all may overlap one of the new ones.
    return changed.IsEmpty() ? MBR_STOP_ALL : CheckOverlap(MergeRecords(changed), Alternative::None);
}

// Editing a row

void TPersHrsCmd::EditRecord(ShiftId id) {
    const tPersHrsData* row = records_.FindHours(id);
    if (!row) InternalError();
    editedRow_ = typingRow_ = previousRow_ = *row;
    editing_ = true;
}

EditResult TPersHrsCmd::DoTyping() {
    // If 9:00 was edited and 10:00 is typed, `previousRow_` gets 9:00 and `editedRow_` 10:00. Only
    // one step is kept, so an undo goes back to 9:00 and no further.
    previousRow_ = std::exchange(editedRow_, typingRow_);
    return EditResult::Done;
}

EditResult TPersHrsCmd::UndoTyping() {
    editedRow_ = typingRow_ = previousRow_;
    return EditResult::Done;
}

bool TPersHrsCmd::IsEditChanged() const {
    const tPersHrsData* stored = editing_ ? records_.FindHours(editedRow_.id) : nullptr;
    return stored && !HasSameHours(*stored, editedRow_);
}

MessageResult TPersHrsCmd::CommitEdit() {
    const tPersHrsData* stored = records_.FindHours(editedRow_.id);
    const MessageResult answer = stored ? CheckEditedRow(*stored) : MBR_SILENT_FAULT;
    // After `MBR_ALTERNATE` the user goes on with the same row. Otherwise the edit ends before the
    // write, and `editedRow_` keeps its values for it.
    if (answer != MBR_ALTERNATE) DropEdit();
    if (answer != MBR_PROCEED) return answer;

    // The row may have been rewritten since the edit began, with the person's new codes.
    editedRow_.changeCounter = stored->changeCounter;
    TakeFilterCodes(editedRow_);
    editedRow_.NormalizeStatus();
    changedRows_ = OneRow(editedRow_);
    return Change(DispatchMode::Now) == EditResult::Done ? MBR_PROCEED : MBR_SILENT_FAULT;
}

void TPersHrsCmd::DropEdit() {
    editing_ = false;
    // An undo of typing would alter a row that is no longer edited; an undo of another command
    // stays on offer.
    if (LastEditCmdCode() == CMD_TYPING) ForgetUndo();
}

MessageResult TPersHrsCmd::CheckEditedRow(const tPersHrsData& stored) const {
    const TPersHrsList week = MergeRecords(OneRow(editedRow_));
    MessageResult answer = CheckOverlap(week, Alternative::Offered);
    if (answer == MBR_PROCEED) answer = editedRow_.Validate(CheckMode::Tell, &stored);

    // A day that was off may become a working day without a change in the length between its times.
    const bool hoursChanged =
        editedRow_.Length() != stored.Length() ||
        editedRow_.PaidMinutes(BreakBasis::ByPlacement) > stored.PaidMinutes(BreakBasis::ByPlacement);
    // Moving a shift without breaks from 9:00–17:00 to 10:00–18:00 changes neither length nor paid
    // time, so the limits are not asked about again.
    if (answer == MBR_PROCEED && hoursChanged) answer = CheckDay(week, editedRow_, Alternative::Offered);
    if (answer == MBR_PROCEED && hoursChanged) answer = CheckWeek(week, Alternative::Offered);
    return answer;
}

}  // namespace hv
