/*
 * Works on list_, a copy of one code list, while the batches write to the tables and announce each
 * result. The copy changes when the owner passes those notes to Notify, so within a batch it still
 * shows the old label, which the code uses to fill saved_ for undo. Deleting asks first through
 * CheckCodeInUse and then removes dependent history or shifts ahead of the code. Renaming runs
 * through three more labels, typed_, edited_ and previous_, and reaches the table only on commit.
 * SetType must come first, as it fills the list.
 */
#include "commands/label_edit_cmd.h"

#include <algorithm>

#include "core/db/store.h"
#include "core/db/tables/tables.h"
#include "core/services/messages.h"
#include "core/services/progress.h"
#include "texts/code_commands.h"

namespace hv {
namespace {

/// The records of a history table go with their code.
struct HistoryUse {
    TableKind table;
    MessageId title;
    MessageFormat<'s'> question;
};

std::optional<HistoryUse> HistoryUseOf(LabelKind type) {
    if (type == LBL_ATTCODE) return HistoryUse{DB_ATTEND, Msg::DeleteAttendanceTitle, Msg::CodeHasAttendance};
    if (type == LBL_VACCODE) return HistoryUse{DB_VACATION, Msg::DeleteTimeAwayTitle, Msg::CodeHasTimeAway};
    return std::nullopt;
}

bool HistoryHasCode(const TDHistory& table, CodeId code) {
    for (const THistoryData& entry : table.All()) {
        if (entry.code == code) return true;
    }
    return false;
}

// Only titles and groups are held by people; for the other code lists the answer is false.
bool PeopleHaveCode(LabelKind type, CodeId code) {
    return std::ranges::any_of(Store().names, [&](const tNameData& name) {
        return (type == LBL_TITLE && name.title == code) || (type == LBL_GROUP && name.group == code);
    });
}

void DeleteHistoryOfCode(const HistoryUse& use, const tLabelData& label) {
    TOpen<TDHistory> table(use.table);
    if (!HistoryHasCode(table, label.code)) return;
    TProgressDialog progress(use.title, MessageText(Msg::DeletingCodeRecords, label.name), Cancellable::No);
    // The total is the whole table, not just the matching records, because the loop advances once
    // for each record it passes.
    progress.Start(table.RecordCount());
    for (const THistoryData& entry : table.All()) {
        if (entry.code == label.code) RequireWritten(table.Delete(entry));
        progress.Advance();
    }
}

void DeleteShiftsOfSchedule(const tLabelData& schedule) {
    TOpen<TMShift> table;
    std::vector<tShiftData> shifts;
    // Gathered before the first deletion, so that the key is not walked while its records
    // disappear; this also gives the dialog its total.
    for (const tShiftData& shift : table.With(ShiftKey::ScheduleStart, {schedule.code}))
        shifts.push_back(shift);
    if (shifts.empty()) return;
    TProgressDialog progress(Msg::DeleteShiftsTitle, MessageText(Msg::DeletingScheduleShifts, schedule.name),
                             Cancellable::No);
    progress.Start(std::ssize(shifts));
    for (const tShiftData& shift : shifts) {
        RequireWritten(table.Delete(shift));
        progress.Advance();
    }
}

}  // namespace

TLabelEditCmd::TLabelEditCmd(TEditMenu* owner) : TEditCmd(owner) {
    AddKind(EDK_LABEL);
}

void TLabelEditCmd::SetType(LabelKind type) {
    ForgetUndo();
    SetCode(CMD_UNDO);
    type_ = type;
    list_ = Store().LabelList(type);
    // An empty list has no front, hence the test.
    currentCode_ = list_.IsEmpty() ? kNoCode : list_.Front()->code;
    isTyped_ = false;
}

void TLabelEditCmd::SelectCode(CodeId code, SelectMode mode) {
    const tLabelData* label = list_.FindCode(code);
    if (label && mode == SelectMode::Announce) NotifyCodeSelected(*label);
    // Set even when the code is not listed; in that case nothing is announced.
    currentCode_ = code;
}

void TLabelEditCmd::NotifyCodeSelected(const tLabelData& label) const {
    AnnounceWhenCommitted(ChangeNote(NOTE_CODE_SELECTED, tCodeNote{type_, label}), NoteMode::Queued);
}

void TLabelEditCmd::BeginTyping(CodeId code) {
    // All three labels start equal, so the first DoTyping compares the new name with the stored
    // one. An unlisted code leaves them as they were.
    if (const tLabelData* label = list_.FindCode(code)) edited_ = previous_ = typed_ = *label;
    isTyped_ = false;
}

EditResult TLabelEditCmd::DoTyping() {
    // A step without a new name is passed over, so previous_ keeps its value for undo. Going from
    // "Day" to "Days" leaves "Day" in previous_ and "Days" in edited_.
    if (typed_.name != edited_.name) {
        previous_ = std::exchange(edited_, typed_);
        isTyped_ = true;
    }
    return EditResult::Done;
}

EditResult TLabelEditCmd::UndoTyping() {
    // Goes back one step only, and typed_ follows so that the next step compares against the
    // restored name.
    edited_ = typed_ = previous_;
    return EditResult::Done;
}

EditResult TLabelEditCmd::CommitTyping() {
    const EditResult result = Change(DispatchMode::Now);
    // The list still holds the stored label after a failure, so starting over from it drops the
    // typed name.
    if (result != EditResult::Done) BeginTyping(edited_.code);
    return result;
}

// The outright refusals come before the questions, so the user is not asked to give up records for
// a code that has to stay anyway.
bool TLabelEditCmd::CheckCodeInUse(CodeId code) const {
    const tLabelData* label = list_.FindCode(code);
    if (!label) return false;
    const std::string& category = LabelCategoryName(type_);
    if (list_.Count() == 1) {
        ShowMessageText(Msg::LastCodeTitle, MessageText(Msg::LastCode, label->name, category, category));
        return false;
    }
    if (PeopleHaveCode(type_, code)) {
        ShowMessageText(Msg::CodeInUseTitle, MessageText(Msg::CodeUsedByPeople, label->name, category));
        return false;
    }
    const auto ask = [&](MessageId title, MessageFormat<'s'> question) {
        return AskProceedCancelStop(title, MessageText(question, label->name)) == MBR_PROCEED;
    };
    if (const auto use = HistoryUseOf(type_); use && HistoryHasCode(TOpen<TDHistory>(use->table), code)) {
        return ask(use->title, use->question);
    }
    if (type_ == LBL_SCHED && TOpen<TDShift>().Has(ShiftKey::ScheduleStart, {code})) {
        return ask(Msg::DeleteShiftsTitle, Msg::ScheduleHasShifts);
    }
    return true;
}

EditResult TLabelEditCmd::DoDelete() {
    return CheckCodeInUse(currentCode_) ? DeleteCode(currentCode_) : EditResult::NothingDone;
}

EditResult TLabelEditCmd::UndoAdd() {
    // The code may have come into use since it was added, so undoing the add passes the same check
    // as a deletion.
    return CheckCodeInUse(saved_.code) ? DeleteCode(saved_.code) : EditResult::NothingDone;
}

EditResult TLabelEditCmd::DeleteCode(CodeId code) {
    const tLabelData* listed = list_.FindCode(code);
    if (!listed) return EditResult::NothingDone;
    return RunBatch([&] {
        // Dependent records go first and the label last, all in one batch, so a failed write does
        // not leave the work half done.
        if (const auto use = HistoryUseOf(type_)) DeleteHistoryOfCode(*use, *listed);
        if (type_ == LBL_SCHED) DeleteShiftsOfSchedule(*listed);
        RequireWritten(TOpen<TDLabel>(type_).Delete(*listed));
        RestoreOnRollback(saved_, currentCode_);
        // Copied before the announcement, because listed points into list_, which Notify changes.
        saved_ = *listed;
        Announce(NOTE_CODE_REMOVED, tCodeNote{type_, saved_});
        SelectCode(CodeAfter(code), SelectMode::Announce);
        return true;
    });
}

// Wraps round: in a list of codes 1, 2, 3, code 3 is followed by 1. The code must still be listed,
// since the found position is stepped past without a test.
CodeId TLabelEditCmd::CodeAfter(CodeId code) const {
    auto next = std::ranges::find(list_, code, &tLabelData::code);
    if (++next == list_.end()) next = list_.begin();
    return next->code;
}

EditResult TLabelEditCmd::AddCode(const tLabelData& label) {
    return RunBatch([&] {
        TDLabel table(type_);
        if (!table.CheckSpace(1)) return false;
        RequireWritten(table.Add(label));
        RestoreOnRollback(saved_);
        // Takes the stored record rather than the argument, so that undo works with what the table
        // holds. On undoing a delete, label is saved_ itself, which is why it is overwritten only
        // after the add.
        saved_ = table.record;
        Announce(NOTE_CODE_SAVED, tCodeNote{type_, saved_});
        return true;
    });
}

EditResult TLabelEditCmd::RewriteCode(const tLabelData& label) {
    const tLabelData* listed = list_.FindCode(label.code);
    if (!listed) return EditResult::NothingDone;
    return RunBatch([&] {
        TDLabel table(type_);
        if (!table.CheckSpace(1)) return false;
        table.record = label;
        // The counter comes from the listed label, because label may be an older copy: when a
        // change is undone, saved_ still carries the counter from before that change.
        table.record.changeCounter = listed->changeCounter;
        RequireWritten(table.Rewrite());
        RestoreOnRollback(saved_, isTyped_);
        // Keeps the label being replaced, so an undo leaves the undone name in saved_ in turn. It
        // has to precede the announcement, while listed still shows the old label.
        saved_ = *listed;
        isTyped_ = false;
        Announce(NOTE_CODE_SAVED, tCodeNote{type_, table.record});
        return true;
    });
}

void TLabelEditCmd::UpdateMenus() {
    TEditCmd::UpdateMenus();
    DisableMenuItems({CMD_CUT, CMD_COPY, CMD_DELETE, CMD_SELECT_ALL});
}

void TLabelEditCmd::Notify(const ChangeNote& note) {
    if (note.Code() == NOTE_RELOAD_ALL) return Reload();
    if (note.Code() != NOTE_CODE_SAVED && note.Code() != NOTE_CODE_REMOVED) return;
    const auto& [kind, label] = note.As<tCodeNote>();
    if (kind != type_) return;
    // Removing before inserting makes a repeated note harmless and puts a renamed label in its
    // proper place. Whether it was there tells a new code, which gets selected, from a changed
    // one.
    const bool wasListed = list_.RemoveCode(label.code);
    if (note.Code() == NOTE_CODE_REMOVED) return;
    list_.Insert(label);
    if (!wasListed) SelectCode(label.code, SelectMode::Announce);
}

void TLabelEditCmd::Reload() {
    const CodeId code = currentCode_;
    // SetType selects the first code, so the current one is remembered above and put back if it
    // survived the reload.
    SetType(type_);
    if (list_.FindCode(code)) currentCode_ = code;
}

}  // namespace hv
