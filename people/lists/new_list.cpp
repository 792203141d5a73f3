/*
 * Makes new people lists, either under a name for the user to keep or for a choice of people.
 * While no name has been typed, each note of a tick proposes one from the checked people. OK first
 * takes over what is typed and, if nobody is checked, the person under the cursor; then it checks
 * the name and stores the list. A refusal at any point leaves the dialog open. TChoosePeople
 * shares these steps but reuses a list that is already stored for a single person.
 */
#include "people/lists/new_list.h"

#include <memory>

#include "core/db/store.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "core/services/text_utils.h"
#include "people/lists/people_list_win.h"
#include "shell/document_windows.h"
#include "texts/names.h"
#include "texts/people_lists.h"
#include "ui/text_fit.h"

namespace hv {
namespace {

constexpr std::size_t kMaxNameLength = decltype(tListInfoData::name)::kMaxLength;

/// As much of a name as a list can have and its menus can show.
std::string FittedName(std::string_view name) {
    return FitTextToWidth(kNormalFont, metrics::kNameWidth, name.substr(0, kMaxNameLength));
}

/// "Li/Ray/Wu", if that fits.
std::optional<std::string> JoinedLastNames(const TPeopleList& people) {
    std::string joined;
    // Goes through the stored names rather than the checked people, so the last names are joined
    // in the order of the store.
    for (const tNameData& name : Store().names) {
        if (!people.Contains(name.personId)) continue;
        if (!joined.empty()) joined += '/';
        joined += name.lastName.View();
        // A name that would have to be cut is given up as a whole, and ProposeName turns to a
        // numbered one.
        if (FittedName(joined) != joined) return std::nullopt;
    }
    // With nobody checked this is an empty text and not null, so ProposeName proposes an empty
    // name rather than a number.
    return joined;
}

// Gives the lowest free number: if the names with 1 and 2 are taken, the result is the one with 3.
std::string FreeNumberedName() {
    int number = 1;
    while (FindPeopleListNamed(MessageText(Msg::DefaultListName, number))) ++number;
    return MessageText(Msg::DefaultListName, number);
}

}  // namespace

TNewList::TNewList(std::string_view title)
    : TPeopleDialog(title),
      name_(Add<TString>(Rect::At(0, 0, metrics::kNameListWidth, metrics::kComboHeight), 0, kMaxNameLength)) {
    PlaceNameControl(name_);
}

std::string TNewList::ProposeName() const {
    const TPeopleList& people = CheckedPeople();
    if (people.Count() == 1) return FittedName(Store().NameOf(*people.Front()).FullName());
    const std::optional<std::string> joined = JoinedLastNames(people);
    return joined ? *joined : FreeNumberedName();
}

void TNewList::SetListName(std::string_view name) {
    if (List().name == name) return;
    List().name = name;
    name_.SetText(name);
    AnnounceName();
}

void TNewList::AnnounceName() {
    BroadcastChange(NOTE_COACH_LIST_NAME, List().name.Str(), NoteMode::Queued);
}

void TNewList::TakeTypedName() {
    const std::string typed = name_.Text();
    // A proposed name stands in both places, so it does not count as typed and later ticks can
    // still replace it.
    if (List().name == typed) return;
    nameTyped_ = true;
    SetListName(Trimmed(typed));
    // SetListName leaves the field alone if the trimmed name is the old one. With " Crew " typed
    // over "Crew", only this line removes the blanks from the field.
    name_.SetText(List().name);
}

void TNewList::Notify(const ChangeNote& note) {
    if (note.Code() == NOTE_PEOPLE_TICKED && !nameTyped_) SetListName(ProposeName());
    TPeopleDialog::Notify(note);
}

void TNewList::CompleteEntries() {
    TakeTypedName();
    const TPeopleListBaseCells& cells = Table().Cells();
    const std::optional<GridCell> cursor = cells.Cursor();
    if (!cursor || !CheckedPeople().IsEmpty()) return;

    // An emptied name does not count as typed, which lets Notify propose one for the person about
    // to be checked.
    if (List().name.IsEmpty()) nameTyped_ = false;
    OnCursorPicked();
    Check(cells.NameAt(cursor->row).personId);
}

bool TNewList::CheckName() {
    const std::string name = List().name.Str();
    if (name.empty()) {
        BroadcastChange(NOTE_COACH_LIST_REFUSED);
        AskCancelStop(Msg::ListNameMissingTitle, MessageText(Msg::ListNameMissing));
    } else if (IsReservedListName(name)) {
        AskCancelStop(Msg::NameReservedTitle, MessageText(Msg::NameReserved, name, "People List name"));
    } else if (FindPeopleListNamed(name)) {
        AskCancelStop(Msg::ListNameTakenTitle, MessageText(Msg::ListNameTaken, name));
    } else {
        return true;
    }
    // Each refusal ends here, with the whole name selected so that typing replaces it.
    name_.SetFocus();
    name_.SelectAll();
    return false;
}

// The id and flags are set only after the name has passed, so a refused name leaves them as they
// were.
bool TNewList::StoreList(ListId id, std::uint16_t flags) {
    if (!CheckName()) return false;
    List().listId = id;
    List().flags = flags;
    return ListCommand().Add(DispatchMode::Now, NoteMode::Immediate) == EditResult::Done;
}

void TNewList::Ok() {
    // Must come before StoreList, which checks the name held by the list and not the text in the
    // field.
    CompleteEntries();
    if (!StoreList(Store().peopleLists.NewListId(), tListInfoData::kUserList | tListInfoData::kKeptAtExit))
        return;
    AnnounceName();
    RequestActivateWindow(std::make_unique<TPeopleListWin>(Result(), TPeopleListWin::Opens::InFront));
    EndModal();
    BroadcastChange(NOTE_COACH_NEWLIST_OK);
}

void TNewList::Close() {
    TPeopleDialog::Close();
    BroadcastChange(NOTE_COACH_NEWLIST_CANCEL);
}

void TChoosePeople::OnCursorPicked() {
    BroadcastChange(NOTE_COACH_CHOOSE_PICKED, NoteMode::Immediate);
}

void TChoosePeople::Ok() {
    CompleteEntries();
    const TPeopleList& people = CheckedPeople();
    if (!(people.Count() == 1 ? ChooseOne(*people.Front()) : ChooseSeveral())) return;
    EndModal();
    BroadcastChange(NOTE_COACH_CHOOSE_OK);
}

bool TChoosePeople::ChooseOne(PersonId person) {
    // A list stored under the person's id is reused as it is; no name is checked and nothing is
    // written.
    if (Store().FindPeopleList(person)) {
        List().listId = person;
        return true;
    }
    // A typed name counts only where the person's own is refused, or they could never be chosen.
    const std::string ownName = ProposeName();
    // If "Ann Lee" is free, it replaces whatever was typed; if it is taken, a typed "Ann 2" stays
    // and is checked instead.
    if (!IsNameTyped() || !(IsReservedListName(ownName) || FindPeopleListNamed(ownName)))
        SetListName(ownName);
    // The person's id becomes the id of the list, which is how the lookup above finds it the next
    // time.
    return StoreList(person, tListInfoData::kOnePerson);
}

bool TChoosePeople::ChooseSeveral() {
    // Without flags the list is neither a user list nor kept at exit, unlike one made by
    // TNewList::Ok.
    if (!StoreList(Store().peopleLists.NewListId(), 0)) return false;
    RequestActivateWindow(std::make_unique<TPeopleListWin>(Result(), TPeopleListWin::Opens::Behind));
    return true;
}

void TChoosePeople::Close() {
    // Sends the cancel note of the new list dialog too, so closing this one gives both notes.
    TNewList::Close();
    BroadcastChange(NOTE_COACH_CHOOSE_CANCEL);
}

}  // namespace hv
