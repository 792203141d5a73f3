/*
 * Turns scrolling by the user into a request that the parent decides on. Each Qt action comes back
 * to the bar as KEV_SCROLL_STEP, on which Event puts the thumb back to data_.position and
 * RequestPosition tells the parent. Only SetScroll changes data_.
 */
#include "platform/kit/scroll_bar.h"

#include <QScrollBar>

#include "platform/kit/qt/native.h"
#include "platform/kit/window.h"

namespace hv::kit {
namespace {

QScrollBar& WidgetOf(const ScrollBar& bar) {
    return static_cast<QScrollBar&>(qt::WidgetOf(bar));
}

}  // namespace

ScrollBar::ScrollBar(Orientation orientation, const Rect& bounds)
    : Control(std::make_unique<Native>(
                  new QScrollBar(orientation == Orientation::Vertical ? Qt::Vertical : Qt::Horizontal)),
              bounds),
      orientation_(orientation) {
    SetFlag(UF_SKIP_FOCUS);
    SetScroll({});
    QScrollBar& widget = WidgetOf(*this);
    // Without tracking, a drag triggers no action until the thumb is let go.
    widget.setTracking(false);
    widget.setContextMenuPolicy(Qt::PreventContextMenu);
    // Qt emits this before the value changes, so the wanted place is in sliderPosition.
    QObject::connect(&widget, &QScrollBar::actionTriggered, [self = ObjectRef(this), &widget] {
        if (self) self->Post({.type = KEV_SCROLL_STEP, .scroll = {.position = widget.sliderPosition()}});
    });
}

EventType ScrollBar::Event(const tKitEvent& event) {
    if (event.type != KEV_SCROLL_STEP) return Control::Event(event);
    WidgetOf(*this).setValue(data_.position);
    RequestPosition(event.scroll.position);
    return event.type;
}

void ScrollBar::SetScroll(const tScrollData& data) {
    data_ = data;
    // RequestPosition clamps to this range, which needs a maximum no lower than the minimum.
    data_.maximum = std::max(data.maximum, data.minimum);
    QScrollBar& widget = WidgetOf(*this);
    widget.setRange(data_.minimum, data_.maximum);
    widget.setPageStep(data_.pageStep);
    widget.setSingleStep(data_.lineStep);
    // A thumb that the user is dragging is not pulled away.
    if (!widget.isSliderDown()) widget.setValue(data_.position);
}

// With a range of 0 to 100 and the bar at 40, a wanted 250 sends position 100 and a change of 60.
void ScrollBar::RequestPosition(long long wanted) {
    const auto position = static_cast<int>(std::clamp<long long>(wanted, data_.minimum, data_.maximum));
    if (position == data_.position || !Parent()) return;
    Parent()->Event({.type = orientation_ == Orientation::Vertical ? KEV_SCROLL_VERT : KEV_SCROLL_HORZ,
                     .window = Parent(),
                     .object = this,
                     .scroll = {position, position - data_.position}});
}

}  // namespace hv::kit
