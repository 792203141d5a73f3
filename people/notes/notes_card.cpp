/*
 * Puts the notes pane beside the table of lists and keeps both on the same person. The card owns
 * the two commands through which they work: the pane edits the text of notes_, and the table
 * changes memberships through lists_. SetPerson has the old notes saved before either half moves
 * on to the next person.
 */
#include "people/notes/notes_card.h"

#include "core/db/people_finder.h"
#include "core/services/selection_data.h"
#include "people/lists/person_list_table.h"
#include "people/notes/notes_window.h"

namespace hv {
namespace {

constexpr int kListHeaderHeight = 20;
constexpr int kSmallestMargin = 10;

}  // namespace

TNotesCard::TNotesCard(const Rect& bounds, TEditMenu& menu)
    : TPeopleCard(bounds), notes_(&menu), lists_(&menu) {
    SetEditCmd(&notes_);
    const int rows = RowsThatFit(Height() - 2 * kSmallestMargin, kListHeaderHeight, 0, /*border=*/true);
    // The table is built before the pane because its size fixes the layout. In a card 300 high, a
    // table 270 high gives margins of 15; the pane then gets the card's width less the table's and
    // three margins: left, between and right.
    auto table = std::make_unique<TPersonListTable>(kNoPerson, lists_, rows);
    const int margin = (Height() - table->Height()) / 2;
    const int paneWidth = Width() - table->Width() - 3 * margin;
    pane_ = &Add<TNotesWindow>(Rect::At(margin, margin, paneWidth, table->Height()), notes_);
    table_ = &Add(std::move(table));
    table_->MoveTo(paneWidth + 2 * margin, margin);
}

void TNotesCard::SetPerson(CodeId /*group*/, PersonId person) {
    // Notes that could not be saved stay on the card for as long as their person does.
    if (!notes_.SaveBeforeLeaving() && person == notes_.Person()) return;
    // Load takes no person, so the id has to be set before it.
    notes_.SetPersonId(person);
    notes_.Load();
    table_->Cells().SetPerson(person);
}

bool TNotesCard::MayLeave(const kit::LeaveQuery& query) {
    return pane_->AskLeave(query);
}

void TNotesCard::ChooseReport(tSelectionData& selection) const {
    selection.report = ReportId::Notes;
}

void TNotesCard::SelectText(std::string_view text) {
    // If the text is not found, the selection and the focus stay as they are.
    if (const auto start = FindSubstring(notes_.Text(), text))
        notes_.FocusAndSelect(*start, *start + text.size());
}

void TNotesCard::DoCommand(CommandId command, const Payload& data) {
    switch (command) {
        case CMD_SELECT_ALL: return notes_.FocusAndSelect(0);
        case CMD_REFRESH_EDIT: return notes_.UpdateMenus();
        default: return TPeopleCard::DoCommand(command, data);
    }
}

}  // namespace hv
