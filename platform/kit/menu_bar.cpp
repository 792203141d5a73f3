/*
 * Puts a window inside a QMainWindow with a menu bar and builds each pull-down afresh when it
 * opens. OnOpening first sends the window a command with the id of the pull-down, which the window
 * can refuse, and only then fills the Qt menu from the MenuItem tree, so changes made to the items
 * in between show at once. Choosing an entry posts its own command to the window.
 */
#include "platform/kit/menu_bar.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/native.h"
#include "platform/kit/window.h"

namespace hv::kit {
namespace {

QMainWindow& HostOf(const Window& window) {
    return static_cast<QMainWindow&>(qt::OuterWidgetOf(window));
}

QMenu& MenuAt(const Window& window, int index) {
    return *HostOf(window).menuBar()->actions().at(index)->menu();
}

void Fill(QMenu& menu, const MenuItem& parent, Window& window) {
    for (const MenuItem& item : parent.items) {
        QAction* action = nullptr;
        if (item.IsSeparator()) {
            action = menu.addSeparator();
        } else if (!item.items.empty()) {
            QMenu* submenu = menu.addMenu(qt::ToQt(item.text));
            Fill(*submenu, item, window);
            action = submenu->menuAction();
        } else {
            action = menu.addAction(qt::ToQt(item.text));
            // Copied into the handler, which therefore does not depend on the item still being
            // there when the entry is chosen.
            const tKitEvent command{.type = EV_COMMAND, .code = item.id, .payload = item.payload};
            QObject::connect(action, &QAction::triggered, &menu,
                             [&window, command] { window.Post(command); });
        }
        action->setEnabled(item.enabled);
        // Only ticked items are made checkable, so the others show as plain entries without an
        // empty box.
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
    }
}

}  // namespace

MenuBar::MenuBar(Window& window, std::vector<MenuItem> pullDowns)
    : window_(window), pullDowns_(std::move(pullDowns)) {
    auto* host = new QMainWindow;
    host->setCentralWidget(&qt::WidgetOf(window));
    host->setContextMenuPolicy(Qt::NoContextMenu);
    // Keeps the bar inside the window on desktops that would show it elsewhere.
    host->menuBar()->setNativeMenuBar(false);
    qt::SetHost(window, host);
    for (int index = 0; index < PullDownCount(); ++index) {
        QMenu* menu = host->menuBar()->addMenu(qt::ToQt(pullDowns_[index].text));
        QObject::connect(menu, &QMenu::aboutToShow, menu, [this, index] { OnOpening(index); });
    }
}

void MenuBar::EnablePullDown(int index, bool enabled) {
    if (std::exchange(PullDown(index).enabled, enabled) != enabled)
        MenuAt(window_, index).menuAction()->setEnabled(enabled);
}

Rect MenuBar::Placement() const {
    const QMainWindow& host = HostOf(window_);
    // The corner of the outer frame goes with the size inside it, the same pair that move and
    // resize take in Place. With the inner corner instead, placing a window where it already is
    // would shift it by its title bar.
    return qt::FromQt(QRect(host.pos(), host.size()));
}

void MenuBar::Place(const Rect& placement) {
    HostOf(window_).resize(placement.Width(), placement.Height());
    HostOf(window_).move(placement.left, placement.top);
}

bool MenuBar::IsWindowMinimised() const {
    return HostOf(window_).isMinimized();
}

void MenuBar::OnOpening(int index) {
    // Stays false unless the window answers with something other than a refusal.
    bool allowed = false;
    qt::Guarded([&] {
        allowed = window_.Event({.type = EV_COMMAND, .code = PullDown(index).id}) != EV_LEAVE_REFUSED;
    });
    QMenu& menu = MenuAt(window_, index);
    // clear() removes the entries but not the submenus, which are children of the menu and would
    // pile up with each opening. Deeper ones go with their parents.
    qDeleteAll(menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    menu.clear();
    if (allowed) {
        Fill(menu, PullDown(index), window_);
    } else {
        QTimer::singleShot(0, &menu, &QMenu::close);  // It is too late to keep Qt from showing it.
    }
}

}  // namespace hv::kit
