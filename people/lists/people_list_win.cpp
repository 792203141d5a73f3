/*
 * Shows the members of one stored list in a window and keeps them in step with the store. Loading
 * copies the members' names and finds their note lines, and the grid then builds its rows from the
 * two. Later notes have to update those copies before they reach the grid, which rebuilds from
 * them. A double click leads to the window for people, and the print command to a report on the
 * list.
 */
#include "people/lists/people_list_win.h"

#include <algorithm>
#include <utility>

#include "commands/people_list_operations.h"
#include "core/db/store.h"
#include "core/services/config.h"
#include "shell/document_windows.h"
#include "shell/hv_frame.h"

namespace hv {
namespace {

constexpr int kMargin = 10;

}  // namespace

TPeopleListWin::TPeopleListWin(ListId listId, Opens opens)
    : THVWindow(WK_PEOLIST, WindowId::kUnused, listId),
      listId_(listId),
      table_(Add<TPeopleListTable>([this](const tNameData& member) { ShowPerson(member); })),
      windowInFront_(opens == Opens::Behind ? Frame().ActiveDocument() : nullptr) {
    LoadMembers();
}

// Members without a stored name are skipped. If the list is gone, the window asks to be closed and
// shows no rows until then.
void TPeopleListWin::LoadMembers() {
    names_.Clear();
    if (const tPeopleListData* list = Store().FindPeopleList(listId_)) {
        for (const PersonId member : list->members)
            if (const tNameData* name = std::as_const(Store().names).FindPerson(member)) names_.Insert(*name);
        table_.FollowSearchText(list->searchText);
        UpdateTitle();
    } else {
        RequestCloseWindow(WK_PEOLIST, WindowId::kUnused, listId_);
    }
    // Comes after the names, since the search covers `names_`, and before `SetLists`, which copies
    // the lines into rows.
    FindNotes();
    table_.Cells().SetLists(names_, noteLines_);
}

void TPeopleListWin::FindNotes() {
    const tPeopleListData* list = Store().FindPeopleList(listId_);
    FindNoteLines(list ? list->searchText.View() : "", names_, noteLines_);
}

void TPeopleListWin::OnSize() {
    table_.SetShownRows(table_.RowsInHeight(Height() - 2 * kMargin));
    const int width = std::min(table_.Width(), Width());
    table_.SetBounds((Width() - width) / 2, kMargin, width, table_.Height());
}

void TPeopleListWin::Idle() {
    // Exchanged for null so that this happens only once. The window may have closed since the
    // constructor, hence the check on it and its parent.
    const kit::ObjectRef window = std::exchange(windowInFront_, nullptr);
    if (!window || !window->Parent()) return;
    ActivateDocumentWindow(static_cast<THVWindow&>(*window.Get()));
    Border().Lower();
}

void TPeopleListWin::Notify(const ChangeNote& note) {
    switch (note.Code()) {
        case NOTE_PERSON_SAVED:
        case NOTE_PERSON_REMOVED: return FollowPerson(note);
        case NOTE_NOTES_SAVED:
        case NOTE_NOTES_REMOVED:
            if (names_.HasPerson(note.As<PersonId>())) FindNotes();
            return;
        case NOTE_LIST_SAVED:
        case NOTE_LIST_REMOVED:
            if (note.As<tPeopleListData>().listId == listId_) LoadMembers();
            return;
        case NOTE_LISTS_RELOAD:
            if (Store().FindPeopleList(listId_)) UpdateTitle();
            return;
        case NOTE_RELOAD_ALL: return LoadMembers();
        default: return;
    }
}

void TPeopleListWin::FollowPerson(const ChangeNote& note) {
    const auto& name = note.As<tNameData>();
    // The removal tells whether the person is a member: a saved person from outside the list is
    // not added, and a removed member is not put back.
    if (names_.RemovePerson(name.personId) && note.Code() == NOTE_PERSON_SAVED) names_.Insert(name);
}

void TPeopleListWin::DoCommand(CommandId command, const Payload& data) {
    if (command == CMD_PRINT_REPORT) return OpenReport();
    THVWindow::DoCommand(command, data);
}

void TPeopleListWin::UpdateMenus() {
    THVWindow::UpdateMenus();
    Menu().DisableEditing();
}

void TPeopleListWin::OpenReport() const {
    tSelectionData selection = Config().state.reportSelection;
    // Only the schedule type survives from the configured filter; the list's id goes in as the
    // person.
    selection.filter = {.scheduleType = selection.filter.scheduleType, .person = listId_};
    selection.report = ReportId::PeopleSummary;
    OpenReportWith(selection);
}

void TPeopleListWin::ShowPerson(const tNameData& member) const {
    Store().peopleFinder.ContinueInList(listId_, member);
    const bool isOpen = FindDocumentWindow(WK_PEOPLE) != nullptr;
    // Set before the request, so that a window not yet open can start on this member; one already
    // open is told by the note below.
    if (!isOpen) Config().state.people = {member.personId, member.group, PeopleTab::Profile};
    RequestOpenWindow(WK_PEOPLE);
    if (isOpen) BroadcastChange(NOTE_PERSON_FOUND);
}

}  // namespace hv
