/*
 * Runs what the people-checking dialogs share: a filter strip picks who is shown, a grid marks
 * them, and buttons check or uncheck many at once. A changed strip selection starts a new search,
 * which fills the two lists that the grid builds its rows from. The checked people live in the
 * command's list, apart from the shown ones, so a member stays checked while the filter hides
 * them. Checking and unchecking end in `NOTE_PEOPLE_TICKED`, which brings the count and the list's
 * stored filter up to date.
 */
#include "people/lists/people_dialog.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "texts/people_lists.h"

namespace hv {
namespace {

constexpr int kMargin = 10;
constexpr int kTopStripHeight = DialogScaleY(28);
constexpr int kShownRows = 7;
constexpr Rect kPictureButton = Rect::At(0, 0, 30, metrics::kComboHeight);
constexpr Rect kTextButton = Rect::At(0, 0, 60, metrics::kButtonHeight);

/// Where something of that height begins if it is centred between the dialog's edge and the grid.
constexpr int TopStripY(int height) {
    return (kTopStripHeight + kMargin - height) / 2;
}

enum UncheckAnswer : std::uint8_t { kUncheckEverybody = 100, kUncheckShown, kUncheckNobody };

// Asks only if the filter hides some checked people; otherwise the answer is the shown ones, even
// if there are none. With 5 shown and 3 hidden there are three buttons, and Cancel moves from
// index 1 to 2. With 0 shown the middle button is left out.
int AskWhomToUncheck(int shown, int hidden, std::string_view listName) {
    if (hidden == 0) return kUncheckShown;
    MessageBox box;
    box.title = Msg::UncheckHiddenTitle;
    box.body = MessageText(Msg::UncheckHidden, hidden, listName);
    box.buttons = {{Msg::UncheckAllButton, kUncheckEverybody}, {Msg::UncheckCancelButton, kUncheckNobody}};
    if (shown > 0) {
        box.buttons.insert(box.buttons.begin() + 1, {Msg::UncheckShownButton, kUncheckShown});
        box.defaultButton = 0;
        box.cancelButton = 2;
    }
    return ShowMessageBox(box);
}

}  // namespace

TPeopleDialog::TPeopleDialog(std::string_view title)
    : checkAll_(Add<TButton>(kPictureButton, kCheckAll, ButtonPicture{"CHECK_ALL"})),
      uncheckAll_(Add<TButton>(kPictureButton, kUncheckAll, ButtonPicture{"UNCHECK_ALL"})),
      table_(Add<TPeopleListCmdTable>(command_, kOk)),
      strip_(Add<TPeopleSelect>([this] { FollowStrip(); })),
      cancel_(Add<TButton>(kTextButton, "Cancel", kCancel)),
      ok_(Add<TButton>(kTextButton, "OK", kOk)) {
    SetTitle(title);
    SetFlag(UF_WANTS_ENTER);
    SetFlag(UF_WANTS_ESCAPE);
    Pen().SetFont(kNormalFont);
    ok_.SetDefaultStyle(true);
    Layout();

    // This search does not apply `IsLeftOut`, and a call from this constructor could not reach a
    // subclass's override. A subclass that leaves people out has to call `FindPeople` once it is
    // constructed.
    FindPeopleByFilter(selection_, shown_, noteLines_);
    table_.Cells().SetLists(shown_, noteLines_);
    table_.Cells().SetFocus();
}

// The order matters: the grid's size depends on its row count, the strip goes below the grid, and
// the dialog needs its width before the text buttons are centred in it. Edges are inclusive, so
// `right + 1` is the first free pixel.
void TPeopleDialog::Layout() {
    table_.SetShownRows(kShownRows);
    table_.MoveTo(kMargin, kTopStripHeight + kMargin);
    const Rect grid = table_.Bounds();
    strip_.MoveTo(kMargin, grid.bottom + 1 + kMargin);
    const Rect strip = strip_.Bounds();
    SizeTo(grid.right + 1 + kMargin, strip.bottom + 1 + kMargin);
    PlaceCheckButtons(grid.right + 1);

    const int left = (strip.right + 1 + Width() - kTextButton.Width()) / 2;
    // Equal gaps above, between and below the two buttons: a strip 100 high with buttons of 26
    // gives (100 - 52) / 3 = 16.
    const int gap = (strip.Height() - 2 * kTextButton.Height()) / 3;
    cancel_.MoveTo(left, strip.top + gap);
    ok_.MoveTo(left, cancel_.Bounds().bottom + 1 + gap);
}

// `right` is the first pixel past the pair. With 400, the 30-pixel buttons go to 370 and 340.
void TPeopleDialog::PlaceCheckButtons(int right) {
    const int top = TopStripY(kPictureButton.Height());
    uncheckAll_.MoveTo(right - kPictureButton.Width(), top);
    checkAll_.MoveTo(right - 2 * kPictureButton.Width(), top);
}

void TPeopleDialog::PlaceNameControl(kit::Object& control) {
    const Rect label = NameLabelBox();
    control.MoveTo(label.right + 1, label.top);
}

void TPeopleDialog::PlaceAtTopRight(kit::Object& control) {
    control.MoveTo(Width() - kMargin - control.Width(), TopStripY(control.Height()));
    PlaceCheckButtons(control.Bounds().left - kMargin);
}

Rect TPeopleDialog::NameLabelBox() const {
    return Rect::At(kMargin, TopStripY(metrics::kComboHeight),
                    Pen().PaddedTextWidth(MessageText(Msg::ListNameCaption)), metrics::kComboHeight);
}

Rect TPeopleDialog::CountBox() const {
    // Measured with `kLastPersonId` as the count, so the box keeps its width while the real count
    // changes.
    const int width = Pen().PaddedTextWidth(MessageText(Msg::CheckedCount, kLastPersonId));
    const Rect button = checkAll_.Bounds();
    return {button.left - metrics::kTextMargin - width, button.top, button.left - metrics::kTextMargin - 1,
            button.bottom};
}

void TPeopleDialog::Paint(const Rect& area) {
    TView::Paint(area);
    DrawRaisedEdge();
    Pen().DrawSunkenLabel(NameLabelBox(), MessageText(Msg::ListNameCaption), Alignment::Centre);
    Pen().DrawSunkenLabel(CountBox(), MessageText(Msg::CheckedCount, CheckedPeople().Count()),
                          Alignment::Centre);
}

void TPeopleDialog::FindPeople() {
    FindPeopleByFilter(selection_, shown_, noteLines_);
    shown_.RemoveIf([this](const tNameData& name) { return IsLeftOut(name.personId); });
    table_.Cells().SetLists(shown_, noteLines_);
}

void TPeopleDialog::FollowStrip() {
    const tPeopleFilter before = std::exchange(selection_, strip_.Selection());
    if (selection_ == before) return;
    FindPeople();
    // A change of group, title or schedule type alone leaves the user's choice for the last column
    // as it is.
    if (selection_.notesText != before.notesText) table_.FollowSearchText(selection_.notesText);
}

void TPeopleDialog::RestoreSelection() {
    const tListInfoData& list = List();
    strip_.SetSelection({list.group, list.title, list.scheduleType, list.searchText.Str()});
    // Read back from the strip, so that a later `FollowStrip` compares with what the strip really
    // holds.
    selection_ = strip_.Selection();
    FindPeople();
    table_.FollowSearchText(selection_.notesText);
    Invalidate(CountBox());
}

void TPeopleDialog::Notify(const ChangeNote& note) {
    if (note.Code() != NOTE_PEOPLE_TICKED) return;
    Invalidate(CountBox());
    // Only a net gain records the filter. A sweep that checks one person and unchecks another sums
    // to 0 and leaves the stored filter alone.
    if (note.As<int>() <= 0) return;

    tListInfoData& list = List();
    list.group = selection_.group;
    list.title = selection_.title;
    list.scheduleType = selection_.scheduleType;
    list.searchText = selection_.notesText;
}

void TPeopleDialog::ControlCommand(int value, kit::Object* /*control*/) {
    if (HasEnded()) return;
    switch (value) {
        case kOk: return Ok();
        case kCancel: return Close();
        case kCheckAll: return CheckAll();
        case kUncheckAll: return UncheckAll();
        default: return;
    }
}

void TPeopleDialog::OnEnterKey() {
    // In the search field, Enter starts the search and does not press OK.
    if (strip_.SearchField().HasFocus()) return FollowStrip();
    (cancel_.HasFocus() ? cancel_ : ok_).Press();
}

void TPeopleDialog::Close() {
    List().listId = kNoList;
    EndModal();
}

void TPeopleDialog::Check(PersonId person) {
    const int countBefore = CheckedPeople().Count();
    List().members.Add(person);
    AnnounceChecks(countBefore);
}

void TPeopleDialog::CheckAll() {
    BroadcastChange(NOTE_COACH_CHECK_ALL);
    TPeopleList& members = List().members;
    const int countBefore = members.Count();
    for (const tNameData& name : shown_)
        if (!members.Contains(name.personId)) members.Add(name.personId);
    AnnounceChecks(countBefore);
    BroadcastChange(NOTE_COACH_CHECK_ALL_DONE);
}

// With 8 checked and 5 of them shown, 3 are hidden and the user is asked. Unchecking the shown
// ones leaves 3 and announces -5. Cancel matches neither branch, so no tick note goes out, but the
// done note still does.
void TPeopleDialog::UncheckAll() {
    BroadcastChange(NOTE_COACH_UNCHECK_ALL);
    TPeopleList& members = List().members;
    const auto isShown = [this](PersonId person) { return shown_.HasPerson(person); };
    const int countBefore = members.Count();
    const int shown = static_cast<int>(std::ranges::count_if(members, isShown));

    const int answer = AskWhomToUncheck(shown, countBefore - shown, List().name);
    if (answer == kUncheckEverybody) members.Clear();
    if (answer == kUncheckShown) members.RemoveIf(isShown);
    AnnounceChecks(countBefore);
    BroadcastChange(NOTE_COACH_UNCHECK_ALL_DONE);
}

// The note carries the difference, not the total, so callers take the count before they change the
// members. Clicks in the grid do not pass through here; the grid sends its own note.
void TPeopleDialog::AnnounceChecks(int countBefore) {
    const int change = CheckedPeople().Count() - countBefore;
    if (change == 0) return;
    table_.Cells().RepaintCells();
    BroadcastChange(NOTE_PEOPLE_TICKED, change, NoteMode::Immediate);
}

}  // namespace hv
