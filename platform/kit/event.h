#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>

#include "platform/kit/geometry.h"
#include "platform/kit/object_ref.h"

namespace hv::kit {

/// What an event is about. A handler answers with one of these too: the event's own type when it took the
/// event, `EV_UNHANDLED` when it did not.
enum EventType : std::int16_t {
    EV_UNHANDLED = -2,

    // Messages of the window system. `window` is the object that they are for.
    WM_MOVE = 0x3,              ///< The user moved a top-level or document window.
    WM_ACTIVATE = 0x6,          ///< A top-level window got the keyboard.
    WM_SETFOCUS = 0x7,          ///< `object`: who had the focus.
    WM_KILLFOCUS = 0x8,         ///< `object`: who gets the focus.
    WM_CLOSE = 0x10,            ///< The user asks to close a window.
    WM_QUERYENDSESSION = 0x11,  ///< The desktop is about to end.
    WM_ACTIVATEAPP = 0x1C,      ///< `code`: 1 the program came to the front, 0 it left it.
    WM_FONTCHANGE = 0x1D,       ///< The installed fonts changed.
    WM_MOUSEACTIVATE = 0x21,    ///< A press is about to reach the object.
    WM_NCLBUTTONDOWN = 0xA1,    ///< A press on a title bar, border or menu bar.
    WM_NCRBUTTONDOWN = 0xA4,
    WM_KEYDOWN = 0x100,
    WM_KEYUP = 0x101,
    WM_TIMER = 0x113,  ///< `code`: the timer's id.
    WM_MOUSEMOVE = 0x200,
    WM_LBUTTONDOWN = 0x201,
    WM_LBUTTONUP = 0x202,
    WM_RBUTTONDOWN = 0x204,
    WM_RBUTTONUP = 0x205,
    WM_MOUSEWHEEL = 0x20A,   ///< `code`: the lines to scroll, positive downwards.
    WM_MDIACTIVATE = 0x222,  ///< The active document window changed. `object`: the new one.
    WM_MOUSELEAVE = 0x2A3,   ///< The mouse left a top-level window.

    // Events of the kit.
    KEV_CREATE = -10,        ///< The object has become part of an open window.
    KEV_SIZE = -200,         ///< Its size changed.
    KEV_REDRAW = -202,       ///< A part of it is about to be painted.
    KEV_CURRENT = -204,      ///< The focus entered it or one of its descendants.
    KEV_NOT_CURRENT = -205,  ///< The focus left it and its descendants.
    KEV_SCROLL_VERT = -300,  ///< `scroll`: the new position and the distance. `object`: the scroll bar.
    KEV_SCROLL_HORZ = -301,
    KEV_SCROLL_STEP = -302,   ///< The user worked a scroll bar; for the bar itself.
    KEV_MAKE_CURRENT = -400,  ///< Tells a window that its child `object` became its current one.
    KEV_SELECT = 1002,        ///< A button was clicked or an item chosen.
    KEV_TEXT_CHANGED = 1003,  ///< The user changed the text of a field.
    KEV_MOUSE_DOWN = 1004,    ///< This and the next four: the mouse as a view understands it.
    KEV_MOUSE_UP = 1005,
    KEV_MOUSE_DRAG = 1006,
    KEV_MOUSE_MOVE = 1007,
    KEV_DOUBLE_CLICK = 1008,

    // Events of the program.
    EV_EXIT = 1000,                ///< The program is to end.
    EV_IDLE = 17000,               ///< Nothing waits. `code`: the idle turns in a row before this one.
    EV_WAKE = 17003,               ///< Only makes the loop turn again.
    EV_RUN_DEFERRED_CMD = 17005,   ///< Run the edit command of the payload now.
    EV_DEFER = 17007,              ///< Run it in place of the next idle turn.
    EV_DATA_CHANGED = 17010,       ///< `code`: the change code. The payload is the change note.
    EV_COMMAND = 17020,            ///< `code`: a command or pull-down id.
    EV_CONTROL = 17030,            ///< `code`: the control's value. `object`: the control.
    EV_STRING_LOST_FOCUS = 17040,  ///< `code`: the text field's id.
    EV_KEY_SPACE = 17072,          ///< The space bar was typed.
    EV_FOCUS_GAINED = 17075,       ///< `object`: the button that got the focus.
    EV_FOCUS_LOST = 17080,         ///< `object`: the button that lost it.
    EV_KEY_ENTER = 17085,
    EV_KEY_ESCAPE = 17090,
    EV_KEY_TOGGLE = 17092,       ///< Shift+F8.
    EV_KEY_RELEASED = 17095,     ///< An arrow key or Tab was released.
    EV_GRID_REPLAY_KEY = 17097,  ///< A grid repeats a key after closing its editor.
    EV_LEAVE_QUERY = 17100,      ///< May the window be left? `object`: for whom, or null. `code`: 1 staying,
                                 ///< 3 staying and keeping an edit.
    EV_LEAVE_REFUSED = 17110,    ///< The answer "no" to it.
    EV_END_MODAL = 17210,        ///< Ends the loop of the modal window `object`.
    EV_IMPORT_ASSIGN = 17711,    ///< Private to the import window.
    EV_DELETE_LATER = 20000,     ///< A closed document window is about to be deleted.
};

/// A key. One that types a character has that character's code, a letter its capital's: see `CharKey`.
enum class Key : std::uint16_t {
    None = 0,
    Space = ' ',
    Enter = 0x100,
    Escape,
    Tab,
    BackTab,  ///< Shift+Tab.
    Backspace,
    Insert,
    Delete,
    Home,
    End,
    PageUp,
    PageDown,
    Up,
    Down,
    Left,
    Right,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Modifier,  ///< Shift, Ctrl, Alt or a lock key by itself.
    Other,
};

/// The key of a capital letter, a digit or a punctuation mark.
constexpr Key CharKey(char character) {
    return static_cast<Key>(static_cast<unsigned char>(character));
}

/// The modifier keys that are held.
struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    constexpr bool Any() const { return shift || ctrl || alt; }
    friend constexpr bool operator==(Modifiers, Modifiers) = default;
};

inline constexpr Modifiers kShift{.shift = true};
inline constexpr Modifiers kCtrl{.ctrl = true};
inline constexpr Modifiers kAlt{.alt = true};

/// The state of a scroll bar.
struct tScrollData {
    int position = 0;
    int minimum = 0;
    int maximum = 0;
    int pageStep = 0;
    int lineStep = 0;
};

/// A request to scroll.
struct Scroll {
    int position = 0;  ///< Where to.
    int delta = 0;     ///< How far that is from the old position.
};

/// A value of any type that an event owns. Copies of the event share it.
class Payload {
public:
    Payload() = default;
    template <typename T>
    static Payload Of(T value) {
        Payload payload;
        payload.value_ = std::make_shared<T>(std::move(value));
        payload.type_ = &typeid(T);
        return payload;
    }

    /// The value, or null when there is none of that type.
    template <typename T>
    const T* As() const {
        return type_ && *type_ == typeid(T) ? static_cast<const T*>(value_.get()) : nullptr;
    }

private:
    std::shared_ptr<const void> value_;
    const std::type_info* type_ = nullptr;
};

/// One event. Which fields count depends on the type.
struct tKitEvent {
    EventType type = EV_WAKE;
    int code = 0;
    ObjectRef window{};  ///< The receiver, if it has one. A queued event is dropped when that is deleted.
    ObjectRef object{};  ///< Whom the event is about.
    Payload payload{};

    std::int64_t time = 0;  ///< When the user acted, in milliseconds of the window system's clock.
    Modifiers modifiers{};
    Point point{};            ///< The mouse, in the receiver's coordinates.
    bool leftButton = false;  ///< Whether the left mouse button is held.
    Key key = Key::None;
    char character = 0;       ///< What the key types, or 0.
    bool unstorable = false;  ///< It types a character that program text cannot hold; `character` is 0.
    bool repeat = false;      ///< The key is being held down.
    Scroll scroll{};

    /// Whether this is a message of the window system (`WM_...`).
    bool IsMessage() const { return type > 0 && type < EV_EXIT; }
    /// Whether this is the press of a key with exactly these modifiers.
    bool IsKeyDown(Key which, Modifiers with = {}) const {
        return type == WM_KEYDOWN && key == which && modifiers == with;
    }
};

}  // namespace hv::kit
