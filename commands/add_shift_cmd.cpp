/*
 * Turns the typical-week rows into shifts on the shown day and hands them to the base class to
 * apply. One failing row drops the whole batch, so nothing is applied by halves. Change notes keep
 * the list of actual shifts, and the selection among them, in step with edits.
 */
#include "commands/add_shift_cmd.h"

#include <algorithm>

namespace hv {

TAddShiftCmd::TAddShiftCmd() {
    AddKind(EDK_ADDSHIFT);
    selectCode_ = NOTE_SHIFTS_SELECTED_ADD;
    deselectCode_ = NOTE_SHIFTS_DESELECTED_ADD;
    defaultChecks_ = kAllShiftChecks & ~kCheckAvailability;
    SetCheckFlags(defaultChecks_);
}

bool TAddShiftCmd::BuildShifts() {
    if (!RequireSchedule()) return false;
    const auto stopAll = OfferStopAll(rows_.Count() > 1);
    const int day = MidTime().Day();
    return std::ranges::all_of(rows_, [&](const tPersHrsData& row) { return AddTypicalShift(row, day); });
}

EditResult TAddShiftCmd::DoAdd() {
    changes_.Clear();
    if (!BuildShifts()) {
        changes_.Clear();
        return EditResult::NothingDone;
    }
    // The breaks that the typical week leaves open are for the placement to fill.
    const tShiftData withoutBreaks;
    // The placement keeps a marked break as given; the whole-shift mark lets it set the unmarked
    // ones.
    for (TShiftElement& shift : changes_) shift.parts = kWholeShift | DifferingBreaks(shift, withoutBreaks);
    return Apply();
}

void TAddShiftCmd::UpdateMenus() {
    TShiftEditTextCmd::UpdateMenus();
    DisableMenuItems({CMD_CUT, CMD_COPY, CMD_DELETE, CMD_PASTE});
}

void TAddShiftCmd::UpdateUndoItem() {
    TShiftEditTextCmd::UpdateUndoItem();
    const bool typing = Owner() && Owner()->HoldsUntakenTyping();
    if (!typing && CanUndo() && (LastEditCmdCode() == CMD_ADD || LastEditCmdCode() == CMD_PASTE))
        ShowUndoItem("Schedule");
}

void TAddShiftCmd::Notify(const ChangeNote& note) {
    if (note.Code() != NOTE_SHIFTS_CHANGED) return;
    // Three days around the shown one: for day 10, from the start of day 9 to the start of day 12.
    const TDateTime from(MidTime().Day() - 1, 0);
    const TDateTime to(MidTime().Day() + 2, 0);
    for (const TShiftElement& shift : note.As<TShiftList>()) {
        // Read before the shift is deselected, so that a changed shift that still belongs here is
        // selected again with the same parts.
        const PartMask selected = selection_.TestShiftParts(shift.id, kAllParts);
        actualShifts_.Remove(shift.id);
        Deselect(shift.id, selected, SelectMode::Announce);
        if (shift.action == ShiftAction::Delete || !Filter().MatchesPerson(shift.personId) ||
            !shift.Overlaps(from, to))
            continue;
        actualShifts_.Insert(shift);
        Select(shift, selected, SelectMode::Announce);
    }
}

}  // namespace hv
