/*
 * Routes `KEV_SELECT` to `OnSelect`, whose base version runs the stored action, and leaves other
 * events to `Object`.
 */
#include "platform/kit/control.h"

#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/native.h"

namespace hv::kit {

Control::Control(std::unique_ptr<Native> native, const Rect& bounds) : Object(std::move(native)) {
    SetFlag(UF_TAB_STOP);
    SetBounds(bounds);
}

EventType Control::Event(const tKitEvent& event) {
    if (event.type != KEV_SELECT) return Object::Event(event);
    // Only `event` is read after this call, since the action may have deleted the control.
    OnSelect();
    return event.type;
}

void Control::SetFont(const Font& font) {
    qt::WidgetOf(*this).setFont(qt::ToQt(font));
}

void Control::OnSelect() {
    // A copy, since the action may delete the control.
    if (const std::function<void()> action = action_) action();
}

}  // namespace hv::kit
