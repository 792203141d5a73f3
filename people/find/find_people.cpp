/*
 * Runs a search for a person and hands the result to the People window. The criteria start from
 * the configuration, and the search itself runs in the store's finder. A hit leads to the People
 * window and closes this one; a miss shows a message and leaves the window open for another try.
 */
#include "people/find/find_people.h"

#include <cstdint>

#include "core/db/store.h"
#include "core/services/config.h"
#include "core/services/messages.h"
#include "shell/document_windows.h"
#include "shell/hv_menu.h"
#include "texts/controls.h"
#include "texts/people_window.h"
#include "texts/scheduler.h"
#include "ui/controls/button.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/string_field.h"
#include "ui/metrics.h"

namespace hv {
namespace {

enum Control : std::uint16_t { kText = 1, kFind = 4057, kField = 4090 };

constexpr int kMargin = 10;
constexpr int kRowPitch = metrics::kControlHeight + 4;
constexpr int kFieldWidth = metrics::kNameListWidth;
constexpr int kButtonWidth = DialogScaleX(56);

// The item's value is the number of the enumerator, which StartSearch casts back to PeopleSearch.
TComboItem FieldItem(MessageId caption, PeopleSearch field) {
    return {MessageText(caption), static_cast<int>(field)};
}

/// Has a People window that is not open yet start on the person who was found.
void AimPeopleWindowAt(const tNameData& found, PeopleSearch field) {
    tPeopleState& state = Config().state.people;
    state.person = found.personId;
    // A state without a group stays that way; otherwise it changes to the group of the person
    // found.
    if (state.group != kNoCode) state.group = found.group;
    // A match in the notes opens the tab that shows them, and a match in a name opens the profile.
    state.tab = field == PeopleSearch::Notes ? PeopleTab::NotesAndLists : PeopleTab::Profile;
}

}  // namespace

TFindPeople::TFindPeople() : THVWindow(WK_FINDPEO) {
    SetFlag(UF_WANTS_ENTER);
    tFindPeopleState& criteria = Config().state.findPeople;
    // The fields are placed to the right of the caption box, whose width comes from its text, so a
    // longer caption moves them along.
    const Rect captions = CaptionBox();
    const int left = captions.right + metrics::kTextMargin;
    text_ = &Add<TString>(Rect::At(left, kMargin, kFieldWidth, metrics::kControlHeight), kText, criteria.text,
                          static_cast<int>(tFindPeopleState::kMaxTextLength));
    field_ = &Add<TComboBox>(left, kMargin + kRowPitch, kFieldWidth, kField,
                             std::vector{FieldItem(Msg::LastNameCaption, PeopleSearch::LastName),
                                         FieldItem(Msg::FirstNameCaption, PeopleSearch::FirstName),
                                         FieldItem(Msg::NotesCaption, PeopleSearch::Notes)});
    field_->SetValue(criteria.field);

    const Rect button =
        Rect::At(left + kFieldWidth + kMargin, captions.Centre().y - metrics::kButtonHeight / 2, kButtonWidth,
                 metrics::kButtonHeight);
    find_ = &Add<TButton>(button, "Find", kFind);
    find_->SetDefaultStyle(true);
    FixSize({button.right + 1 + kMargin, captions.bottom + 1 + kMargin});
    text_->SelectAll();
}

// Both the constructor and Paint take the box from here, so the captions stay level with their
// fields. It spans two rows: one pitch plus the height of the combo box.
Rect TFindPeople::CaptionBox() const {
    return Rect::At(kMargin, kMargin, Pen().PaddedTextWidth(MessageText(Msg::SearchForCaption)),
                    kRowPitch + metrics::kComboHeight);
}

void TFindPeople::UpdateMenus() {
    THVWindow::UpdateMenus();
    // Comes after the base class has updated the menus, so that editing ends up disabled.
    Menu().DisableEditing();
}

void TFindPeople::Paint(const Rect& area) {
    THVWindow::Paint(area);
    DrawRaisedEdge();
    const Rect box = CaptionBox();
    Pen().DrawSunkenBox(box);
    // Centres the first caption. The second one starts at the same indent, which lines the two up
    // on the left.
    const int indent = (box.Width() - Pen().TextWidth(MessageText(Msg::SearchForCaption))) / 2;
    const Rect line{box.left + indent, box.top, box.right, box.top + metrics::kControlHeight};
    Pen().DrawTextIn(line, MessageText(Msg::SearchForCaption));
    Pen().DrawTextIn(line.Moved(0, kRowPitch), MessageText(Msg::SearchInCaption));
}

void TFindPeople::OnEnterKey() {
    find_->Press();
}

void TFindPeople::ControlCommand(int value, kit::Object* /*control*/) {
    // Remembered as soon as it changes, even if no search follows.
    if (value == kField) Config().state.findPeople.field = field_->Value();
    if (value == kFind) StartSearch();
}

void TFindPeople::StartSearch() {
    BeginBusyCursor();
    // Enter can start the search while the focus is still in the text field, so the input is
    // accepted before Text is read.
    text_->AcceptText();
    const auto field = static_cast<PeopleSearch>(field_->Value());
    // The finder belongs to the store, so the search outlives this window.
    Store().peopleFinder.Start(field, text_->Text());
    const std::optional<tNameData> found = Store().peopleFinder.FindNext();
    if (!found) {
        ShowMessage(Msg::NothingFoundTitle, Msg::NobodyFound);
        text_->SelectAll();
        return text_->SetFocus();
    }
    // The state must be written before the window is requested, because a new window starts from
    // it. For a window that is already open the state is left alone, and the note tells it of the
    // find.
    if (!FindDocumentWindow(WK_PEOPLE)) AimPeopleWindowAt(*found, field);
    RequestOpenWindow(WK_PEOPLE);
    BroadcastChange(NOTE_PERSON_FOUND);
    RequestCloseWindow(WK_FINDPEO);
}

}  // namespace hv
