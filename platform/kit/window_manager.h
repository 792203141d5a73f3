#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/window.h"

namespace hv::kit {

/// Which other windows stay usable while a top-level window is open.
enum class Modality : std::uint8_t {
    None,   ///< All.
    Modal,  ///< Only tool windows and the windows opened after it.
    Box,    ///< None: see `BoxLoop`.
};

/// Keeps the top-level windows and delivers events to their objects. It asks the active window's leave query
/// before a press or Tab, and drops the action on a refusal; once the query allows it, the action goes on,
/// also after a box in which the user answered it. A press that leaves the focus where it is, as on a menu
/// bar, a title bar or a button that takes no focus, only asks it to store what was typed; on the menu bar or
/// the tool bar of a frame around document windows, an edit under way also goes on. One exists at a time.
class WindowManager {
public:
    WindowManager();
    virtual ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    /// The manager, or null while there is none.
    static WindowManager* Instance();

    /// Delivers input to the object it is meant for and any other event to its receiver. With no receiver,
    /// `EV_IDLE` and `EV_DATA_CHANGED` go to every window and the rest to the front one; `EV_EXIT` is only
    /// answered, and `WM_QUERYENDSESSION` is answered `EV_EXIT` unless a modal window is open.
    virtual EventType Event(const tKitEvent& event);

    /// Shows a window that stays the caller's, and brings it to the front. A modal window or box that would
    /// overlap a tool window goes beside it: across into the room left or right of it, else the tool window
    /// moves up or down, else both do. Unless the user has moved the tool window meanwhile, it goes back when
    /// the window closes. Where the screen cannot hold them apart, both stay where they are.
    void Open(Window& window, Modality modality = Modality::None);
    /// Keeps the tool windows clear of a document window that has come to the front, whose outer bounds on
    /// the screen are `document` and which may stand anywhere in `room`: a tool window moves up or down out
    /// of its way, else the answer is a place for the document across in the room beside it, else both move.
    /// Answers where the document is to stand, its own place where nothing can clear it. The tool windows
    /// that moved for the document before go back first, unless the user has moved them since; with an empty
    /// `document` they only go back.
    Rect KeepToolsClearOf(const Rect& document, const Rect& room);
    /// Shows a window that the manager owns: it is deleted after it is closed, or with the manager.
    template <typename T>
    T& Add(std::unique_ptr<T> window) {
        T& added = *window;
        Adopt(std::move(window));
        return added;
    }
    /// Takes a window off the screen; the one behind it comes to the front.
    void Close(Window& window);
    /// Brings an open window to the front and gives it the keyboard, unless a modal window is in its way.
    void Activate(Window& window);

    /// The open windows, the front one first.
    std::vector<Window*> Windows() const;
    /// The front window that is no tool window and no box, or null.
    Window* First() const;
    /// The open window of a name, or null.
    Window* Find(std::string_view name) const;
    /// The window that gets input: the front window or its active document window. May be null.
    Window* ActiveWindow() const;
    /// The top-level window that has the keyboard, tool windows and boxes included. May be null.
    Window* KeyboardWindow() const;
    /// The object in it that has the focus, or null.
    Object* FocusObject() const;
    /// Whether a modal window or a box is open.
    bool IsModal() const;
    bool HasOpenBox() const;
    /// Whether a modal window or a box keeps input from a top-level window.
    bool IsBlocked(const Window& window) const;

    /// Asks the active window whether the user may go to `target` (null: another window). False when it
    /// refuses.
    bool MayLeaveFor(Object* target);
    /// The same for a menu that opens where the focus is: the active window stores what was typed, and an
    /// edit under way goes on.
    bool MayOpenMenu();

    /// The note that a text field shows when it refuses a character that program text cannot hold, with
    /// `letter` where the character is to be named; `pasted` when it came with a paste, of which nothing went
    /// in. Without a note the field only beeps.
    virtual std::string RefusedCharacterNote(std::string_view /*letter*/, bool /*pasted*/) const {
        return {};
    }

    /// A dialog of the window system's own (file, print or message box), which runs a loop of its own, opens
    /// at `outer` (with its frame, on the screen). As a box that `Open` shows, it goes beside the tool
    /// windows in its way, or they yield; the answer is where it goes. `SystemDialogClosed` puts the tools
    /// back.
    Rect OpenSystemDialog(const Rect& outer);
    /// The same when the last one that opened has changed its size.
    Rect SystemDialogResized(const Rect& outer);
    void SystemDialogClosed();

protected:
    /// No object took the F1 key. The context is 0 when none is set.
    virtual void OnHelpKey(int /*context*/) {}
    /// A tool window has opened, so that the document window in front can be kept clear of it.
    virtual void OnToolOpened() {}
    /// A modal window, box or dialog of the window system's is about to show. No idle turn comes while it
    /// does, so what shows behind it must be brought up to date now.
    virtual void OnModalOpening() {}

private:
    friend class BoxLoop;
    /// A tool window that moved out of the way of a window, and where it was before.
    struct ToolMove {
        ObjectRef tool;
        Point from;
        Point to;
    };
    struct Entry {
        Window* window;
        Modality modality;
        int serial;
        std::unique_ptr<Window> owned;
        std::vector<ToolMove> moved = {};
    };

    void Adopt(std::unique_ptr<Window> window);
    void KeepApartFromTools(Entry& entry);
    /// Where a window that opens at `outer` goes so that no tool window is in its way; the tools that yield
    /// are moved, and noted in `moved`.
    Rect PlaceApartFromTools(Rect outer, std::vector<ToolMove>& moved);
    void PutToolsBack(const std::vector<ToolMove>& moved);
    void MoveTool(Window& tool, Point corner, std::vector<ToolMove>& moved);
    const Entry* EntryOf(const Object& window) const;
    bool BringToFront(Window& window);
    void ShowFrontWindow();
    void ShowBlockingWindow();
    bool AskToLeave(const LeaveQuery& query);
    bool NeedsLeaveQuery(const Object& target) const;
    EventType Dispatch(const tKitEvent& event);
    EventType DeliverToAll(const tKitEvent& event);
    EventType DeliverToTopLevel(const tKitEvent& event);
    EventType DeliverPress(const tKitEvent& event);
    EventType DeliverMouse(const tKitEvent& event);
    EventType DeliverWheel(const tKitEvent& event);
    EventType DeliverKey(const tKitEvent& event);
    bool HandleStandardKey(const tKitEvent& event, Object& focus);
    void StepFocus(Object& focus, bool forwards);

    std::vector<Entry> entries_;
    int opened_ = 0;
    int boxesOpened_ = 0;
    const Window* asked_ = nullptr;
    std::vector<ToolMove> documentMoves_;                   ///< For the document window in front.
    std::vector<std::vector<ToolMove>> systemDialogMoves_;  ///< For each dialog of the window system's.
};

}  // namespace hv::kit
