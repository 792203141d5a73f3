#pragma once

#include <cstdint>

#include "core/services/broadcast.h"
#include "core/services/command_id.h"
#include "platform/kit/window.h"
#include "ui/kit_types.h"
#include "ui/penwork.h"

namespace hv {

class TEditCmd;

/// What the left mouse button did, and where in the view.
struct MouseEvent {
    Point point;
    Modifiers modifiers;
};

enum class Axes : std::uint8_t { Vertical, Horizontal, Both };

/// The base of every window, card, panel, grid and drawn control. A subclass adds its children in its
/// constructor, places them in `OnSize`, draws in `Paint`, and overrides the small handlers that it needs,
/// here and in `kit::Object` (focus, keys, timers, `MayLeave`). A view that reads keys sets `UF_TAB_STOP`.
class TView : public kit::Window {
public:
    explicit TView(const Rect& bounds = {});

    /// Shows the event to the Coach and the tool-tips, and calls the handler for it.
    EventType Event(const tKitEvent& event) override;

    /// Gives the view a frame on some sides, and the painter margins of that width there.
    void SetFrame(Relief relief, FrameSides sides, int width = 1);
    /// Sets a frame of one pixel and answers what is left of a size inside it.
    Size SetFrameAndShrink(Relief relief, FrameSides sides, Size size);

    /// The painter. Drawing is no change to the view, so even a const view has one.
    PENWORK& Pen() const { return pen_; }
    /// Paints a part of the drawing area, or the whole view, at once. `Invalidate` is cheaper where the next
    /// turn of the loop is soon enough.
    void Redraw(const Rect& area);
    void Redraw();

    /// Sets the command that Undo, Cut, Copy, Paste and Delete go to. It stays the caller's.
    void SetEditCmd(TEditCmd* command) { editCmd_ = command; }
    TEditCmd* EditCmd() const { return editCmd_; }

    /// Carries out a command of a menu, key or the toolbar; `data` is what its item stands for, if anything.
    /// The base hands the five edit commands to `PassToEditCmd`.
    virtual void DoCommand(CommandId command, const Payload& data);
    /// Runs Undo, Cut, Copy, Paste or Delete on the edit command, if there is one; ignores any other command.
    void PassToEditCmd(CommandId command);
    /// Data changed. Every view with `UF_WANTS_NOTIFY` hears of it, parents before their children.
    virtual void Notify(const ChangeNote& /*note*/) {}
    /// A control reports its value. `control` may be null.
    virtual void ControlCommand(int /*value*/, kit::Object* /*control*/) {}

    /// Whether the view is part of the active window.
    bool InActiveWindow();
    /// Whether the view shows in its whole height or width, in the active window, with no Coach window about.
    bool IsFullyShown(Axes axes);

protected:
    /// Paints a part of the drawing area, to which the painter is clipped. The base fills it with the
    /// background. Colours that it changes are put back afterwards.
    virtual void Paint(const Rect& area);
    /// Nothing waits in the event queue. Reaches every view with `UF_WANTS_IDLE`, parents first.
    virtual void Idle() {}
    /// The text field with this id lost the focus.
    virtual void StringLostFocus(int /*id*/) {}

    /// A press. The view captures the mouse: it gets drags and the release, wherever they happen.
    virtual void OnMouseDown(const MouseEvent& /*mouse*/) {}
    virtual void OnMouseDrag(const MouseEvent& /*mouse*/) {}
    virtual void OnMouseUp(const MouseEvent& /*mouse*/) {}
    /// A move while the mouse is not captured.
    virtual void OnMouseMove(const MouseEvent& /*mouse*/) {}
    /// The release of a double click's second press, which gives neither `OnMouseDown` nor `OnMouseUp`.
    virtual void OnDoubleClick(const MouseEvent& /*mouse*/) {}
    /// A child scroll bar asks the view to scroll.
    virtual void OnScrollVert(const Scroll& /*scroll*/) {}
    virtual void OnScrollHorz(const Scroll& /*scroll*/) {}
    /// Enter and Escape, for an active window with `UF_WANTS_ENTER` or `UF_WANTS_ESCAPE`.
    virtual void OnEnterKey() {}
    virtual void OnEscapeKey() {}
    /// A button of this document or modal window that reports its focus got or lost it.
    virtual void OnButtonFocus(kit::Object& /*button*/, bool /*gained*/) {}

    bool HasMouseCapture() const { return captured_; }
    /// Ends the capture early: the press gives no drags and no `OnMouseUp`.
    void ReleaseMouseCapture() { captured_ = false; }
    /// Without double clicks, every press is an `OnMouseDown`.
    void AllowDoubleClicks(bool allow) { doubleClicks_ = allow; }

    /// Draws a raised edge of two pixels around the inside of the view.
    void DrawRaisedEdge();

    void Render(const Rect& area) final;

private:
    EventType TranslateMouse(const tKitEvent& event);
    bool HandleMouse(EventType type, const MouseEvent& mouse);
    void HandleChange(const tKitEvent& event);
    void PassToChildren(const tKitEvent& event, kit::UserFlag flag);

    mutable PENWORK pen_;
    TEditCmd* editCmd_ = nullptr;
    Relief frameRelief_ = Relief::Sunken;
    FrameSides frameSides_ = FRAME_NONE;
    int frameWidth_ = 0;
    bool captured_ = false;
    bool doubleClicks_ = true;
};

/// Tells a view, at once, that a control has a value for it.
void SendControlCommand(kit::Object& receiver, int value, kit::Object* control);

}  // namespace hv
