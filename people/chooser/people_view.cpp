/*
 * Lists the people of the store in a modal dialog and returns the id of the one chosen. Ok stores
 * the choice before it ends the dialog; closing it in another way leaves kNoPerson.
 */
#include "people/chooser/people_view.h"

#include <utility>

#include "core/db/store.h"
#include "core/services/messages.h"
#include "people/chooser/choose_person.h"
#include "texts/people_lists.h"

namespace hv {
namespace {

constexpr int kChooseCommand = 4065;
constexpr int kCancelCommand = 4066;
constexpr int kShownRows = 13;
constexpr tColumnData kNameColumn{.maxLength = 80, .width = 200, .separator = Separator::None, .indent = 3};

}  // namespace

TPeopleCells::TPeopleCells(TGridDialog& dialog) : TNamedRows(dialog, kNameColumn) {
    std::vector<Row> rows;
    for (const tNameData& name : Store().names) rows.push_back({name.personId, name.LastFirstName()});
    SetRows(std::move(rows));
}

TPeopleView::TPeopleView(PersonId initial)
    : TGridDialog(MessageText(Msg::ChoosePersonTitle)),
      table_(Add<TTableHeader>()),
      cells_(table_.AddCells<TPeopleCells>(*this)) {
    Arrange(table_, kShownRows, {"Choose", kChooseCommand}, {"Cancel", kCancelCommand});
    // Must follow Arrange, because Choose ends in EnableOk, which uses the accepting button.
    cells_.Choose(initial);
    // With nobody chosen the accepting button is disabled, so the focus that Arrange gave it goes
    // to the list.
    if (!cells_.ChosenId()) cells_.SetFocus();
}

void TPeopleView::Ok() {
    const auto chosen = cells_.ChosenId();
    if (!chosen) return;
    chosen_ = static_cast<PersonId>(*chosen);
    EndModal();
}

PersonId ChoosePerson() {
    TPeopleView view;
    RunModalWindow(view);
    return view.Chosen();
}

}  // namespace hv
