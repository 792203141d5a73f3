/*
 * Guides the user through two windows: in Add Shift they make a list of people, and in Find
 * Schedule they copy a pattern of that list's days and paste it over others. list_ links the
 * halves: while it is unset, Step asks for Add Shift, and once it is set, for Find Schedule
 * filtered by it. Step decides from the present windows and the noted flags, so the user may go
 * back or switch windows at will. A paste is followed by the table until its result is reported.
 */
#include "coach/lessons/create_rptg_scheds.h"

#include <cstdint>

#include "commands/people_list_operations.h"
#include "scheduling/add_shift/add_shift.h"
#include "shell/document_windows.h"
#include "shell/hv_frame.h"
#include "texts/coach_repeat.h"
#include "ui/view_manager.h"

namespace hv {
namespace {

enum State : std::uint8_t {
    kOpenAddShift,
    kInAddShift,
    kOpenFS,
    kFilterByList,
    kSelCopy,
    kSelPaste,
    kPasting,
    kPasteMismatch,
    kDone,
    kWarning,
    kListDeleted,
};
// The values are the page's hot region numbers, so the order must agree with the page.
enum Region : std::uint8_t { kPeopleStep, kListStep, kOpenStep, kCopyStep, kTargetStep, kPasteStep };

}  // namespace

TCoachCreateRptgScheds::TCoachCreateRptgScheds() : TCoachFS(Msg::RepeatLessonTitle, Msg::RepeatLessonPage) {
    using Self = TCoachCreateRptgScheds;
    // These states are entered only once list_ is set, which is why their rows also watch for the
    // list's removal.
    const std::vector<int> withList{kOpenFS, kFilterByList, kSelCopy, kSelPaste, kWarning};
    // kListDeleted is left on a key press or mouse activation, so the notice stays until the user
    // does something. While a mismatch warning is up the state is kPasteMismatch, which keeps the
    // idle row of kPasting from running Step behind it. When the warning is done, the user is back
    // at choosing days.
    SetStateTable({
        {{kOpenAddShift, kInAddShift}, {kWindowsChanged}, Call(&Self::Step)},
        {{kInAddShift, kOpenFS},
         {NOTE_PERSHRS_SCHED_SELECTED, NOTE_PERSHRS_SCHED_DESELECTED, NOTE_SHIFTS_SELECTED_ADD,
          NOTE_SHIFTS_DESELECTED_ADD, NOTE_COACH_VIEW_CHANGED, NOTE_ONLY_SELECTED_SHOWN,
          NOTE_ONLY_SELECTED_REFUSED},
         Call(&Self::Step)},
        {withList, {kWindowsChanged}, Call(&Self::Step)},
        {withList, {NOTE_LIST_REMOVED, NOTE_FIND_CRITERIA_SET}, WaitForIdleThenStep()},
        {{kListDeleted}, {WM_KEYDOWN, WM_MOUSEACTIVATE}, WaitForIdleThenStep()},
        {{kSelCopy, kSelPaste, kWarning},
         {NOTE_DAY_RANGES_CHANGED, CMD_COPY, CMD_UNDO},
         WaitForIdleThenStep()},
        {{kSelCopy, kSelPaste},
         {CMD_CUT, CMD_DELETE},
         Warn(Msg::RepeatLessonCut, Msg::RepeatLessonDelete, kWarning)},
        {{kSelPaste}, {CMD_PASTE}, GoTo(kPasting)},
        {{kPasting}, {NOTE_COACH_REPEAT_WARN}, GoTo(kPasteMismatch)},
        {{kPasteMismatch}, {NOTE_COACH_REPEAT_WARN_DONE}, GoTo(kSelPaste)},
        {{kPasting}, {NOTE_SHIFTS_CHANGED}, Call(&Self::CountPasted)},
        {{kPasting}, {NOTE_EDIT_DONE}, Call(&Self::PasteDone)},
        {{kPasting}, {EV_IDLE}, Call(&Self::Step)},
    });
}

int TCoachCreateRptgScheds::Step(const tCoachEvent& event) {
    // This check comes first because everything below relies on list_. Forgetting the list here
    // makes a later Step ask for Add Shift again.
    if (list_ != kNoList && !IsTemporaryPeopleList(list_)) {
        list_ = kNoList;
        ShowText(kPeopleStep, Msg::RepeatListDeleted);
        return kListDeleted;
    }
    if (const auto* addShift = dynamic_cast<const TAddShift*>(ActiveWindow())) {
        if (const auto state = AdviseInAddShift(*addShift, event)) return *state;
    }
    if (list_ == kNoList) return AskForAddShift();
    if (const TFindSchedCmd* search = ActiveSearch()) return AdviseInFindSched(*search, event);

    ShowText(kOpenStep,
             CoachTextForActiveWindow(FindSchedIsOpen() ? Msg::RepeatReturnToFind : Msg::RepeatOpenFind));
    return kOpenFS;
}

std::optional<int> TCoachCreateRptgScheds::AdviseInAddShift(const TAddShift& window,
                                                            const tCoachEvent& event) {
    // The list is taken before the comparison below, so this same event already counts as success:
    // list_ equals the window's filter, the result is nullopt, and Step moves on to advise opening
    // Find Schedule.
    if (event.Is(NOTE_ONLY_SELECTED_SHOWN)) list_ = window.Filter().person;
    if (event.Is(NOTE_ONLY_SELECTED_REFUSED)) {
        ShowText(kListStep, Msg::RepeatListRefused);
    } else if (list_ != kNoList && list_ == window.Filter().person) {
        return std::nullopt;
    } else if (window.HasSelection()) {
        ShowText(kListStep, Msg::RepeatMakeList);
    } else {
        ShowText(kPeopleStep, Msg::RepeatSelectPeople);
    }
    return kInAddShift;
}

int TCoachCreateRptgScheds::AskForAddShift() {
    MessageId hint = FindDocumentWindow(WK_SCHPEO) ? Msg::RepeatReturnToAddShift : Msg::RepeatOpenAddShift;
    // A disabled pull-down outranks both hints above.
    if (!Frame().Menu().PullDown(MENU_SCHEDULER).enabled) hint = Msg::RepeatOpenScheduler;
    ShowText(kPeopleStep, CoachTextForActiveWindow(hint));
    return kOpenAddShift;
}

int TCoachCreateRptgScheds::AdviseInFindSched(const TFindSchedCmd& search, const tCoachEvent& event) {
    if (search.Filter().person != list_) {
        ShowText(kOpenStep, Msg::RepeatChooseList);
        return kFilterByList;
    }
    // One note serves two purposes. Until a copy stands, a change of days marks the choice of the
    // pattern; afterwards it marks the choice of the target.
    if (event.Is(NOTE_DAY_RANGES_CHANGED)) (copy_.DataUnchanged() ? pasteDaysNoted_ : copyDaysNoted_) = true;
    // A copy made before the user chose any days is not taken as the pattern. After a real copy
    // the selection is still the copied days, so the target has to be chosen anew.
    if (event.Is(CMD_COPY) && copyDaysNoted_) {
        copy_.NoteCopy(search);
        pasteDaysNoted_ = false;
    }
    if (!copy_.DataUnchanged()) {
        AdviseCopy(search);
        return kSelCopy;
    }
    AdvisePaste(search.DayRanges());
    return kSelPaste;
}

void TCoachCreateRptgScheds::AdviseCopy(const TFindSchedCmd& search) {
    if (!copyDaysNoted_ || !search.HasSelection()) return ShowText(kCopyStep, Msg::RepeatSelectPattern);
    ShowText(kCopyStep,
             MessageText(Msg::RepeatCopy, search.DayRanges().DayCount(), search.SelectionTotals().shifts));
}

void TCoachCreateRptgScheds::AdvisePaste(const TDayRangeList& days) {
    const int pattern = copy_.Days().DayCount();
    const int chosen = days.DayCount();
    // One selected day is only the start of the paste, which then fills the pattern's length: a
    // pattern of 7 days gives 7 for one chosen day, and 28 for 28 chosen days. PasteDone reports
    // this figure, so it is set before any return.
    filledDays_ = chosen == 1 ? pattern : chosen;
    if (days.IsEmpty()) return ShowCopyText(kTargetStep, MessageText(Msg::RepeatNoDays));
    // Must come before the overlap test: just after the copy the selection is the pattern itself,
    // and the user would be told of an overlap they did not cause.
    if (!pasteDaysNoted_) return ShowCopyText(kTargetStep, MessageText(Msg::RepeatSelectTarget));

    const auto show = [this](int step, const std::string& advice) {
        ShowCopyText(step, advice + "\n\n" + MessageText(Msg::RepeatSelectAgain));
    };
    if (days.OverlapsList(copy_.Days())) return show(kTargetStep, MessageText(Msg::RepeatOverlap));
    // A single day is settled before the remainder test, which would call it a misfit for any
    // longer pattern.
    if (chosen == 1) return show(kPasteStep, MessageText(Msg::RepeatOnce, copy_.ShiftCount(), pattern));
    // With a pattern of 7 days, 10 chosen days leave a remainder of 3 and do not fit, while 28
    // give 4 times.
    if (chosen % pattern != 0) return show(kTargetStep, MessageText(Msg::RepeatMisfit, chosen, pattern));
    const int times = chosen / pattern;
    show(kPasteStep, MessageText(Msg::RepeatTimes, times, pattern, copy_.ShiftCount(), times));
}

void TCoachCreateRptgScheds::ShowCopyText(int step, const std::string& advice) {
    ShowText(step,
             MessageText(Msg::RepeatCopied, copy_.Days().DayCount(), copy_.ShiftCount()) + "\n\n" + advice);
}

int TCoachCreateRptgScheds::CountPasted(const tCoachEvent& event) {
    // Needs the live note, so the table must reach this through Call and not through a wait.
    copy_.CountPasted(*event.note);
    return kPasting;
}

int TCoachCreateRptgScheds::PasteDone(const tCoachEvent& event) {
    // The copy and the noted days are kept, so the user can paste again or choose other days.
    if (event.note->As<EditResult>() == EditResult::NothingDone) {
        ShowText(kTargetStep, Msg::RepeatNotPasted);
        return kSelPaste;
    }
    ShowText(kFinished, MessageText(Msg::RepeatLessonDone, copy_.PastedCount(), filledDays_));
    return kDone;
}

}  // namespace hv
