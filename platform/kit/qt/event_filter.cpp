#include <QKeyEvent>
#include <QMenuBar>
#include <QWindow>
#include <utility>

#include "platform/kit/event_queue.h"
#include "platform/kit/qt/input.h"
#include "platform/kit/qt/loop.h"
#include "platform/kit/qt/native.h"
#include "platform/kit/window_manager.h"

namespace hv::kit::qt {
namespace {

Window* TopLevelOf(const QWindow& window) {
    const WindowManager* manager = WindowManager::Instance();
    if (!manager) return nullptr;
    for (Window* top : manager->Windows())
        if (OuterWidgetOf(*top).windowHandle() == &window) return top;
    return nullptr;
}

/// A menu that has just closed still gets the keys that were typed while it held the keyboard. They belong to
/// the window under it.
QWindow& KeyReceiver(QWindow& window) {
    const bool isMenu = window.type() == Qt::Popup && window.transientParent();
    return isMenu ? KeyReceiver(*window.transientParent()) : window;
}

/// Qt announces each key before its press, and a drop-down list already closes on the announcement of Enter.
bool IsPressThatClosedMenu(const QEvent& event) {
    static bool announcedToMenu = false;
    if (event.type() == QEvent::ShortcutOverride) announcedToMenu = MenuIsOpen();
    return event.type() == QEvent::KeyPress && std::exchange(announcedToMenu, false) && !MenuIsOpen();
}

/// Input is taken where it enters a top-level window: there each physical event comes once, and Qt has not
/// yet moved the focus for it.
bool FilterInput(QWindow& window, QEvent& event) {
    if (IsBeingForwarded(event)) return false;
    if (IsPressThatClosedMenu(event)) return true;
    if (MenuIsOpen()) {
        NoteModifiers(event);
        return false;
    }
    Window* top = TopLevelOf(window);
    if (!top) return false;

    const bool repeatedRelease =
        event.type() == QEvent::KeyRelease && static_cast<QKeyEvent&>(event).isAutoRepeat();
    if (event.type() != QEvent::ShortcutOverride && !repeatedRelease) CollectInput(window, *top, event);
    event.accept();
    return true;
}

bool FilterWindowEvent(QWindow& window, QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel: return FilterInput(window, event);
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride: return FilterInput(KeyReceiver(window), event);
        case QEvent::FocusIn:
        case QEvent::Leave:
            if (Window* top = TopLevelOf(window))
                CollectMessage(
                    {.type = event.type() == QEvent::Leave ? WM_MOUSELEAVE : WM_ACTIVATE, .window = top});
            return false;
        default: return false;
    }
}

/// Closing a menu destroys its window, and with it the keys that are still on their way there.
bool HideMenuInsteadOfClosing(QWidget& widget, QEvent& event) {
    const bool closesMenu = event.type() == QEvent::Close && widget.windowType() == Qt::Popup;
    if (!closesMenu || widget.testAttribute(Qt::WA_DeleteOnClose) || !ObjectOf(&widget)) return false;
    widget.hide();
    event.ignore();
    return true;
}

/// Only windows that the user can move, size or close are of interest: top-level ones and those with a host.
bool FilterWidgetEvent(const QWidget& widget, QEvent& event) {
    const QEvent::Type type = event.type();
    if (type != QEvent::Close && type != QEvent::Move && type != QEvent::Resize) return false;
    Object* object = ObjectOf(&widget);
    if (!object || !object->IsCreated() || (object->Parent() && !object->NativeSide().host)) return false;

    const bool outer = &widget == &OuterWidgetOf(*object);
    if (type == QEvent::Resize && &widget == &WidgetOf(*object))
        Events().PutOnce({.type = KEV_SIZE, .window = object});
    if (type == QEvent::Move && outer) Events().PutOnce({.type = WM_MOVE, .window = object});
    if (type != QEvent::Close || !outer) return false;

    CollectMessage({.type = WM_CLOSE, .window = object});
    event.ignore();
    return true;
}

/// The window system can give the focus to a menu that has already closed, and then give it back. The menu
/// bar would leave the keyboard mode that keys typed since have put it in.
bool KeepMenuBarThroughLateActivation(const QWidget& widget, const QEvent& event) {
    if (event.type() != QEvent::FocusOut || !qobject_cast<const QMenuBar*>(&widget)) return false;
    return static_cast<const QFocusEvent&>(event).reason() == Qt::ActiveWindowFocusReason &&
           ClosedMenuIsActive();
}

class EventFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched->isWindowType()) return FilterWindowEvent(*static_cast<QWindow*>(watched), *event);
        if (!watched->isWidgetType()) return false;
        auto& widget = *static_cast<QWidget*>(watched);
        return KeepMenuBarThroughLateActivation(widget, *event) || HideMenuInsteadOfClosing(widget, *event) ||
               FilterWidgetEvent(widget, *event);
    }
};

}  // namespace

void InstallEventFilter(QObject& application) {
    application.installEventFilter(new EventFilter(&application));
}

}  // namespace hv::kit::qt
