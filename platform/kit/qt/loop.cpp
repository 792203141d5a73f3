/*
 * Runs Qt in single turns for the program's own loops and carries exceptions past Qt's stack
 * frames. `Guarded` keeps what program code throws while Qt is calling it, and `Pump` throws it
 * again once Qt has returned. Each turn brings canvases and focus up to date, processes events,
 * gives collected input to an open menu and then frees objects due for deletion.
 */
#include "platform/kit/qt/loop.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMenuBar>
#include <QThread>
#include <QWindow>
#include <exception>
#include <utility>

#include "platform/kit/qt/input.h"
#include "platform/kit/qt/native.h"
#include "platform/kit/window_manager.h"

namespace hv::kit::qt {
namespace {

std::exception_ptr keptError;
int guardedDepth = 0;
bool waiting = false;

}  // namespace

// After a first error, further calls are skipped until `RethrowKeptError` empties the slot, so a
// later error cannot replace it.
void Guarded(const std::function<void()>& code) noexcept {
    if (keptError) return;
    ++guardedDepth;
    try {
        code();
    } catch (...) {
        keptError = std::current_exception();
        CloseMenus();
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        WakeLoop();
    }
    --guardedDepth;
}

void RethrowKeptError() {
    if (!keptError) return;
    // A menu may have opened since the error was caught.
    CloseMenus();
    std::rethrow_exception(std::exchange(keptError, nullptr));
}

bool InsideGuardedCall() {
    return guardedDepth > 0;
}

void Pump(bool wait) {
    RethrowKeptError();
    FlushCanvases();
    SyncFocus();
    if (MenuIsOpen() && HasInput()) {
        PassInputToMenu();  // Now, as Qt is about to give the menu newer input directly.
        wait = false;
    }
    // Turns can nest: a `Pump(false)` inside a waiting `Pump(true)` clears the flag, then puts
    // true back for the outer one.
    const bool wasWaiting = std::exchange(waiting, wait);
    QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
    waiting = wasWaiting;
    PassInputToMenu();
    // `processEvents` leaves deferred deletions alone. Inside a guarded call, Qt frames further up
    // may still use those objects.
    if (!InsideGuardedCall()) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RethrowKeptError();
}

void WaitUntilOnScreen(const QWidget& window) {
    constexpr int kLongestWait = 300;  // milliseconds
    for (const QDeadlineTimer deadline(kLongestWait); !deadline.hasExpired(); QThread::msleep(1)) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (window.windowHandle()->isExposed()) return;
    }
}

void WakeLoop() {
    if (waiting) QAbstractEventDispatcher::instance()->wakeUp();
}

bool MenuIsOpen() {
    return QApplication::activePopupWidget() != nullptr;
}

bool ClosedMenuIsActive() {
    const QWidget* active = QApplication::activeWindow();
    return active && active->windowType() == Qt::Popup && !active->isVisible();
}

void CloseMenus() {
    // A popup may refuse to close; hiding it lets the loop end.
    while (QWidget* popup = QApplication::activePopupWidget())
        if (!popup->close()) popup->hide();
}

void SyncFocus() {
    const WindowManager* manager = WindowManager::Instance();
    const Object* focus = manager ? manager->FocusObject() : nullptr;
    if (!focus || MenuIsOpen()) return;
    QWidget& widget = WidgetOf(*focus);
    const QWidget* holder = widget.window()->focusWidget();
    if (holder != &widget && widget.isVisible() && !qobject_cast<const QMenuBar*>(holder))
        widget.setFocus(Qt::OtherFocusReason);
}

}  // namespace hv::kit::qt
