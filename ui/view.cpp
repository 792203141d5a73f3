/*
 * Turns kit events into calls of a view's small handlers, and draws the view inside its frame.
 * Event shows each event to the Coach, then dispatches it; TranslateMouse first makes presses,
 * drags, releases and double clicks of the raw button messages, and what HandleMouse does not take
 * goes on to the kit's Window. Idle turns and data changes travel down the tree through
 * PassToChildren. The capture flag belongs to one view, while the last click is shared by all.
 */
#include "ui/view.h"

#include <cstdlib>
#include <utility>

#include "commands/edit_cmd.h"
#include "ui/view_hooks.h"
#include "ui/view_manager.h"

namespace hv {
namespace {

/// The presses of a double click lie closer together than this.
constexpr int kDoubleClickDistance = 4;

/// There is one mouse, so all views share what is known of its last click.
struct LastClick {
    kit::ObjectRef view;
    Point pressedAt;
    std::int64_t releaseTime = 0;
    bool doubleClickPending = false;
} lastClick;

// The pause runs from the last release to this press, the distance from press to press. A press 3
// pixels off in x and y still counts; one 4 pixels off in either does not. A press timed before
// the last release never continues it.
bool ContinuesLastClick(const TView& view, const tKitEvent& press) {
    const std::int64_t pause = press.time - lastClick.releaseTime;
    const Point distance = press.point - lastClick.pressedAt;
    return lastClick.view == &view && pause >= 0 && pause < kit::DoubleClickTime() &&
           std::abs(distance.x) < kDoubleClickDistance && std::abs(distance.y) < kDoubleClickDistance;
}

}  // namespace

TView::TView(const Rect& bounds) : Window(bounds), pen_(*this) {
    SetFlag(UF_WANTS_IDLE);
    SetFlag(UF_WANTS_NOTIFY);
}

EventType TView::Event(const tKitEvent& event) {
    Coach().SeeEvent(event);
    if (event.IsMessage()) Shell().FilterBalloonHelp(event);

    switch (event.type) {
        case EV_IDLE:
            if (HasFlag(UF_WANTS_IDLE)) Idle();
            // The flag speaks for one view only, so children are asked even where this view does
            // not want idle turns.
            PassToChildren(event, UF_WANTS_IDLE);
            break;
        case EV_DATA_CHANGED: HandleChange(event); break;
        case EV_CONTROL:
            ControlCommand(event.code, event.object.Get());
            Coach().NotifyControl(event.code, event.object.Get());
            break;
        case EV_STRING_LOST_FOCUS: StringLostFocus(event.code); break;
        case EV_KEY_ENTER: OnEnterKey(); break;
        case EV_KEY_ESCAPE: OnEscapeKey(); break;
        case EV_FOCUS_GAINED:
        case EV_FOCUS_LOST:
            if (event.object) OnButtonFocus(*event.object.Get(), event.type == EV_FOCUS_GAINED);
            break;
        case KEV_SCROLL_VERT: OnScrollVert(event.scroll); break;
        case KEV_SCROLL_HORZ: OnScrollHorz(event.scroll); break;
        default: {
            const EventType mouseEvent = TranslateMouse(event);
            // A handled mouse event is answered with its translated type; for the rest the kit
            // gets the untranslated event.
            return HandleMouse(mouseEvent, {event.point, event.modifiers}) ? mouseEvent
                                                                           : Window::Event(event);
        }
    }
    return event.type;
}

EventType TView::TranslateMouse(const tKitEvent& event) {
    switch (event.type) {
        // A drag needs both the button and the capture, so after ReleaseMouseCapture the moves of
        // a held button count as plain moves.
        case WM_MOUSEMOVE: return event.leftButton && captured_ ? KEV_MOUSE_DRAG : KEV_MOUSE_MOVE;
        case WM_LBUTTONDOWN:
            lastClick.doubleClickPending = doubleClicks_ && ContinuesLastClick(*this, event);
            // The second press of a double click takes no capture. That is how its release is told
            // from an ordinary one, and why no drags come between.
            captured_ = !lastClick.doubleClickPending;
            if (!captured_) return event.type;
            lastClick.view = this;
            lastClick.pressedAt = event.point;
            return KEV_MOUSE_DOWN;
        case WM_LBUTTONUP: {
            // The time is kept for every release, even one whose capture ended early, so the next
            // press can still be measured against it.
            lastClick.releaseTime = event.time;
            const bool doubleClick = std::exchange(lastClick.doubleClickPending, false);
            // The capture is cleared before OnMouseUp runs, so HasMouseCapture is already false in
            // that handler.
            if (std::exchange(captured_, false)) return KEV_MOUSE_UP;
            return doubleClick ? KEV_DOUBLE_CLICK : event.type;
        }
        default: return event.type;
    }
}

bool TView::HandleMouse(EventType type, const MouseEvent& mouse) {
    switch (type) {
        case KEV_MOUSE_DOWN: OnMouseDown(mouse); return true;
        case KEV_MOUSE_DRAG: OnMouseDrag(mouse); return true;
        case KEV_MOUSE_UP: OnMouseUp(mouse); return true;
        case KEV_DOUBLE_CLICK: OnDoubleClick(mouse); return true;
        case KEV_MOUSE_MOVE:
            // A disabled view swallows the move: its handler is not called, yet the event counts
            // as handled.
            if (IsEnabled()) OnMouseMove(mouse);
            return true;
        default: return false;
    }
}

void TView::HandleChange(const tKitEvent& event) {
    const auto* note = event.payload.As<ChangeNote>();
    if (!note) InternalError();
    // This comes before the flag test, so views that take no notes are redrawn too.
    if (note->Code() == NOTE_REDRAW_ON) InvalidateAll();
    if (HasFlag(UF_WANTS_NOTIFY)) {
        Notify(*note);
        Coach().NotifyChange(*note);
    }
    PassToChildren(event, UF_WANTS_NOTIFY);
}

void TView::PassToChildren(const tKitEvent& event, kit::UserFlag flag) {
    // Tested just before each call, because the handler of an earlier child may have destroyed
    // this one or given it another parent.
    for (const kit::ObjectRef& child : ChildRefs())
        if (child && child->Parent() == this && child->HasFlag(flag)) child->Event(event);
}

void TView::SetFrame(Relief relief, FrameSides sides, int width) {
    frameRelief_ = relief;
    frameSides_ = sides;
    frameWidth_ = width;
    // Sides without a frame get no margin: a width of 2 on the left and top gives margins of 2, 2,
    // 0 and 0.
    const auto margin = [&](FrameSides side) { return (sides & side) != 0 ? width : 0; };
    pen_.SetMargins({margin(FRAME_LEFT), margin(FRAME_TOP), margin(FRAME_RIGHT), margin(FRAME_BOTTOM)});
    Invalidate();
}

Size TView::SetFrameAndShrink(Relief relief, FrameSides sides, Size size) {
    SetFrame(relief, sides);
    // Reads back what SetFrame has just set. With all four sides framed, a size of 100 by 50
    // leaves 98 by 48.
    const Margins& margins = pen_.GetMargins();
    return {size.width - margins.left - margins.right, size.height - margins.top - margins.bottom};
}

void TView::Render(const Rect& area) {
    // The area comes in with the margins included, while Paint works inside them. If only the
    // frame needs drawing, nothing is left and Paint is skipped.
    const Rect inside = pen_.RemoveMargins(area).Intersected(pen_.DrawArea());
    if (!inside.IsEmpty()) {
        // Both guards last until the end of this block, so the frame below is drawn free of
        // Paint's clip and colours.
        const auto clip = pen_.ClipTo(inside);
        const auto colours = pen_.SavePalette();
        Paint(inside);
    }
    if (frameSides_ != FRAME_NONE) pen_.DrawViewFrame(frameRelief_, frameSides_, frameWidth_);
}

void TView::Paint(const Rect& area) {
    pen_.FillRect(area);
}

void TView::Redraw(const Rect& area) {
    // The caller's area lies inside the margins; they are added here because Render takes them off
    // again.
    Invalidate(pen_.AddMargins(area));
    Update();
}

void TView::Redraw() {
    Invalidate();
    Update();
}

void TView::DoCommand(CommandId command, const Payload& /*data*/) {
    PassToEditCmd(command);
}

void TView::PassToEditCmd(CommandId command) {
    const bool isEdit = command == CMD_UNDO || command == CMD_CUT || command == CMD_COPY ||
                        command == CMD_PASTE || command == CMD_DELETE;
    if (editCmd_ && isEdit) editCmd_->Run(command, DispatchMode::Queued);
}

bool TView::InActiveWindow() {
    // With no active window this compares against null and answers false.
    return &OwningWindow() == ActiveWindow();
}

void TView::DrawRaisedEdge() {
    pen_.DrawRaisedBox(pen_.DrawArea());
}

void SendControlCommand(kit::Object& receiver, int value, kit::Object* control) {
    // Calls Event directly instead of queueing, so the receiver's ControlCommand has run by the
    // time this returns.
    receiver.Event({.type = EV_CONTROL, .code = value, .window = &receiver, .object = control});
}

}  // namespace hv
