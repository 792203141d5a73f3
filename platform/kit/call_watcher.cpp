/*
 * While a `CallWatcher` lives, its timer keeps asking the given function whether the program was
 * called, and each yes brings the windows up.
 */
#include "platform/kit/call_watcher.h"

#include <QApplication>
#include <QTimer>

#include "platform/kit/qt/native.h"
#include "platform/kit/window_manager.h"

namespace hv::kit {
namespace {

constexpr int kWatchMilliseconds = 300;

void Show(QWidget& window) {
    // Only the minimised bit is cleared, so a maximised window comes back maximised.
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
}

/// The windows come up in their order, and the one that waits for the user gets the keyboard.
void ComeToFront() {
    const WindowManager* manager = WindowManager::Instance();
    if (!manager || !manager->KeyboardWindow()) return;
    const std::vector<Window*> windows = manager->Windows();
    // Raised from last to first, so that the first in the list ends on top.
    for (auto window = windows.rbegin(); window != windows.rend(); ++window)
        Show(qt::OuterWidgetOf(**window));

    // A modal widget is raised after the rest and takes the keyboard.
    QWidget* front = QApplication::activeModalWidget();
    if (!front) front = &qt::OuterWidgetOf(*windows.front());
    Show(*front);
    front->activateWindow();
}

}  // namespace

CallWatcher::CallWatcher(std::function<bool()> wasCalled) : timer_(std::make_unique<QTimer>()) {
    timer_->callOnTimeout([wasCalled = std::move(wasCalled)] {
        if (wasCalled()) ComeToFront();
    });
    timer_->start(kWatchMilliseconds);
}

CallWatcher::~CallWatcher() = default;

}  // namespace hv::kit
