/*
 * Opens a menu on the press of the mouse button, without waiting for the release. A press and
 * `OnSelect` both end in `PopUp`, which lets `TrackMenu` run the menu and then reports the choice.
 */
#include "ui/controls/menu_button.h"

#include "core/services/error.h"
#include "core/services/messages.h"
#include "core/services/scoped_value.h"
#include "platform/kit/pop_up_menu.h"
#include "ui/controls/control_support.h"
#include "ui/view_hooks.h"

namespace hv {

EventType TMenuButton::Event(const tKitEvent& event) {
    if (event.type != WM_LBUTTONDOWN) return TButton::Event(event);
    PopUp(event.point);
    return event.type;
}

void TMenuButton::PopUp(Point at) {
    if (items_.empty()) InternalError();
    const std::optional<int> chosen = TrackMenu(at);
    // A menu closed without a choice leaves the value and its tick alone and reports nothing.
    if (!chosen) return;
    // Set before the report, so that a parent that calls `Value` from its handler gets the new
    // one.
    value_ = *chosen;
    ReportToParent(*this, value_);
}

std::optional<int> TMenuButton::TrackMenu(Point at) {
    std::vector<kit::PopUpRow> rows;
    rows.reserve(items_.size());
    for (const tMenuButtonItem& item : items_) {
        rows.push_back({.value = item.value,
                        .text = item.separator ? "" : MessageText(item.text),
                        .enabled = !item.grayed,
                        .checked = item.value == value_});
    }
    SetPressedLook(true);
    Shell().SuppressBalloonHelp(true);
    // Undoes both steps on each way out, after the menu has closed.
    const ScopeExit restore([this] {
        Shell().SuppressBalloonHelp(false);
        SetPressedLook(false);
    });
    return kit::TrackPopUpMenu(*this, at, rows);
}

}  // namespace hv
