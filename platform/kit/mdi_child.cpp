/*
 * Wraps a window's widget in a QMdiSubWindow that supplies the title bar and border. The
 * constructor registers this as the host of the window, and the other methods reach it through
 * qt::OuterWidgetOf, so no pointer to it is kept here. Place and FixSize take outer sizes, and
 * Decoration gives what to take off for the inner one.
 */
#include "platform/kit/mdi_child.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/native.h"
#include "platform/kit/window.h"

namespace hv::kit {
namespace {

constexpr QSize kSmallestArea{200, 80};

/// The window manager maps all shortcuts, and Qt's Ctrl+W for Close is one of the program's.
void TrimSystemMenu(QMenu& menu) {
    // actions() returns a copy of the list, so removing an action does not disturb the loop.
    for (QAction* action : menu.actions()) {
        action->setShortcuts(QList<QKeySequence>());
        if (action->isCheckable()) menu.removeAction(action);  // "Stay on Top"
    }
}

}  // namespace

MdiChild::MdiChild(Window& window) : window_(window) {
    auto* host = new QMdiSubWindow;
    host->setWidget(&qt::WidgetOf(window));
    host->widget()->setMinimumSize(kSmallestArea);
    TrimSystemMenu(*host->systemMenu());
    qt::SetHost(window, host);
}

Rect MdiChild::Placement() const {
    return qt::FromQt(qt::OuterWidgetOf(window_).geometry());
}

void MdiChild::Place(const Rect& placement) {
    QWidget& host = qt::OuterWidgetOf(window_);
    host.setGeometry(qt::ToQt(placement));
    // Qt lays a hidden host out only when it shows, which is after the window has laid itself out.
    const Size decoration = Decoration();
    if (!host.isVisible()) window_.SizeTo(host.width() - decoration.width, host.height() - decoration.height);
}

Size MdiChild::Decoration() const {
    // With a frame of 4, a caption of 19 and a border of 1, this would be 8 by 26.
    return {2 * kFrameWidth, 2 * kFrameWidth + kCaptionHeight - kBorderWidth};
}

void MdiChild::FixSize(Size outer) {
    QWidget& host = qt::OuterWidgetOf(window_);
    // The customising hint drops the default boxes, so only those listed here show.
    host.setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Lifts the minimum set in the constructor, which could be larger than the fixed size allows.
    qt::WidgetOf(window_).setMinimumSize(0, 0);
    host.setFixedSize(outer.width, outer.height);
    Place(Rect::At(Placement().TopLeft(), outer));
}

void MdiChild::SetMinimisedTitle(std::string_view title) {
    qt::OuterWidgetOf(window_).setWindowIconText(qt::ToQt(title));
}

bool MdiChild::IsMinimised() const {
    return qt::OuterWidgetOf(window_).isMinimized();
}

bool MdiChild::IsMaximised() const {
    return qt::OuterWidgetOf(window_).isMaximized();
}

void MdiChild::Restore() {
    // showNormal would also show a hidden window, hence the test.
    if (IsMinimised() || IsMaximised()) qt::OuterWidgetOf(window_).showNormal();
}

void MdiChild::Lower() {
    qt::OuterWidgetOf(window_).lower();
}

}  // namespace hv::kit
