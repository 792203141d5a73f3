/*
 * Turns a menu's new value into a changed copy of the current filter, or into nothing when the
 * filter would stay the same. Choosing people takes two steps: OnControl only sets choosePeople_,
 * and a later OnIdle runs the dialog, so a window must call both on the same object.
 */
#include "scheduling/filter_choice.h"

#include <utility>

#include "core/services/prompts.h"
#include "people/lists/list_dialogs.h"
#include "ui/controls/people_menu.h"

namespace hv {

std::optional<TFilter> FilterChoice::OnControl(const TFilter& current, int value, kit::Object* control) {
    auto* menu = dynamic_cast<TComboBox*>(control);
    if (!menu) return std::nullopt;
    if (value == TFilter::kPersonControl && menu->Value() == TPeopleMenu::kChoosePeople) {
        menu->SetValue(current.person);
        choosePeople_ = true;
        return std::nullopt;
    }

    TFilter chosen = current;
    chosen.SetPart(value, static_cast<std::int16_t>(menu->Value()));
    if (chosen == current) return std::nullopt;
    BeginBusyCursor();
    return chosen;
}

std::optional<TFilter> FilterChoice::OnIdle(const TFilter& current) {
    // The exchange clears the request before the dialog opens, so one request leads to one dialog,
    // even if it is cancelled.
    if (!std::exchange(choosePeople_, false)) return std::nullopt;
    const ListId people = ChoosePeople();
    if (people == kNoList) return std::nullopt;

    BeginBusyCursor();
    TFilter chosen = current;
    chosen.person = people;
    return chosen;
}

}  // namespace hv
