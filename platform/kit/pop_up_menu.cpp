#include "platform/kit/pop_up_menu.h"

#include <QMenu>
#include <QTimer>

#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/input.h"
#include "platform/kit/qt/native.h"

namespace hv::kit {

std::optional<int> TrackPopUpMenu(const Object& owner, Point at, std::span<const PopUpRow> rows) {
    QMenu menu(&qt::WidgetOf(owner));
    menu.setAttribute(Qt::WA_NoMouseReplay);  // Else the click that closes it on its button opens it again.
    for (const PopUpRow& row : rows) {
        QAction* action = row.text.empty() ? menu.addSeparator() : menu.addAction(qt::ToQt(row.text));
        action->setData(row.value);
        action->setEnabled(row.enabled);
        action->setCheckable(row.checked);
        action->setChecked(row.checked);
    }
    // Keys typed ahead are the menu's; the release of the click that opens it is not.
    QTimer::singleShot(0, &menu, [] { qt::Guarded(qt::PassKeysToMenu); });
    const QAction* chosen = menu.exec(qt::ToQt(owner.ToScreen(at)));
    qt::RethrowKeptError();
    return chosen ? std::optional(chosen->data().toInt()) : std::nullopt;
}

}  // namespace hv::kit
