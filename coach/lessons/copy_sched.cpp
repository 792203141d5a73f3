/*
 * Leads the user through choosing days, copying them, choosing other days and pasting. Most events
 * end in Step, which ignores the old state and works out the advice afresh from the active window,
 * the selection and what copy_ remembers. From the Paste command on, the kPasting rows take over:
 * they collect the paste's notes until the edit reports its result or an idle turn hands control
 * back to Step.
 */
#include "coach/lessons/copy_sched.h"

#include <cstdint>

#include "texts/coach_copy.h"

namespace hv {
namespace {

enum State : std::uint8_t { kOpenFS, kSelCopy, kDoCopy, kSelPaste, kDoPaste, kPasting, kDone, kWarning };
// These are the numbers of the page's hot regions, as ShowText takes them, so their order must
// agree with the page.
enum Region : std::uint8_t { kOpenStep, kSelectStep, kCopyStep, kTargetStep, kPasteStep };

}  // namespace

TCoachCopySched::TCoachCopySched() : TCoachFS(Msg::CopyLessonTitle, Msg::CopyLessonPage) {
    const std::vector<int> inWindow{kSelCopy, kDoCopy, kSelPaste, kDoPaste, kWarning};
    // CMD_COPY waits for idle because Step then reads the clipboard, which the command must have
    // filled. kWarning has no row for NOTE_SHIFTS_CHANGED, so the change made by the cut itself
    // does not wipe out the warning. kDone has no row at all, so the last advice stays up.
    SetStateTable({
        {{kOpenFS, kSelCopy, kDoCopy, kSelPaste, kDoPaste, kWarning},
         {kWindowsChanged},
         Call(&TCoachCopySched::Step)},
        {inWindow,
         {NOTE_DAY_RANGES_CHANGED, NOTE_FIND_CRITERIA_SET, CMD_COPY, CMD_UNDO},
         WaitForIdleThenStep()},
        {{kDoCopy}, {CMD_CUT, CMD_DELETE}, Warn(Msg::CopyLessonCut, Msg::CopyLessonDelete, kWarning)},
        {{kSelCopy, kDoCopy, kSelPaste, kDoPaste}, {NOTE_SHIFTS_CHANGED}, WaitForIdleThenStep()},
        {{kDoPaste}, {CMD_PASTE}, GoTo(kPasting)},
        {{kPasting}, {NOTE_SHIFTS_CHANGED}, Call(&TCoachCopySched::CountPasted)},
        {{kPasting}, {NOTE_EDIT_DONE}, Call(&TCoachCopySched::PasteDone)},
        {{kPasting}, {EV_IDLE}, Call(&TCoachCopySched::Step)},
    });
}

int TCoachCopySched::Step(const tCoachEvent& event) {
    const TFindSchedCmd* search = ActiveSearch();
    if (!search) {
        ShowText(kOpenStep,
                 CoachTextForActiveWindow(FindSchedIsOpen() ? Msg::CopyLessonReturn : Msg::CopyLessonOpen));
        return kOpenFS;
    }
    // Copying counts as choosing, so a user who copies the day that was selected at the start is
    // not sent back. The flag is never cleared.
    if (event.Is(NOTE_DAY_RANGES_CHANGED) || event.Is(CMD_COPY)) selectionNoted_ = true;
    if (!selectionNoted_) {
        ShowText(kSelectStep, Msg::CopyLessonSelect);
        return kSelCopy;
    }
    // The copy must be noted before DataUnchanged is asked, or the lesson would go on advising the
    // user to copy.
    if (event.Is(CMD_COPY)) copy_.NoteCopy(*search);
    return copy_.DataUnchanged() ? AdvisePaste(search->DayRanges()) : AdviseCopy(*search);
}

int TCoachCopySched::AdviseCopy(const TFindSchedCmd& search) {
    if (!search.HasSelection()) {
        ShowText(kSelectStep, Msg::CopyLessonNoShifts);
        return kSelCopy;
    }
    const TDayRangeList& days = search.DayRanges();
    ShowText(kCopyStep, MessageText(Msg::CopyLessonCopy, search.SelectionTotals().shifts,
                                    DayText(days.FirstDay()), DayText(days.LastDay())));
    return kDoCopy;
}

int TCoachCopySched::AdvisePaste(const TDayRangeList& days) {
    const tDayRange copied{copy_.Days().FirstDay(), copy_.Days().LastDay()};
    const tDayRange chosen{days.FirstDay(), days.LastDay()};
    // Straight after the copy the copied days are still selected, which is no mistake, so this
    // case comes before the overlap. With days 10 to 16 copied, choosing 10 to 16 asks for a
    // target, 14 to 20 is an overlap, and 17 to 23 leads on to the paste. Just the first and last
    // days are compared.
    if (days.IsEmpty() || chosen == copied) {
        ShowText(kTargetStep, MessageText(Msg::CopyLessonTarget, copy_.ShiftCount(), DayText(copied.first),
                                          DayText(copied.last)));
        return kSelPaste;
    }
    if (RangesOverlap(chosen, copied)) {
        ShowText(kTargetStep,
                 MessageText(Msg::CopyLessonOverlap, DayText(copied.first), DayText(copied.last)));
        return kSelPaste;
    }
    ShowText(kPasteStep, MessageText(Msg::CopyLessonPaste, copy_.ShiftCount(), DayText(chosen.first),
                                     DayText(chosen.last)));
    return kDoPaste;
}

int TCoachCopySched::CountPasted(const tCoachEvent& event) {
    // The note is there because the table reaches this through Call; after a wait it would be
    // null.
    copy_.CountPasted(*event.note);
    return kPasting;
}

int TCoachCopySched::PasteDone(const tCoachEvent& event) {
    // The state goes back to kDoPaste, so another Paste command is followed at once, without a new
    // selection.
    if (event.note->As<EditResult>() == EditResult::NothingDone) {
        ShowText(kTargetStep, Msg::CopyLessonNotPasted);
        return kDoPaste;
    }
    ShowText(kFinished, MessageText(Msg::CopyLessonDone, copy_.PastedCount()));
    return kDone;
}

}  // namespace hv
