/*
 * Shows document windows in a QMdiArea while leaving the choice of the active one to the caller.
 * ShowActive stores that choice, and when Qt activates another window by itself, a queued call
 * puts the stored one back. Insert and Remove work on the outer widget of a window, so its
 * MdiChild must exist by then.
 */
#include "platform/kit/mdi_area.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/native.h"
#include "platform/kit/window.h"

namespace hv::kit {

struct MdiArea::State {
    /// Qt also picks an active window of its own, as when one is minimised.
    void ShowActive() const {
        // The comparison ends the cycle: setting the active window raises the signal again, and
        // that call finds nothing left to do.
        if (active && area->currentSubWindow() != active) area->setActiveSubWindow(active);
    }

    QMdiArea* area = nullptr;
    QPointer<QMdiSubWindow> active;
    // Goes away with the state and so cuts the connection, as the area belongs to the frame's
    // widget and may live longer.
    QObject connections;
};

MdiArea::MdiArea(Window& frame) : state_(std::make_unique<State>()) {
    QMdiArea* area = state_->area = new QMdiArea(&qt::WidgetOf(frame));
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area->setBackground(qt::ToQt(Rgb(Colour::DarkGray)));
    area->setFocusPolicy(Qt::NoFocus);
    QObject::connect(
        area, &QMdiArea::subWindowActivated, &state_->connections, [this] { state_->ShowActive(); },
        Qt::QueuedConnection);
}

MdiArea::~MdiArea() = default;

void MdiArea::SetBounds(const Rect& bounds) {
    state_->area->setGeometry(qt::ToQt(bounds));
}

Size MdiArea::Extent() const {
    return qt::FromQt(state_->area->geometry()).Extent();
}

void MdiArea::Insert(Window& document) {
    QWidget& host = qt::OuterWidgetOf(document);
    // Taking the window in may move it, so its placement is noted first and put back.
    const QRect placement = host.geometry();
    state_->area->addSubWindow(&host, host.windowFlags());
    host.setGeometry(placement);
}

void MdiArea::Remove(Window& document) {
    QWidget& host = qt::OuterWidgetOf(document);
    if (host.isMaximized()) host.showNormal();  // Takes its boxes out of the menu bar.
    state_->area->removeSubWindow(&host);
}

void MdiArea::ShowActive(Window* document) {
    state_->active = document ? static_cast<QMdiSubWindow*>(&qt::OuterWidgetOf(*document)) : nullptr;
    state_->ShowActive();
}

}  // namespace hv::kit
