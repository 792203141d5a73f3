/*
 * Leads the user to pick one person, choose days and then find or list the shifts. Step checks
 * these in that order and stops at the first that is unsettled, so a change of person or days at
 * any time brings the right advice. While the Choose People dialog is open, ChooserEvent gives
 * hints instead, and OK or Cancel returns control to Step. shiftCount_ and person_ carry the last
 * advice over to the closing text in FindDone.
 */
#include "coach/lessons/find_sched_one_person.h"

#include <algorithm>
#include <cstdint>

#include "coach/lessons/coach_find_sched_cmd.h"
#include "coach/lessons/people_advice.h"
#include "core/db/store.h"
#include "people/lists/new_list.h"
#include "texts/coach.h"
#include "texts/coach_person.h"

namespace hv {
namespace {

enum State : std::uint8_t {
    kOpenFS,
    kNoPersonYet,
    kChooserOpen,
    kSelRange,
    kClickFindOrList,
    kDone,
    kWarning
};
// The values are the page's hot region numbers, so the order must agree with the page.
enum Region : std::uint8_t { kOpenStep, kPersonStep, kDaysStep, kFindStep };

constexpr MisfitTexts kPersonMisfit{Msg::PersonLacksTitle, Msg::PersonNotInGroup, Msg::PersonLacksBoth};
constexpr MisfitTexts kListMisfit{Msg::OnlyMemberLacksTitle, Msg::OnlyMemberNotInGroup,
                                  Msg::OnlyMemberLacksBoth};

}  // namespace

TCoachFindSchedOnePerson::TCoachFindSchedOnePerson()
    : TCoachFS(Msg::PersonLessonTitle, Msg::PersonLessonPage) {
    using Self = TCoachFindSchedOnePerson;
    const std::vector<int> inWindow{kNoPersonYet, kSelRange, kClickFindOrList, kWarning};
    // kChooserOpen has no row for kWindowsChanged, so the dialog's own opening does not send the
    // lesson back to Step; the state is left on OK or Cancel. kWarning has none for
    // NOTE_SHIFTS_CHANGED, so the change that a cut or deletion makes leaves the warning standing.
    SetStateTable({
        {{kOpenFS, kNoPersonYet, kSelRange, kClickFindOrList, kWarning},
         {kWindowsChanged},
         Call(&Self::Step)},
        {inWindow, {NOTE_DAY_RANGES_CHANGED, NOTE_FIND_CRITERIA_SET, CMD_UNDO}, WaitForIdleThenStep()},
        {inWindow, {NOTE_COACH_CHOOSE_OPEN}, Call(&Self::ChooserOpened)},
        {{kChooserOpen},
         {NOTE_PEOPLE_TICKED, NOTE_COACH_CHECK_ALL, NOTE_COACH_UNCHECK_ALL, NOTE_COACH_CHOOSE_PICKED,
          WM_KEYDOWN, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_MOUSEWHEEL},
         Call(&Self::ChooserEvent)},
        {{kChooserOpen}, {NOTE_COACH_CHOOSE_OK, NOTE_COACH_CHOOSE_CANCEL}, WaitForIdleThenStep()},
        {{kSelRange, kClickFindOrList}, {NOTE_SHIFTS_CHANGED}, WaitForIdleThenStep()},
        {{kClickFindOrList}, {NOTE_COACH_FIND_DONE, NOTE_COACH_FIND_SHOWN}, Call(&Self::FindDone)},
        {{kClickFindOrList},
         {CMD_CUT, CMD_DELETE},
         Warn(Msg::PersonLessonCut, Msg::PersonLessonDelete, kWarning)},
    });
}

int TCoachFindSchedOnePerson::Step(const tCoachEvent& event) {
    const TFindSchedCmd* search = ActiveSearch();
    if (!search) {
        ShowText(kOpenStep, CoachTextForActiveWindow(FindSchedIsOpen() ? Msg::PersonLessonReturn
                                                                       : Msg::PersonLessonOpen));
        return kOpenFS;
    }

    const TSchedFilter& filter = search->Filter();
    // exchange stores the new person and returns the old one, so the test is true when the person
    // changed. A person first seen on coming from kOpenFS was already in the window and is not
    // counted as the user's choice; a change in any other state is.
    if (std::exchange(person_, filter.person) != filter.person) personChosen_ = event.state != kOpenFS;
    // Cleared on every pass, so that FindDone cannot report a count from earlier days or another
    // person.
    shiftCount_ = 0;
    if (!ResolveSinglePerson(person_)) return AskForPerson();
    // Comes after the check of the person, so days chosen before there is a single person do not
    // count as chosen.
    if (event.Is(NOTE_DAY_RANGES_CHANGED)) rangeNoted_ = true;
    // Asked silently, because the lesson explains the empty result in its own window.
    return filter.HasPeople(Report::Silent) ? AdviseOnDays(*search) : ExplainNobody(filter);
}

int TCoachFindSchedOnePerson::AskForPerson() {
    const bool listed = AnyListIsOnePerson();
    ShowText(kPersonStep, personChosen_ ? (listed ? Msg::NotOnePersonListed : Msg::NotOnePerson)
                                        : (listed ? Msg::ChooseOnePersonListed : Msg::ChooseOnePerson));
    return kNoPersonYet;
}

int TCoachFindSchedOnePerson::ExplainNobody(const TFilter& filter) {
    // The flag picks the region and the state together. Once days are chosen the state is
    // kClickFindOrList, so the user can still press Find and finish the lesson.
    ShowText(rangeNoted_ ? kFindStep : kPersonStep, DescribeMisfit(filter, kPersonMisfit, kListMisfit));
    return rangeNoted_ ? kClickFindOrList : kNoPersonYet;
}

int TCoachFindSchedOnePerson::AdviseOnDays(const TFindSchedCmd& search) {
    if (!rangeNoted_ || search.DayRanges().IsEmpty()) {
        ShowText(kDaysStep, Msg::PersonLessonSelect);
        return kSelRange;
    }
    shiftCount_ = search.SelectionTotals().shifts;
    // With nothing to find in the chosen days, advice on where to look replaces the advice to
    // click Find.
    if (shiftCount_ == 0) return SuggestDates(search);
    ShowText(kFindStep, MessageText(Msg::PersonLessonFind, PersonOrListName(person_), shiftCount_));
    return kClickFindOrList;
}

int TCoachFindSchedOnePerson::SuggestDates(const TFindSchedCmd& search) {
    const std::string name = PersonOrListName(person_);
    const int first = search.DayRanges().FirstDay();
    const int last = search.DayRanges().LastDay();
    const auto suggestion = TCoachFindSchedCmd(search.Filter()).Suggest(first);
    if (!suggestion) {
        // With fewer than two people on file, another text is used.
        const bool alone = Store().names.Count() < 2;
        ShowText(kFindStep, MessageText(alone ? Msg::OnlyPersonNeverWorks : Msg::PersonNeverWorks, name));
        // No date would help here, so the lesson lets the user go on to Find and finish with no
        // shifts.
        return kClickFindOrList;
    }

    // The year is named when the range crosses into another: 28 December to 3 January shows it, 3
    // to 9 January does not. The suggested day has the longer format in either case, as it may lie
    // in a different year.
    const bool oneYear = TDateTime(first, 0).Year() == TDateTime(last, 0).Year();
    const DateTimeFormat format = oneYear ? DTF_LONG_DATE_NO_YEAR : DTF_LONG_DATE;
    const std::string none =
        MessageText(Msg::PersonHasNoShifts, DayText(first, format), DayText(last, format), name);
    // The opening is added to the message number, so the three texts must be consecutive and in
    // the order of Opening: kAsChosen takes the first, kAnyType the second.
    ShowText(kDaysStep, MessageText(Msg::PersonNearestDay + suggestion->opening, none,
                                    DayText(suggestion->day, DTF_LONG_DATE)));
    return kSelRange;
}

int TCoachFindSchedOnePerson::FindDone(const tCoachEvent& event) {
    const MessageId result =
        event.Is(NOTE_COACH_FIND_DONE) ? Msg::PersonLessonFound : Msg::PersonLessonListed;
    ShowText(kFinished,
             MessageText(Msg::PersonLessonDone, MessageText(result), shiftCount_, PersonOrListName(person_)));
    return kDone;
}

int TCoachFindSchedOnePerson::ChooserOpened(const tCoachEvent& /*event*/) {
    // Starts from nobody ticked and no input seen, so nothing is carried over from an earlier
    // opening of the dialog.
    ShowChooserHint(0, kNoInput);
    return kChooserOpen;
}

int TCoachFindSchedOnePerson::ChooserEvent(const tCoachEvent& event) {
    const TNewList* dialog = ActivePeopleDialog("Choose People");
    if (!dialog) return kChooserOpen;

    Input input = input_;
    // Only window system events tell keyboard from mouse; the dialog's notes leave the last known
    // input as it was.
    if (event.trigger.category == CAT_KIT) input = event.Is(WM_KEYDOWN) ? kKeyboard : kMouse;
    const int count = dialog->CheckedPeople().Count();
    // The hint is shown again only on a change, so a further key or click does not overwrite one
    // of the special texts below.
    if (count != checkedCount_ || input != input_) ShowChooserHint(count, input);

    // These come after the general hint because they must replace it: ticking everyone changes the
    // count as well, and the later text wins.
    if (event.Is(NOTE_COACH_CHECK_ALL)) ShowText(kPersonStep, Msg::CoachCheckAll);
    if (event.Is(NOTE_COACH_UNCHECK_ALL)) ShowText(kPersonStep, Msg::CoachUncheckAll);
    if (event.Is(NOTE_COACH_CHOOSE_PICKED)) ShowText(kPersonStep, Msg::ChooserPicked);
    return kChooserOpen;
}

void TCoachFindSchedOnePerson::ShowChooserHint(int checkedCount, Input input) {
    checkedCount_ = checkedCount;
    input_ = input;
    // The texts form three groups, for none, one, and two or more people ticked, with one text per
    // kind of input in each. Five ticked people count as 2, so with the keyboard the offset is 2 *
    // kInputKinds + kKeyboard. The messages must be consecutive from ChooserNobody on.
    ShowText(kPersonStep, Msg::ChooserNobody + (std::min(checkedCount, 2) * kInputKinds + input));
}

}  // namespace hv
