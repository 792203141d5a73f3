/*
 * Steps the times of one shift through four copies: `edited_` goes into `current_` when a typing
 * step runs, `previous_` allows one step back, and `stored_` is what the result is compared with.
 * `LoadShift` has to come first, since it sets all four. `CommitEdit` turns the difference into a
 * change and then makes all copies equal again.
 */
#include "commands/shift_edit_text_cmd.h"

#include "core/db/tables/shift_table.h"

namespace hv {

TShiftEditTextCmd::TShiftEditTextCmd() {
    loadsOverlapping_ = true;
    SetPlacesBreaks(true);
}

void TShiftEditTextCmd::LoadShift(const tShiftData& shift) {
    stored_ = previous_ = current_ = edited_ = shift;
}

// The `hv::` is needed because the inherited method `SpanEnd` hides the type of that name.
bool TShiftEditTextCmd::TypeTime(hv::SpanEnd which, std::string_view text) {
    tShiftData typed = current_;
    if (!(which == hv::SpanEnd::Start ? typed.SetStartText(text) : typed.SetEndText(text))) return false;
    if (typed != current_) typed.SetLocked(kAllBreaks, false);
    TypeStep(typed);
    return true;
}

bool TShiftEditTextCmd::TypeBreak(int n, std::string_view text) {
    tShiftData typed = current_;
    if (!typed.SetBreakText(n, text)) return false;
    TypeStep(typed);
    return true;
}

void TShiftEditTextCmd::TypeStep(const tShiftData& typed) {
    if (typed == current_) return;
    SetEdited(typed);
    Typing(DispatchMode::Now);
}

EditResult TShiftEditTextCmd::DoTyping() {
    previous_ = std::exchange(current_, edited_);
    return EditResult::Done;
}

EditResult TShiftEditTextCmd::UndoTyping() {
    edited_ = current_ = previous_;
    return EditResult::Done;
}

PartMask TShiftEditTextCmd::ChangedParts() const {
    const bool retimed = current_.start != stored_.start || current_.end != stored_.end;
    return DifferingBreaks(current_, stored_) | (retimed ? kWholeShift : 0);
}

EditResult TShiftEditTextCmd::CommitEdit() {
    changes_.Clear();
    TShiftElement& shift = changes_.Insert(current_, ChangedParts());
    // An emptied slot is what lets the automatic placing fill it again for the new times.
    for (int n = 0; n < kMaxBreaks; ++n)
        if (shift.TestParts(kWholeShift) && !shift.TestParts(BreakPartBit(n))) shift.RemoveBreak(n);

    const EditResult result = Change(DispatchMode::Now);
    changes_.Clear();
    if (result == EditResult::Done) {
        // Read back from the table, because the checks and the automatic breaks may have altered
        // the shift.
        stored_ = TOpen<TDShift>().Get({stored_.id}).value_or(stored_);
        if (TShiftElement* selected = selection_.FindShift(stored_.id)) selected->Shift() = stored_;
    }
    previous_ = current_ = edited_ = stored_;
    return result;
}

}  // namespace hv
