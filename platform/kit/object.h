#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/kit/event.h"
#include "platform/kit/geometry.h"
#include "platform/kit/screen.h"

namespace hv::kit {

class Object;
class Window;

/// What a leave query asks of the object with the focus, and of each window around it.
struct LeaveQuery {
    /// Where the user goes: an object, or null for another window or the end of this one.
    const Object* target = nullptr;
    /// The user goes nowhere, as when a menu opens or a command runs: what was typed is stored, and only what
    /// cannot be stored refuses. A command that then leaves asks again as it does so.
    bool staying = false;
    /// Staying only to open a menu or to undo: an edit that spans several fields, as a row of a grid does,
    /// stores what its field holds and goes on, so that Undo can take back the last field.
    bool keepsEditing = false;
};

inline constexpr LeaveQuery kStaying{.staying = true};
inline constexpr LeaveQuery kKeepingEdit{.staying = true, .keepsEditing = true};

/// How the kit and the views treat an object.
enum UserFlag : std::uint16_t {
    UF_WANTS_IDLE = 0x1,     ///< Its parent view passes idle turns on to it.
    UF_WANTS_NOTIFY = 0x2,   ///< Its parent view passes change notes on to it.
    UF_WANTS_ENTER = 0x8,    ///< An active window that is given the Enter key.
    UF_WANTS_ESCAPE = 0x10,  ///< An active window that is given the Escape key.
    UF_TAB_STOP = 0x200,     ///< Tab stops here. Controls have it; a view that reads keys sets it.
    UF_SKIP_FOCUS = 0x400,   ///< Neither Tab nor a click brings the focus to it or to anything in it.
    UF_MODAL = 0x800,        ///< A document or modal window: Tab wraps around inside it.
};

/// Anything on the screen: a node of the tree of windows and controls. An object is fully usable from its
/// construction, and shows once it is part of an open window. Positions are pixels in the parent.
class Object {
public:
    /// The window system's side of an object.
    struct Native;

    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Handles an event at once, by calling the small handlers below.
    virtual EventType Event(const tKitEvent& event);
    /// Queues an event for this object.
    void Post(tKitEvent event);

    // The tree.

    Window* Parent() const { return parent_; }
    /// The outermost window around the object, or the object itself.
    Object& Top();
    const Object& Top() const;
    /// The document or modal window (`UF_MODAL`) that the object is or lies in; else the outermost one.
    Object& OwningWindow();
    /// Whether the other object is this one or lies inside it. False for null.
    bool Contains(const Object* other) const;
    /// Whether the object is part of an open window.
    bool IsCreated() const { return created_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool HasFlag(UserFlag flag) const { return (flags_ & flag) != 0; }
    void SetFlag(UserFlag flag, bool on = true);
    /// Sets the help topic that F1 opens here, unless the window manager takes the key.
    void SetHelpContext(int context) { helpContext_ = context; }
    /// The help context of the object or else of the nearest window around it that has one; 0 for none.
    int NearestHelpContext() const;

    // Geometry. A change of size calls `OnSize` at once.

    /// The object's rectangle in its parent; for a top-level window, on the screen.
    Rect Bounds() const;
    /// The object's rectangle in its own coordinates.
    Rect LocalRect() const { return Rect::At({}, Bounds().Extent()); }
    int Width() const { return Bounds().Width(); }
    int Height() const { return Bounds().Height(); }
    void SetBounds(const Rect& bounds);
    void SetBounds(int x, int y, int width, int height) { SetBounds(Rect::At(x, y, width, height)); }
    void MoveTo(int x, int y) { SetBounds(Rect::At({x, y}, Bounds().Extent())); }
    void SizeTo(int width, int height) { SetBounds(Rect::At(Bounds().TopLeft(), {width, height})); }
    Point ToScreen(Point local) const;
    Point FromScreen(Point screen) const;
    /// Puts the object above its siblings. The Tab order stays.
    void Raise();

    // State.

    /// Whether the object and all windows around it are enabled. A disabled object gets no clicks or keys.
    bool IsEnabled() const;
    /// Enables or disables, and repaints. Disabling moves the focus on first.
    virtual void SetEnabled(bool enabled);
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    /// Whether the object has not been hidden by `SetVisible`.
    bool IsVisible() const { return visible_; }
    /// Whether it is part of an open window, and neither it nor a window around it is hidden.
    bool IsShown() const;
    void SetVisible(bool visible);
    /// Chooses the pointer that shows over the object.
    void SetMouseImage(MouseImage image);

    // The focus. Each top-level window keeps its own, whether or not it is in front.

    /// Brings the focus here without a leave query; a window hands it on to its current child or first Tab
    /// stop. Inside a document window that is not active, it only chooses where the focus will return to.
    void SetFocus();
    /// As `SetFocus`, but a window keeps the focus itself.
    void TakeFocus();
    /// Whether the focus is on this very object.
    bool HasFocus() const { return hasFocus_; }
    /// Whether the focus is on the object or inside it.
    bool IsCurrent() const { return current_; }
    /// Whether Tab can stop at the object itself.
    virtual bool IsTabStop() const { return HasFlag(UF_TAB_STOP); }
    /// Sends the object `EV_LEAVE_QUERY`; true unless it refuses. `target` is where the user wants to go,
    /// or null for another window or the end of this one.
    bool AskLeave(const Object* target = nullptr) { return AskLeave(LeaveQuery{.target = target}); }
    bool AskLeave(const LeaveQuery& query);

    /// Queues `WM_TIMER` for the object at every interval. Starting a running timer restarts it.
    void StartTimer(int id, int milliseconds);
    void StopTimer(int id);

    Native& NativeSide() const { return *native_; }

protected:
    explicit Object(std::unique_ptr<Native> native);

    /// The place for layout: called once as the object's window opens, and whenever its size changes.
    virtual void OnSize() {}
    /// The object and all its children are laid out and about to show.
    virtual void OnCreate() {}
    /// The focus entered the object or one of its descendants, or left them.
    virtual void OnCurrent(bool /*current*/) {}
    /// The focus came to this very object, or went from it. The other object may be null.
    virtual void OnFocusGained(Object* /*from*/) {}
    virtual void OnFocusLost(Object* /*to*/) {}
    /// Answers the leave query: store what was typed, or refuse. A window asks its current child.
    virtual bool MayLeave(const LeaveQuery& /*query*/) { return true; }
    virtual void OnTimer(int /*id*/) {}

    // A key is offered to the object with the focus and then to each window around it, until one answers
    // true. Only then does Tab move the focus, or a standard control type the key.

    virtual bool OnKeyDown(const tKitEvent& /*event*/) { return false; }
    virtual bool OnKeyUp(const tKitEvent& /*event*/) { return false; }
    /// An arrow key, Tab or Shift+Tab (`event.key`) that `OnKeyDown` did not take.
    virtual bool OnMoveKey(const tKitEvent& /*event*/) { return false; }
    /// The release of such a key, or `EV_KEY_RELEASED`.
    virtual bool OnMoveKeyReleased() { return false; }
    /// The space bar, or `EV_KEY_SPACE`.
    virtual bool OnSpaceKey() { return false; }
    /// The mouse wheel, offered from the object under the mouse outwards. Positive lines go down.
    virtual bool OnWheel(int /*lines*/) { return false; }

private:
    friend class Focus;
    friend class ObjectRef;
    friend class Window;
    friend class WindowManager;

    void Create();
    void Uncreate();
    bool HandleKey(const tKitEvent& event);
    void NoticeSize();

    std::unique_ptr<Native> native_;
    std::shared_ptr<Object*> slot_;
    Window* parent_ = nullptr;
    std::string name_;
    Size announcedSize_;
    int helpContext_ = 0;
    std::uint16_t flags_ = 0;
    bool created_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    bool current_ = false;
    bool hasFocus_ = false;
};

/// Deletes an object when the main loop next has no handler running, so it may be asked for by the object's
/// own handler.
void DeleteLater(std::unique_ptr<Object> object);

}  // namespace hv::kit
