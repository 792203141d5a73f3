#include "coach/lessons/how_make_people_list.h"

#include <cstdint>

#include "coach/lessons/people_advice.h"
#include "people/lists/new_list.h"
#include "texts/coach.h"
#include "texts/coach_list.h"
#include "ui/view_manager.h"

namespace hv {
namespace {

enum State : std::uint8_t { kOpenNL, kWatchEvents, kDone };
enum Region : std::uint8_t { kOpenStep, kFillStep };

const TNewList* Dialog() {
    return ActivePeopleDialog("New List");
}

bool IsDefaultName(const std::string& name) {
    return name.starts_with(MessageText(Msg::DefaultListNameStart));
}

/// What there is to say about the control that has the focus.
std::optional<MessageId> HintForFocus(const TNewList& dialog, bool byTab) {
    const kit::Object* focus = WindowManager().FocusObject();
    if (focus == &dialog.Strip().SearchField()) return Msg::ListLessonSearch;
    if (byTab && focus == &dialog.Table().Cells()) return Msg::ListLessonGridKeys;

    const auto* button = dynamic_cast<const TButton*>(focus);
    const auto* menu = dynamic_cast<const TComboBox*>(focus);
    switch (button ? button->Command() : menu ? menu->Command() : 0) {
        case TPeopleDialog::kCheckAll: return Msg::CoachCheckAll;
        case TPeopleDialog::kUncheckAll: return Msg::CoachUncheckAll;
        case TFilter::kGroupControl: return Msg::ListLessonGroup;
        case TFilter::kScheduleTypeControl: return Msg::ListLessonType;
        case TFilter::kTitleControl: return Msg::ListLessonJobTitle;
        default: return std::nullopt;
    }
}

}  // namespace

TCoachHowMakePeopleList::TCoachHowMakePeopleList() : TCoach(Msg::ListLessonTitle, Msg::ListLessonPage) {
    using Self = TCoachHowMakePeopleList;
    SetStateTable({
        {{kOpenNL}, {kWindowsChanged, NOTE_COACH_NEWLIST_OPEN}, Call(&Self::Step)},
        {{kWatchEvents},
         {NOTE_PEOPLE_TICKED, NOTE_COACH_CHECK_ALL, NOTE_COACH_UNCHECK_ALL, NOTE_COACH_LIST_NAME,
          NOTE_COACH_LIST_REFUSED, KEV_MAKE_CURRENT, WM_KEYUP},
         Call(&Self::DialogEvent)},
        {{kWatchEvents}, {NOTE_COACH_NEWLIST_CANCEL}, WaitForIdleThenStep()},
        {{kWatchEvents}, {NOTE_COACH_NEWLIST_OK}, Call(&Self::ListMade)},
    });
}

int TCoachHowMakePeopleList::Step(const tCoachEvent& event) {
    if (event.Is(NOTE_COACH_NEWLIST_CANCEL)) cancelled_ = true;
    if (!Dialog()) {
        ShowText(kOpenStep,
                 CoachTextForActiveWindow(cancelled_ ? Msg::ListLessonCancelled : Msg::ListLessonOpen));
        return kOpenNL;
    }
    progress_ = {};
    ShowHint(Stage::Other, Msg::ListLessonCheck);
    return kWatchEvents;
}

int TCoachHowMakePeopleList::ListMade(const tCoachEvent& /*event*/) {
    const std::string name = progress_.name.value_or("");
    ShowText(kFinished, MessageText(Msg::ListLessonDone, name, name));
    return kDone;
}

int TCoachHowMakePeopleList::DialogEvent(const tCoachEvent& event) {
    const TNewList* dialog = Dialog();
    const bool byTab = event.Is(WM_KEYUP) && (event.key == Key::Tab || event.key == Key::BackTab);
    if (event.Is(NOTE_COACH_LIST_NAME)) {
        NameChanged(event.note->As<std::string>());
    } else if (event.Is(NOTE_COACH_CHECK_ALL)) {
        ShowHint(Stage::CheckAll, Msg::CoachCheckAll);
    } else if (event.Is(NOTE_COACH_UNCHECK_ALL)) {
        ShowHint(Stage::Other, Msg::CoachUncheckAll);
    } else if (event.Is(NOTE_COACH_LIST_REFUSED)) {
        ShowHint(Stage::Other, Msg::ListLessonRefused);
    } else if (dialog && event.Is(NOTE_PEOPLE_TICKED)) {
        ChecksChanged(dialog->CheckedPeople().Count());
    } else if (dialog && event.Is(KEV_MAKE_CURRENT)) {
        progress_.stage = Stage::Other;
        if (const auto hint = HintForFocus(*dialog, false)) ShowText(kFillStep, *hint);
    } else if (dialog && byTab && progress_.stage == Stage::Other) {
        // The Tab that leaves the name field must not wipe out the remark on the name.
        if (const auto hint = HintForFocus(*dialog, true)) ShowText(kFillStep, *hint);
    }
    return kWatchEvents;
}

void TCoachHowMakePeopleList::ChecksChanged(int count) {
    const int before = std::exchange(progress_.checkedCount, count);
    if (count == before) return;
    progress_.stage = Stage::Checking;
    if (count == 1 || count > before)
        ShowHint(Stage::Checking, count == 1 ? Msg::ListLessonOnePerson : Msg::ListLessonCheck);
}

void TCoachHowMakePeopleList::NameChanged(const std::string& name) {
    const std::optional<std::string> before = std::exchange(progress_.name, name);
    if (before == name) return;

    if (IsDefaultName(name)) {
        if (progress_.stage == Stage::CheckAll)
            ShowHint(Stage::DefaultNameAfterCheckAll, Msg::ListNamedForAll);
        if (progress_.stage != Stage::DefaultNameAfterCheckAll)
            ShowHint(Stage::NameRemark, Msg::ListNumbered);
    } else if (name.empty()) {
        ShowHint(Stage::NameRemark, progress_.checkedCount > 0 ? Msg::ListNameErased : Msg::ListLessonCheck);
    } else if (IsReservedListName(name)) {
        ShowHint(Stage::NameRemark, Msg::ListNameIsReserved);
    } else if (before) {
        RemarkOnGoodName(*before);
    }
}

/// The name may have been typed, or have followed from the checks.
void TCoachHowMakePeopleList::RemarkOnGoodName(const std::string& before) {
    const bool checking = progress_.stage == Stage::Checking;
    if (checking && (IsDefaultName(before) || before.empty())) {
        ShowHint(Stage::Checking,
                 progress_.checkedCount == 1 ? Msg::ListLessonOnePerson : Msg::ListLessonCheck);
    } else if (IsDefaultName(before)) {
        ShowHint(Stage::NameRemark, Msg::ListNameBetter);
    } else if (before.empty()) {
        ShowHint(Stage::NameRemark, Msg::ListNameGiven);
    } else if (IsReservedListName(before)) {
        ShowHint(Stage::NameRemark, Msg::ListNameAllowed);
    }
}

void TCoachHowMakePeopleList::ShowHint(Stage stage, MessageId hint) {
    progress_.stage = stage;
    ShowText(kFillStep, hint);
}

}  // namespace hv
