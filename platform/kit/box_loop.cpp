#include "platform/kit/box_loop.h"

#include "platform/kit/event_queue.h"
#include "platform/kit/qt/loop.h"
#include "platform/kit/qt/native.h"
#include "platform/kit/qt/server_picture.h"
#include "platform/kit/window_manager.h"

namespace hv::kit {

BoxLoop::BoxLoop(Window& box) : box_(box) {
    WindowManager::Instance()->Open(box, Modality::Box);
}

BoxLoop::~BoxLoop() {
    if (WindowManager* manager = WindowManager::Instance()) manager->Close(box_);
}

void BoxLoop::Turn() {
    if (!ServeNext()) qt::Pump(true);
    KeepPicture();
}

void BoxLoop::Poll() {
    if (!std::exchange(polled_, true)) {
        box_.UpdateAll();
        qt::WaitUntilOnScreen(qt::OuterWidgetOf(box_));
    }
    qt::Pump(false);
    while (ServeNext()) {
    }
    qt::Pump(false);
    KeepPicture();
}

/// The server shows the box as it now is whenever it comes into view, also while nobody polls.
void BoxLoop::KeepPicture() {
    box_.UpdateAll();
    qt::KeepPictureOnServer(qt::OuterWidgetOf(box_));
}

bool BoxLoop::ServeNext() {
    if (qt::MenuIsOpen()) return false;
    std::optional<tKitEvent> event = Events().TakeFor(box_);
    if (!event) {
        box_.UpdateAll();
        if (!qt::HasInput()) return false;
        event = qt::TakeInput();
    }
    // The view whose press led to the box still needs its release, but only after the box.
    if (event->type == WM_LBUTTONUP && !box_.Contains(event->window.Get()))
        Events().Put(std::move(*event));
    else
        WindowManager::Instance()->Dispatch(*event);
    return true;
}

}  // namespace hv::kit
