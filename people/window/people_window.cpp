/*
 * Shows one person at a time, on one of four cards, out of the list of people in the chosen work
 * group. The state holds group, person and tab, and the list holds the ids that match the group,
 * so it has to be loaded again after the group or the stored names change. ShowCard carries out a
 * change of person or tab, and ShowState then brings the saved state, the bar, the tabs and the
 * menus into line. Editing commands are passed to the card, while change notes make the window
 * follow the store.
 */
#include "people/window/people_window.h"

#include <algorithm>

#include "commands/people_cmd.h"
#include "core/db/note_data.h"
#include "core/db/store.h"
#include "core/services/memory_guard.h"
#include "people/history/attendance_card.h"
#include "people/history/vacation_card.h"
#include "people/notes/notes_card.h"
#include "people/profile/personal_card.h"
#include "people/window/people_ctl.h"
#include "shell/document_windows.h"
#include "shell/hv_menu.h"
#include "texts/people_window.h"
#include "texts/shift_commands.h"
#include "ui/controls/tab_card_control.h"
#include "ui/metrics.h"

namespace hv {
namespace {

constexpr int kFirstCardHelp = 601;
constexpr int kCardMemoryKb = 50;
constexpr int kDeleteMemoryKb = 120;

// This is constexpr because ControlCommand uses its results as case labels. There the tab is found
// again by subtracting the same first value.
constexpr int ControlOf(PeopleTab tab) {
    return TTabCardControl::kFirstValue + static_cast<int>(tab);
}

std::vector<tTabItem> TabItems() {
    return {{"Profile", ControlOf(PeopleTab::Profile)},
            {"Attendance", ControlOf(PeopleTab::Attendance)},
            {"Time Away", ControlOf(PeopleTab::TimeAway)},
            {"Notes & Lists", ControlOf(PeopleTab::NotesAndLists)}};
}

std::unique_ptr<TPeopleCard> MakeCard(PeopleTab tab, const Rect& bounds, TEditMenu& menu) {
    switch (tab) {
        case PeopleTab::Profile: return std::make_unique<TPersonalCard>(bounds, menu);
        case PeopleTab::Attendance: return std::make_unique<TAttendanceCard>(bounds, menu);
        case PeopleTab::TimeAway: return std::make_unique<TVacationCard>(bounds, menu);
        case PeopleTab::NotesAndLists: return std::make_unique<TNotesCard>(bounds, menu);
    }
    InternalError();
}

}  // namespace

TPeopleWindow::TPeopleWindow() : THVWindow(WK_PEOPLE), state_(Config().state.people) {
    FixOuterSize({metrics::kPeopleWindowWidth, metrics::kPeopleWindowHeight});
    const int width = metrics::kPeopleWindowWidth - Border().Decoration().width;
    bar_ = &Add<TPeopleCtl>(width);
    tabs_ = &Add<TTabCardControl>(TabItems(), ControlOf(state_.tab), width, metrics::kTabHeight);
    tabs_->MoveTo(0, TPeopleCtl::kHeight);

    // The saved group may be gone by now, so it is checked before the list is filtered by it.
    if (!GroupExists(state_.group, /*strict=*/false)) state_.group = kNoCode;
    LoadNames();
    ShowCard(PersonAt(IndexOf(state_.person)), state_.tab);
}

// The list of people

void TPeopleWindow::LoadNames() {
    people_.clear();
    for (const tNameData& name : Store().names)
        if (CodeMatches(state_.group, name.group)) people_.push_back(name.personId);
}

int TPeopleWindow::IndexOf(PersonId person) const {
    const auto found = std::ranges::find(people_, person);
    return found == people_.end() ? -1 : static_cast<int>(found - people_.begin());
}

PersonId TPeopleWindow::PersonAt(int index) const {
    // An index outside the list gives the nearest end: with five people, -1 gives the one at 0,
    // and 5 the one at 4. Callers count on this, as IndexOf answers -1 for somebody who is not
    // listed and steps can run past either end.
    return people_.empty() ? kBlankPerson : people_[std::clamp<int>(index, 0, std::ssize(people_) - 1)];
}

void TPeopleWindow::FollowGroup(const tNameData& name) {
    // With a group chosen, the filter moves to the person's own group, so that the list will
    // include them. The caller has to load the list afterwards.
    if (state_.group != kNoCode) state_.group = name.group;
}

CodeId TPeopleWindow::GroupForNewPerson() const {
    // The chosen group comes first, then the group of the person in the state, and last what the
    // store gives for a blank person.
    for (const CodeId group : {state_.group, Store().NameOf(state_.person).group})
        if (GroupExists(group, /*strict=*/true)) return group;
    return Store().GroupOfPerson(kBlankPerson);
}

// The card

void TPeopleWindow::ShowCard(PersonId person, PeopleTab tab) {
    // This has to come before the state changes, since the person shown until now may supply the
    // group.
    const CodeId group = GroupForNewPerson();
    // A new person can be shown on the Profile card only. The tab is settled before the comparison
    // below, so that the right card gets created.
    if (person == kBlankPerson) tab = PeopleTab::Profile;
    const bool isOtherCard = !card_ || tab != state_.tab;
    state_.person = person;
    state_.tab = tab;
    // A step still waiting would be carried out by the next Idle and take the window away from
    // this person.
    steppedTo_.reset();
    if (isOtherCard) CreateCard();
    card_->SetPerson(group, person);
    ShowState();
}

void TPeopleWindow::CreateCard() {
    // The pointer is cleared before the old card is destroyed, so it does not refer to a dead
    // object, and the old card is gone before the new one is made.
    if (card_) Destroy(*std::exchange(card_, nullptr));
    const int bottom = metrics::kPeopleWindowHeight - Border().Decoration().height - 1;
    card_ = &Add(MakeCard(state_.tab, tabs_->CardArea(bottom), Menu()));
    card_->SetFocus();
}

void TPeopleWindow::ShowState() {
    Config().state.people = state_;
    const int index = IndexOf(state_.person);
    bar_->ShowState(state_);
    // Somebody who is not listed, such as a new person, has index -1. Going back is then disabled,
    // and going forward is possible if the list has anyone, as -1 + 1 = 0 is below its size.
    bar_->EnableSteps(index > 0, index + 1 < std::ssize(people_));
    tabs_->Select(ControlOf(state_.tab));
    if (IsActiveDocument()) UpdateMenus();
}

bool TPeopleWindow::MayLeave(const kit::LeaveQuery& query) {
    return card_->AskLeave(query);
}

void TPeopleWindow::UpdateMenus() {
    THVWindow::UpdateMenus();
    Menu().DisableItem(CMD_PAGE_SETUP);
    Menu().DisablePullDown(MENU_SCHEDULER);
    Menu().EnableItem(CMD_ADD_SHIFT, state_.tab == PeopleTab::Profile);
    Menu().EnableItem(CMD_SELECT_ALL, state_.tab == PeopleTab::NotesAndLists);
    Menu().EnableItem(CMD_DELETE_PERSON, state_.person != kBlankPerson);
}

int TPeopleWindow::HelpContext() const {
    return kFirstCardHelp + static_cast<int>(state_.tab);
}

// The bar and the tabs

void TPeopleWindow::ControlCommand(int value, kit::Object* /*control*/) {
    switch (value) {
        case CMD_NEW_PERSON:
        case CMD_ADD_SHIFT: return DoCommand(static_cast<CommandId>(value), {});
        case TPeopleCtl::kGroup: return SetGroupFilter(bar_->Group());
        case TPeopleCtl::kFirst: return GoTo(0);
        // The size is one past the last index, and PersonAt brings it back to the last person.
        case TPeopleCtl::kLast: return GoTo(static_cast<int>(people_.size()));
        case TPeopleCtl::kPrevious: return Step(-1);
        case TPeopleCtl::kNext: return Step(1);
        case ControlOf(PeopleTab::Profile):
        case ControlOf(PeopleTab::Attendance):
        case ControlOf(PeopleTab::TimeAway):
        case ControlOf(PeopleTab::NotesAndLists):
            return ChooseTab(static_cast<PeopleTab>(value - TTabCardControl::kFirstValue));
        default: break;
    }
}

void TPeopleWindow::ChooseTab(PeopleTab tab) {
    // The tabs first go back to the card on show, so a refusal below leaves them right. If the
    // change goes through, ShowCard selects the new tab.
    tabs_->Select(ControlOf(state_.tab));
    if (!CheckFreeMemory(kCardMemoryKb)) return;
    if (state_.person != kBlankPerson) return ShowCard(state_.person, tab);
    ShowMessage(Msg::LastNameNeededTitle, Msg::ProfileFirst);
    card_->SetFocus();
}

// A choice that is refused or changes nothing ends in ShowState, which sets the menu back to the
// group in force.
void TPeopleWindow::SetGroupFilter(CodeId group) {
    // The mouse wheel works the menu without a leave query.
    if (group == state_.group || !AskLeave() || !CheckFreeMemory(kEditMemoryKb)) return ShowState();
    state_.group = group;
    LoadNames();
    // If nobody is in the group, PersonAt gives the blank person, and the window turns to a new
    // person on the Profile card.
    ShowCard(PersonAt(0), state_.tab);
}

void TPeopleWindow::GoTo(int index) {
    if (PersonAt(index) != state_.person && CheckFreeMemory(kEditMemoryKb))
        ShowCard(PersonAt(index), state_.tab);
}

void TPeopleWindow::Step(int distance) {
    if (!CheckFreeMemory(kEditMemoryKb)) return;
    // A step changes the name on the bar but not the state, and the next one starts from the
    // person stepped to. From index 1, three steps reach index 4 before any card is loaded.
    steppedTo_ = PersonAt(IndexOf(steppedTo_.value_or(state_.person)) + distance);
    bar_->ShowName(*steppedTo_);
}

void TPeopleWindow::Idle() {
    // The card is loaded once the button is up, so holding it down does not load a card for each
    // person passed. ShowCard clears the waiting step, so this happens once.
    if (steppedTo_ && !bar_->IsStepping()) ShowCard(*steppedTo_, state_.tab);
}

// Commands

void TPeopleWindow::DoCommand(CommandId command, const Payload& data) {
    switch (command) {
        case CMD_PRINT_REPORT: return PrintReport();
        case CMD_FIND_AGAIN: return FindAgain();
        case CMD_NEW_PERSON: return NewPerson();
        case CMD_DELETE_PERSON: return DeletePerson();
        case CMD_ADD_SHIFT:
            if (CheckFreeMemory(kEditMemoryKb)) card_->DoCommand(command, data);
            return;
        // The card gets the same command for both, so it has one case to handle. Find Again
        // depends on the store's finder and is set here.
        case CMD_REFRESH_EDIT:
        case CMD_EDIT_MENU:
            Menu().EnableItem(CMD_FIND_AGAIN, Store().peopleFinder.CanFindNext());
            return card_->DoCommand(CMD_REFRESH_EDIT, data);
        case CMD_UNDO:
        case CMD_CUT:
        case CMD_COPY:
        case CMD_PASTE:
        case CMD_DELETE:
        case CMD_SELECT_ALL: return card_->DoCommand(command, data);
        default: return THVWindow::DoCommand(command, data);
    }
}

void TPeopleWindow::ShowPerson(const tNameData& name, PeopleTab tab) {
    if (name.personId == state_.person && tab == state_.tab) return;
    BeginBusyCursor();
    // The group, the list and the card follow in this order, because ShowCard looks the person up
    // in the list to enable the step buttons.
    FollowGroup(name);
    LoadNames();
    ShowCard(name.personId, tab);
}

void TPeopleWindow::ShowFoundPerson() {
    const TPeopleFinder& finder = Store().peopleFinder;
    const bool inNotes = finder.Mode() == PeopleSearch::Notes;
    ShowPerson(finder.LastPerson(), inNotes ? PeopleTab::NotesAndLists : state_.tab);
    // ShowPerson returns early if the person and tab are already on show, so the text is selected
    // here, where a further hit in the same notes is handled too.
    if (auto* notes = dynamic_cast<TNotesCard*>(card_); notes && inNotes) notes->SelectText(finder.Text());
}

void TPeopleWindow::FindAgain() {
    // Leaving is settled before the search goes on, so a refusal does not use up a hit.
    if (!CheckFreeMemory(kEditMemoryKb) || !card_->AskLeave()) return;
    if (Store().peopleFinder.FindNext()) return ShowFoundPerson();
    ShowMessage(Msg::SearchFinishedTitle, Msg::NobodyElseFound);
}

void TPeopleWindow::NewPerson() {
    if (!CheckFreeMemory(kEditMemoryKb) || !card_->AskLeave()) return;
    ShowCard(kBlankPerson, PeopleTab::Profile);
    // The Profile card answers this by putting the focus in the first name. It has to follow
    // ShowCard, which may have just created that card.
    card_->DoCommand(CMD_NEW_PERSON, {});
}

void TPeopleWindow::DeletePerson() {
    if (state_.person == kBlankPerson || !CheckFreeMemory(kDeleteMemoryKb)) return;
    const std::string question =
        MessageText(Msg::ConfirmDeletePerson, Store().NameOf(state_.person).FullName());
    if (AskProceedCancel(Msg::ConfirmDeleteTitle, question, DefaultAnswer::Cancel) != MBR_PROCEED) return;
    BeginBusyCursor();
    TPeopleCmd deletion(state_.person);
    // The window does not move on here but in OnPersonRemoved, when it is notified of the removal.
    if (deletion.Load()) deletion.DoDelete();
}

void TPeopleWindow::PrintReport() const {
    tSelectionData selection = Config().state.reportSelection;
    // The remembered schedule type is kept, the group is the window's, and the other parts of the
    // filter start from their defaults. The card has its say after that, so its report replaces
    // the remembered one.
    selection.filter = {.scheduleType = selection.filter.scheduleType, .group = state_.group};
    card_->ChooseReport(selection);
    OpenReportWith(selection);
}

// Change notes

void TPeopleWindow::Notify(const ChangeNote& note) {
    // The menu learns of the change first, so that a group set by the cases below is looked up in
    // the new list.
    bar_->RefreshGroups(note);
    switch (note.Code()) {
        case NOTE_PERSON_REMOVED: return OnPersonRemoved(note.As<tNameData>().personId);
        case NOTE_PERSON_SAVED: return OnPersonSaved(note.As<tNameData>());
        case NOTE_PERSON_FOUND: return ShowFoundPerson();
        case NOTE_SHOW_PERSON: return ShowPerson(note.As<tNameData>(), PeopleTab::Profile);
        case NOTE_CODE_REMOVED:
            // The code may be of another kind or another group. The window changes only if its own
            // group no longer exists.
            if (GroupExists(state_.group, /*strict=*/false)) return;
            state_.group = kNoCode;
            LoadNames();
            return ShowCard(PersonAt(0), state_.tab);
        case NOTE_RELOAD_ALL: return Reload();
        default: break;
    }
}

void TPeopleWindow::OnPersonRemoved(PersonId person) {
    // The index is taken while the person is still in the list. After the removal of index 2 it
    // points to the one who moved up from 3, and after that of the last person, PersonAt gives the
    // new last one.
    const int index = IndexOf(person);
    LoadNames();
    if (person == state_.person) return ShowCard(PersonAt(index), state_.tab);
    ShowState();
}

void TPeopleWindow::OnPersonSaved(const tNameData& name) {
    // This is tested against the list as it was before the save. Somebody not yet listed, saved
    // while a new person is on show, is taken to be that person, and the window adopts the id
    // without creating the card again.
    const bool isNewInGroup = IndexOf(name.personId) < 0 && CodeMatches(state_.group, name.group);
    if (state_.person == kBlankPerson && isNewInGroup) state_.person = name.personId;
    // This follows the adoption above, so that the filter goes along with a person who was just
    // added too.
    if (name.personId == state_.person) FollowGroup(name);
    LoadNames();
    ShowState();
}

void TPeopleWindow::Reload() {
    if (!GroupExists(state_.group, /*strict=*/false)) state_.group = Store().GroupOfPerson(kBlankPerson);
    // The group is made valid first and then follows the person, if the store still has them.
    // Otherwise the lookup below gives -1, and the first person of the list is shown.
    if (Store().names.HasPerson(state_.person)) FollowGroup(Store().NameOf(state_.person));
    LoadNames();
    ShowCard(PersonAt(IndexOf(state_.person)), state_.tab);
}

}  // namespace hv
