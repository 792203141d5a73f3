/*
 * Adding, deleting and changing all come down to one exchange of records: Apply hands Replace the
 * entries to remove and the entries to write, and Revert hands it the result of the last exchange
 * the other way round. Replace writes to the table, keeps in written_ what the table accepted and
 * announces it. It leaves records_ alone; that list catches up when the owner passes the note to
 * Notify. The selection, by contrast, is brought up to date inside the batch itself. The kind
 * picks the table, the code list and the notes, so set kind and person before Load.
 */
#include "commands/history_edit_cmd.h"

#include <algorithm>

#include "core/db/store.h"
#include "core/db/tables/history_table.h"
#include "core/db/tables/shift_table.h"
#include "core/services/messages.h"
#include "texts/people_commands.h"

namespace hv {
namespace {

struct KindTraits {
    TableKind table;
    LabelKind codes;
    NoteCode deleted;
    NoteCode replaced;
};

KindTraits TraitsOf(HistoryKind kind) {
    if (kind == HistoryKind::Attendance) {
        return {DB_ATTEND, LBL_ATTCODE, NOTE_ATTENDANCE_DELETED, NOTE_ATTENDANCE_REPLACED};
    }
    return {DB_VACATION, LBL_VACCODE, NOTE_TIMEAWAY_DELETED, NOTE_TIMEAWAY_REPLACED};
}

std::string LongDate(int day) {
    return TDateTime(day, 0).Format(DTF_LONG_DATE);
}

// Lists at most ten shifts. With ten there are just ten lines; an eleventh brings count to 11 and
// ends the text with the "more shifts" message instead of its own line.
std::string ShiftLines(const TShiftList& shifts) {
    constexpr int kMostLines = 10;
    std::string lines;
    int count = 0;
    for (const tShiftData& shift : shifts) {
        if (++count > kMostLines) return lines + MessageText(Msg::MoreShiftsInTimeAway);
        lines +=
            MessageText(Msg::ShiftInTimeAwayLine, Store().CodeName(LBL_SCHED, shift.schedule),
                        shift.OwningDate().Format(DTF_LONG_DATE_NO_YEAR), shift.StartText(), shift.EndText());
    }
    return lines;
}

// The two lists must be different objects, since entries is walked while list shrinks.
void RemoveEntries(THistoryList& list, const THistoryList& entries) {
    for (const THistoryData& entry : entries) list.RemoveEntry(entry.personId, entry.day, entry.code);
}

}  // namespace

THistoryEditCmd::THistoryEditCmd(TEditMenu* owner) : TEditCmd(owner) {
    AddKind(EDK_HISTORY);
}

LabelKind THistoryEditCmd::CodeKind() const {
    return TraitsOf(kind_).codes;
}

NoteCode THistoryEditCmd::DeletedNote() const {
    return TraitsOf(kind_).deleted;
}

NoteCode THistoryEditCmd::ReplacedNote() const {
    return TraitsOf(kind_).replaced;
}

void THistoryEditCmd::SetPersonId(PersonId personId) {
    personId_ = personId;
    for (THistoryList* list : {&records_, &selected_, &written_.deleted, &written_.added}) {
        list->SetPersonId(personId);
    }
}

// written_ is emptied together with the undo state, because it describes records of the earlier
// load that Revert would otherwise exchange.
void THistoryEditCmd::Load(DayNumber first, DayNumber last) {
    ForgetUndo();
    written_ = {};
    DeselectAll(SelectMode::Silent);
    TOpen<TDHistory>(TraitsOf(kind_).table).LoadPersonDays(records_, personId_, first, last);
}

void THistoryEditCmd::Select(DayNumber first, DayNumber last, CodeId code, SelectMode mode) {
    const tDayRange days{first, last};
    for (const THistoryData& entry : records_) {
        const bool isMeant = days.Contains(entry.day) && (code == kNoCode || entry.code == code);
        // Selections may overlap, so an entry that is already selected is not inserted again.
        if (isMeant && !selected_.FindEntry(entry.personId, entry.day, entry.code)) selected_.Insert(entry);
    }
    // The selection stays one unbroken range. With days 10 to 12 selected, taking in 20 to 21
    // gives 10 to 21; days 13 to 19 then count as selected although their records were not, and
    // DoAdd and DoChange write to them too. Without an earlier range, the new days stand alone.
    const tDayRange before = selectedDays_.value_or(days);
    selectedDays_ = {std::min(before.first, days.first), std::max(before.last, days.last)};
    AnnounceSelection(mode);
}

void THistoryEditCmd::SelectAll(SelectMode mode) {
    selected_ = records_;
    selectedDays_.reset();
    // Relies on the records being in day order, so the first and last entries span the range.
    // Without records no days are selected, and HasSelection is false.
    if (!records_.IsEmpty()) selectedDays_ = {records_.Front()->day, records_.Back()->day};
    AnnounceSelection(mode);
}

void THistoryEditCmd::DeselectAll(SelectMode mode) {
    selected_.Clear();
    selectedDays_.reset();
    AnnounceSelection(mode);
}

void THistoryEditCmd::AnnounceSelection(SelectMode mode) const {
    if (mode == SelectMode::Announce)
        AnnounceWhenCommitted(ChangeNote(NOTE_HISTORY_SELECTION), NoteMode::Queued);
}

EditResult THistoryEditCmd::DoAdd() {
    if (!selectedDays_) return EditResult::NothingDone;
    // Attendance asks about days still to come, time away about shifts. The empty list means that
    // no day counts as already away, so a single shift in the range is enough to ask.
    const bool confirmed = kind_ == HistoryKind::Attendance ? ConfirmFutureAttendance(*selectedDays_)
                                                            : CheckShiftsInRange(*selectedDays_, {});
    return confirmed ? Apply({}, NewRecords(*selectedDays_), ReplacedNote()) : EditResult::NothingDone;
}

EditResult THistoryEditCmd::DoDelete() {
    return Apply(selected_, {}, DeletedNote());
}

EditResult THistoryEditCmd::DoChange() {
    // The days are tested first because the shift check dereferences them. Passing the selected
    // records keeps a mere change of code from asking again about shifts on days that are already
    // away.
    if (!selectedDays_ ||
        (kind_ == HistoryKind::TimeAway && !CheckShiftsInRange(*selectedDays_, selected_))) {
        return EditResult::NothingDone;
    }
    return Apply(selected_, NewRecords(*selectedDays_), ReplacedNote());
}

bool THistoryEditCmd::ConfirmFutureAttendance(tDayRange days) {
    // Testing the last day is enough: if it is today or earlier, no day of the range lies ahead
    // and nothing is asked.
    return days.last <= TDateTime::Now().Day() ||
           AskProceedCancel(Msg::FutureAttendanceTitle,
                            MessageText(Msg::FutureAttendance, LongDate(days.last)),
                            DefaultAnswer::Cancel) == MBR_PROCEED;
}

bool THistoryEditCmd::CheckShiftsInRange(tDayRange days, const THistoryList& alreadyAway) const {
    TShiftList shifts;
    // The end is the start of the day after the last one, so that the last day is covered whole:
    // days 10 to 12 run from the start of 10 to the start of 13.
    TOpen<TDShift>().LoadByPersonDays(shifts, {days.first, 0}, {days.last + 1, 0}, personId_);
    const auto isKnown = [&](const tShiftData& shift) {
        return alreadyAway.FindEntry(personId_, shift.OwningDay()) != nullptr;
    };
    // This also holds for an empty list, so a person without shifts in the range causes no
    // question.
    if (std::ranges::all_of(shifts, isKnown)) return true;
    const std::string question =
        MessageText(Msg::ShiftsInTimeAway, Store().NameOf(personId_).FullName(), LongDate(days.first),
                    LongDate(days.last), Store().CodeName(LBL_VACCODE, code_), ShiftLines(shifts));
    return AskProceedCancel(Msg::ShiftsInTimeAwayTitle, question, DefaultAnswer::Cancel) == MBR_PROCEED;
}

THistoryList THistoryEditCmd::NewRecords(tDayRange days) const {
    THistoryData entry;
    entry.personId = personId_;
    entry.code = code_;
    entry.extra = halfDay_ ? 1 : 0;
    THistoryList entries;
    // Both ends are included: days 10 to 12 give three entries that differ only in their day.
    for (int day = days.first; day <= days.last; ++day) {
        entry.day = static_cast<DayNumber>(day);
        entries.Add(entry);
    }
    return entries;
}

EditResult THistoryEditCmd::Apply(const THistoryList& toDelete, const THistoryList& toAdd, NoteCode note) {
    return RunBatch([&] {
        if (!Replace(toDelete, toAdd, note)) return false;
        // toDelete may be selected_ itself, so it may shrink only now that Replace has finished
        // reading it. Going by written_ rather than by the request keeps records selected that the
        // table did not delete.
        RemoveEntries(selected_, written_.deleted);
        for (const THistoryData& entry : written_.added) selected_.Insert(entry);
        AnnounceSelection(SelectMode::Announce);
        return true;
    });
}

EditResult THistoryEditCmd::Revert(NoteCode note) {
    return RunBatch([&] {
        if (!Replace(written_.added, written_.deleted, note)) return false;
        written_ = {};
        DeselectAll(SelectMode::Announce);
        return true;
    });
}

bool THistoryEditCmd::Replace(const THistoryList& toDelete, const THistoryList& toAdd, NoteCode note) {
    TOpen<TDHistory> table(TraitsOf(kind_).table);
    // Space is checked before the first deletion, so a lack of room leaves the old records in
    // place.
    if (!toAdd.IsEmpty() && !table.CheckSpace(toAdd.Count())) return false;
    // Collected in a local, because Revert passes the lists of written_ as arguments and they must
    // stay intact until both loops are done.
    tHistoryReplacedNote written;
    for (const THistoryData& entry : toDelete) {
        if (table.Delete(entry) == TBL_OK) written.deleted.Insert(entry);
    }
    for (const THistoryData& entry : toAdd) {
        // Takes the record as the table holds it after the add. Refused entries are left out, so
        // undo does not remove a record that was there before.
        if (table.Add(entry) == TBL_OK) written.added.Insert(table.record);
    }
    if (written.deleted.IsEmpty() && written.added.IsEmpty()) return false;

    // Has to come before written_ is replaced here and before the callers touch the selection,
    // while the old values are still there.
    RestoreOnRollback(written_, selected_, selectedDays_);
    written_ = std::move(written);
    // The deleted note carries one list only, so it suits just those calls that add nothing:
    // DoDelete and the undo of an add.
    if (note == DeletedNote()) {
        Announce(note, written_.deleted);
    } else {
        Announce(note, written_);
    }
    return true;
}

void THistoryEditCmd::UpdateMenus() {
    TEditCmd::UpdateMenus();
    DisableMenuItems({CMD_CUT, CMD_COPY, CMD_DELETE});
    EnableMenuItem(CMD_SELECT_ALL, !records_.IsEmpty());
}

void THistoryEditCmd::Notify(const ChangeNote& note) {
    if (note.Code() == DeletedNote()) {
        RemoveEntries(records_, note.As<THistoryList>());
        RemoveEntries(selected_, note.As<THistoryList>());
    } else if (note.Code() == ReplacedNote()) {
        const auto& [deleted, added] = note.As<tHistoryReplacedNote>();
        RemoveEntries(records_, deleted);
        // Taking the added entries out first lets the same note arrive twice without doubling
        // records.
        RemoveEntries(records_, added);
        for (const THistoryData& entry : added) {
            if (entry.personId == personId_) records_.Insert(entry);
        }
    }
}

}  // namespace hv
