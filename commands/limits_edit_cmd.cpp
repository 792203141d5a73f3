/*
 * Edits the limits of one schedule type and carries a change into the data that depends on it.
 * `stored_` holds the limits as saved and `edited_` the user's version; Paste, and Change without
 * a typed name, both end in `StoreEditedLimits`, which compares the two, asks, and then works in
 * one batch. That batch writes the record, replaces the store's copy, revises breaks, recomputes
 * totals and announces the note, in this order. Adding and deleting a type are batches too, so
 * that label, limits and shifts change together.
 */
#include "commands/limits_edit_cmd.h"

#include <algorithm>

#include "core/db/store.h"
#include "core/db/tables/tables.h"
#include "core/services/messages.h"
#include "core/services/progress.h"
#include "texts/code_commands.h"
#include "texts/database.h"

namespace hv {
namespace {

using RuleChanges = std::array<unsigned, kMaxBreaks>;

// The two limits that make stored totals out of date: bits 3 and 4, so 8 + 16 = 24. A change of
// the other three limits recomputes nothing.
constexpr unsigned kOvertimeLimits = LimitBit(HourLimit::DayOvertime) | LimitBit(HourLimit::WeekOvertime);

/// Whether there are weekly hours, and so shifts, of the type.
bool HasHours(CodeId scheduleType) {
    return TOpen<TDHours>().Has(HoursKey::PersonType, {kNoPerson, scheduleType});
}

bool HasPeople(CodeId scheduleType) {
    return std::ranges::find(Store().names, scheduleType, &tNameData::scheduleType) != Store().names.end();
}

// One question at most is asked, and the first match wins. Removing an unpaid break sets both 0x10
// and 0x20 and so asks about pay; removing a paid one asks about the removal. Without a value,
// nothing needs the user's consent.
std::optional<MessageId> QuestionAbout(unsigned limitBits, unsigned breakBits) {
    if (limitBits & kOvertimeLimits) return Msg::OvertimeLimitChanged;
    if (breakBits & kBreakPayChanged) return Msg::UnpaidBreaksChanged;
    if (breakBits & kBreakRemoved) return Msg::BreakRemoved;
    if (breakBits & kBreakLengthChanged) return Msg::BreakLengthChanged;
    return std::nullopt;
}

/// Takes out the breaks that were removed and, if the rest no longer fit, those that became longer.
bool ReviseBreaks(tShiftData& shift, const RuleChanges& changes) {
    const tShiftData before = shift;
    const auto removeBreaks = [&](BreakChange change) {
        for (int n = 0; n < kMaxBreaks; ++n) {
            if ((changes[n] & change) && shift.IsBreakSet(n)) shift.RemoveBreak(n);
        }
    };
    removeBreaks(kBreakRemoved);
    // Checked only after the removals, since these may have made enough room for the longer breaks
    // to stay.
    if (shift.CheckBreaks(CheckMode::Silent) != MBR_PROCEED) removeBreaks(kBreakLonger);
    // Comparing with the copy keeps untouched records from being rewritten by the caller.
    return shift != before;
}

/// Revises the type's shifts, or its typical-week rows. Returns whether any of them changed.
template <typename Table, typename Key>
bool RecheckBreaks(Key idKey, CodeId scheduleType, const RuleChanges& changes, TProgressDialog& progress) {
    TOpen<Table> table;
    bool changed = false;
    for (auto& record : table.All(idKey)) {
        if (record.scheduleType == scheduleType && ReviseBreaks(record, changes)) {
            RequireWritten(table.Rewrite(record));
            changed = true;
        }
        // Advances for records of other types too, because the steps were counted over the whole
        // table.
        progress.Advance();
    }
    return changed;
}

/// Carries a change of limits, which the store already has, into the stored data, and notes what it touched.
void FollowLimits(tLimitsNote& note) {
    const CodeId type = note.limits.limitsCode;
    const bool hasHours = HasHours(type);
    const bool hasPeople = HasPeople(type);
    const bool payChanged = note.breakBits & kBreakPayChanged;
    // Pay and overtime are what the totals depend on; a paid break that only moves leaves them as
    // they are.
    const bool totalsChanged =
        payChanged || (CompareLimitValues(note.previous, note.limits) & kOvertimeLimits);
    const bool breaksMayMisfit = note.breakBits & (kBreakRemoved | kBreakLonger);
    const bool breaksLookDifferent = note.breakBits & (kBreakLengthChanged | kBreakRemoved | kBreakAdded);

    const bool revisesShifts = hasHours && breaksMayMisfit;
    const bool revisesRows = hasPeople && breaksMayMisfit;
    const bool recomputes = hasHours && totalsChanged;
    const int shiftCount = CountTableRecords(DB_SHIFT);
    TProgressDialog progress;
    // With 200 shifts and 30 typical-week rows, removing an unpaid break from a type that has both
    // hours and people makes 200 + 200 + 30 = 430 steps.
    const int steps = (revisesShifts ? shiftCount : 0) + (recomputes ? shiftCount : 0) +
                      (revisesRows ? CountTableRecords(DB_PERSHRS) : 0);
    progress.StartCounting(Msg::UpdatingShiftsTitle, steps);

    const RuleChanges changes = DiffBreakRules(note.previous, note.limits);
    // Breaks come before totals, so that the hours are rebuilt from shifts that have already been
    // revised.
    if (revisesShifts) note.shiftsChanged = RecheckBreaks<TDShift>(ShiftKey::Id, type, changes, progress);
    if (revisesRows) RecheckBreaks<TDPersHrs>(PersHrsKey::Id, type, changes, progress);
    // A change of pay alters what the shifts themselves yield, so the hours are rebuilt from them.
    // If only overtime limits changed, recalculating the people's totals is enough.
    if (recomputes && payChanged) TDHours().RebuildFromShifts(&progress);
    if (recomputes && !payChanged) TDHours().RecalcAllPeopleTotals(&progress);
    // Also set when breaks merely look different, as with a longer paid break, although no total
    // was recomputed then.
    note.hoursRecomputed = hasHours && (totalsChanged || breaksLookDifferent);
    note.persHrsChanged = hasPeople && (totalsChanged || breaksLookDifferent);
}

/// Returns whether there were any.
bool RemoveTypeShifts(CodeId scheduleType) {
    if (!HasHours(scheduleType)) return false;
    TOpen<TMShift> table;
    TProgressDialog progress;
    progress.StartCounting(Msg::UpdatingShiftsTitle, table.RecordCount());
    bool removed = false;
    for (const tShiftData& shift : table.All(ShiftKey::Id)) {
        if (shift.scheduleType == scheduleType) {
            RequireWritten(table.Delete(shift));
            removed = true;
        }
        progress.Advance();
    }
    return removed;
}

/// The shifts are measured by the store's limits, so these cannot wait for the note.
void PutIntoStore(const tLimitsData& limits) {
    // Registered before the store is touched, so that a rollback brings back the limits as they
    // were.
    RestoreOnRollback(Store().limits);
    Store().limits.Remove(limits.limitsCode);
    Store().limits.Add(limits);
}

}  // namespace

TLimitsEditCmd::TLimitsEditCmd(TEditMenu* owner, CodeId scheduleType) : TLabelEditCmd(owner) {
    AddKind(EDK_LIMITS);
    SetType(LBL_LIMCODE);
    // The selection is silent, so the limits are loaded here instead of through `Notify`.
    SelectCode(scheduleType, SelectMode::Silent);
    LoadLimits(scheduleType);
}

void TLimitsEditCmd::LoadLimits(CodeId scheduleType) {
    stored_ = Store().LimitsOf(scheduleType);
    // Whatever code the store's answer carries, the copy belongs to the type that was asked for.
    stored_.limitsCode = scheduleType;
    edited_ = stored_;
}

unsigned TLimitsEditCmd::CompareBreaks() const {
    unsigned bits = 0;
    // Merges the rules and so loses which one changed: a longer rule 0 (0x81) and a removed rule 2
    // (0x20) give 0xA1. `FollowLimits` compares again to get the bits rule by rule.
    for (const unsigned change : DiffBreakRules(stored_, edited_)) bits |= change;
    return bits;
}

bool TLimitsEditCmd::ConfirmChange() const {
    const bool hasHours = HasHours(stored_.limitsCode);
    if (!hasHours && !HasPeople(stored_.limitsCode)) return true;
    if (const auto question = QuestionAbout(CompareLimits(), CompareBreaks())) {
        return AskProceedCancelStop(Msg::ChangeLimitsTitle, MessageText(*question)) == MBR_PROCEED;
    }
    // Existing shifts only ever lose breaks here, so the user is told that new ones are not
    // placed. This is a message, not a question, and the change goes on.
    if (hasHours && (CompareBreaks() & (kBreakAdded | kBreakMinShiftLower))) {
        ShowMessage(Msg::BreaksNotPlacedTitle, Msg::BreaksNotPlaced);
    }
    return true;
}

bool TLimitsEditCmd::ConfirmDelete() const {
    const std::string name = Store().CodeName(LBL_LIMCODE, stored_.limitsCode);
    // People rule out the deletion, whereas shifts only need the user's consent, so people are
    // checked first.
    if (HasPeople(stored_.limitsCode)) {
        ShowMessageText(Msg::CodeInUseTitle, MessageText(Msg::TypeUsedByPeople, name));
        return false;
    }
    return !HasHours(stored_.limitsCode) ||
           AskProceedCancelStop(Msg::DeleteShiftsTitle, MessageText(Msg::TypeHasShifts, name)) == MBR_PROCEED;
}

EditResult TLimitsEditCmd::DoCopy() {
    copied_ = stored_;
    return EditResult::Done;
}

EditResult TLimitsEditCmd::DoPaste() {
    if (!copied_) return EditResult::NothingDone;
    edited_ = *copied_;
    return StoreEditedLimits();
}

EditResult TLimitsEditCmd::DoChange() {
    return IsTyped() ? TLabelEditCmd::DoChange() : StoreEditedLimits();
}

EditResult TLimitsEditCmd::StoreEditedLimits() {
    // Runs on every way out, after the batch has ended: a refused or failed change shows the
    // stored limits again, and after a success both are equal anyway.
    const ScopeExit showStored([this] { edited_ = stored_; });
    // Pasted limits bring the code and counter of the type they were copied from, but the record
    // to rewrite is that of the type shown.
    edited_.limitsCode = stored_.limitsCode;
    edited_.changeCounter = stored_.changeCounter;
    if (CompareLimits() == 0 && CompareBreaks() == 0) return EditResult::Done;
    if (!ConfirmChange()) return EditResult::NothingDone;
    return RunBatch([&] {
        TOpen<TDLimits> table;
        RequireWritten(table.Rewrite(edited_));
        // The old limits and the break bits must be taken before `stored_` is overwritten below;
        // after that both sets are equal and the comparison would give 0.
        tLimitsNote note{table.record, stored_};
        note.breakBits = static_cast<std::uint16_t>(CompareBreaks());
        RestoreOnRollback(stored_);
        edited_ = stored_ = table.record;
        PutIntoStore(stored_);
        FollowLimits(note);
        Announce(NOTE_LIMITS_CHANGED, note);
        return true;
    });
}

EditResult TLimitsEditCmd::DoDelete() {
    const CodeId type = stored_.limitsCode;
    if (CurrentCode() != type || !CheckCodeInUse(type) || !ConfirmDelete()) return EditResult::NothingDone;
    return RunBatch([&] {
        tLimitsNote note{stored_, {}};
        // The shifts go while the type still exists, and one result sets both flags, as removing
        // shifts also changes the weekly hours.
        note.shiftsChanged = note.hoursRecomputed = RemoveTypeShifts(type);
        if (DeleteCode(type) != EditResult::Done) return false;
        RequireWritten(TOpen<TDLimits>().Delete(stored_));
        Announce(NOTE_LIMITS_REMOVED, note);
        return true;
    });
}

EditResult TLimitsEditCmd::DoAdd() {
    return RunBatch([&] {
        TDLimits table;
        if (!table.CheckSpace(1) || TLabelEditCmd::DoAdd() != EditResult::Done) return false;
        RequireWritten(table.AddDefault(Edited().code));
        PutIntoStore(table.record);
        Announce(NOTE_LIMITS_ADDED, tLimitsNote{table.record, {}});
        return true;
    });
}

void TLimitsEditCmd::UpdateMenus() {
    TLabelEditCmd::UpdateMenus();
    EnableMenuItem(CMD_COPY, HasSelection());
}

void TLimitsEditCmd::Notify(const ChangeNote& note) {
    TLabelEditCmd::Notify(note);
    if (note.Code() == NOTE_RELOAD_ALL) return LoadLimits(CurrentCode());
    if (note.Code() != NOTE_CODE_SELECTED) return;
    const auto& [kind, label] = note.As<tCodeNote>();
    // Selecting the same type again keeps unsaved edits, while a full reload above replaces them.
    if (kind == LBL_LIMCODE && label.code != stored_.limitsCode) LoadLimits(label.code);
}

}  // namespace hv
