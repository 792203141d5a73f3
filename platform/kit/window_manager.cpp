/*
 * Keeps the open top-level windows in one list, front first, and routes their input. Open, Close
 * and Activate change the list and then make Qt show and focus its first window; Dispatch sorts
 * events into keys, presses, other mouse input and broadcasts. Before the focus moves, AskToLeave
 * lets the active window refuse. The serial numbers given at opening decide which windows a modal
 * one blocks. A handler may delete objects or close windows, so references are tested again after
 * calls that run program code.
 */
#include "platform/kit/window_manager.h"

#include <QApplication>
#include <QMenuBar>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ranges>
#include <utility>

#include "platform/kit/button.h"
#include "platform/kit/event_queue.h"
#include "platform/kit/focus.h"
#include "platform/kit/qt/loop.h"
#include "platform/kit/qt/native.h"
#include "platform/kit/qt/server_picture.h"
#include "platform/kit/text_control.h"

namespace hv::kit {
namespace {

// Set while a manager lives and null otherwise, which is why a window's destructor tests it.
WindowManager* instance = nullptr;

Qt::WindowFlags FlagsOf(WindowStyle style) {
    // CustomizeWindowHint turns off Qt's default decorations, so a titled window gets just the
    // hints named here.
    const Qt::WindowFlags titled = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    switch (style) {
        case WindowStyle::Dialog: return Qt::Dialog | titled;
        case WindowStyle::Bare: return Qt::Dialog | Qt::FramelessWindowHint;
        case WindowStyle::Tool: return Qt::Tool | Qt::WindowStaysOnTopHint | titled;
        case WindowStyle::Resizable: break;
    }
    return Qt::Window;
}

/// Gives a window without a host its style and an icon, and ties a dialog to the window that it stays above.
void ApplyStyle(Window& window, const Window* behind) {
    if (window.NativeSide().host) return;
    QWidget& widget = qt::WidgetOf(window);
    // Changing the flags can make Qt hide the widget and set it up anew. The geometry is put back
    // at once; Open shows the window later.
    const QRect geometry = widget.geometry();
    widget.setWindowFlags(FlagsOf(window.Style()));
    widget.setGeometry(geometry);
    if (behind && widget.windowIcon().isNull()) widget.setWindowIcon(qt::OuterWidgetOf(*behind).windowIcon());
    if (window.Style() == WindowStyle::Resizable) return;

    widget.setFixedSize(geometry.size());
    widget.setAttribute(Qt::WA_ShowWithoutActivating, window.Style() == WindowStyle::Tool);
    if (window.Style() == WindowStyle::Tool || !behind) return;
    // Asking for the id makes Qt create the native window; until then windowHandle() is null and
    // could not be given a parent.
    widget.winId();
    widget.windowHandle()->setTransientParent(qt::OuterWidgetOf(*behind).windowHandle());
}

Window& TopWindowOf(Object& object) {
    // The cast relies on the outermost object being a Window.
    return static_cast<Window&>(object.Top());
}

/// Offers an event to an object and then to each window around it.
bool Bubble(const tKitEvent& event, Object* first) {
    for (ObjectRef object = first; object; object = object->Parent()) {
        // A disabled object is passed over, but the windows around it are still asked.
        if (object->IsEnabled() && object->Event(event) != EV_UNHANDLED) return true;
        // The handler deleted its object, so the way to the parent is lost. The event counts as
        // handled, or the caller would go on to use it.
        if (!object) return true;
    }
    return false;
}

/// The first usable button that passes a test, in the document or modal window around an object.
template <typename Test>
Button* FindButton(Object& near, Test test) {
    Object& owner = near.OwningWindow();
    for (Object* object : static_cast<Window&>(owner).Subtree()) {
        auto* button = dynamic_cast<Button*>(object);
        // The comparison of owners leaves out buttons that lie deeper, in a document window inside
        // a frame. Among the rest the first in Tab order wins.
        if (button && button->IsEnabled() && button->IsShown() && &button->OwningWindow() == &owner &&
            test(*button))
            return button;
    }
    return nullptr;
}

bool IsDefaultButton(const Button& button) {
    const auto* push = dynamic_cast<const PushButton*>(&button);
    return push && push->IsDefault();
}

/// Which of a window and a tool window gives way first where they would overlap.
enum class Yields : std::uint8_t { Window, Tool };

/// Places for a window and a tool window, as outer bounds, in which neither covers the other, the window
/// stays in `room` and the tool window on the screen where they move. Each kind of move is tried only when
/// the ones before it found no room, and the least of it is taken: none, the window across, the tool window
/// up or down, both up or down centred together; the tool window's move comes first where it yields first.
std::optional<std::pair<Rect, Rect>> PlacesApart(const Rect& room, const Rect& window, const Rect& tool,
                                                 Yields first) {
    using Places = std::pair<Rect, Rect>;
    const Rect screen = ScreenArea();
    const auto at = [](const Rect& rect, int x, int y) { return Rect::At({x, y}, rect.Extent()); };
    // A place that is left as it was passes even if it is partly outside; just the places that
    // were moved must fit in their area.
    const auto apart = [&](const Places& places) {
        const auto [w, t] = places;
        return !w.Overlaps(t) && (w == window || room.Contains(w)) && (t == tool || screen.Contains(t));
    };
    // The tool window does not move sideways in any of the tries, so its left edge adds nothing to
    // the distance.
    const auto distance = [&](const Places& places) {
        return std::abs(places.first.left - window.left) + std::abs(places.first.top - window.top) +
               std::abs(places.second.top - tool.top);
    };
    // Centres the window in the gap on either side of the tool window. In a room from 0 to 999
    // with a tool window from 600 to 799, a window 400 wide gets 0 + (600 - 400) / 2 = 100 on the
    // left. On the right it gets 800 + (200 - 400) / 2 = 700, which overlaps the tool window and
    // is turned down by `apart`.
    const int leftRoom = room.left + (tool.left - room.left - window.Width()) / 2;
    const int rightRoom = tool.right + 1 + (room.right - tool.right - window.Width()) / 2;
    // Top of the pair when they are stacked. In a room 800 high, a window of 300 and a tool window
    // of 100 start at 200, with the second of them directly below the first.
    const int top = room.top + (room.Height() - window.Height() - tool.Height()) / 2;
    std::vector<std::vector<Places>> kinds{
        {{window, tool}},
        {{at(window, leftRoom, window.top), tool}, {at(window, rightRoom, window.top), tool}},
        {{window, at(tool, tool.left, window.top - tool.Height())},
         {window, at(tool, tool.left, window.bottom + 1)}},
        {{at(window, window.left, top), at(tool, tool.left, top + window.Height())},
         {at(window, window.left, top + tool.Height()), at(tool, tool.left, top)}},
    };
    // Kind 1 moves the window across and kind 2 moves the tool window, so the swap is what lets
    // the tool window yield first.
    if (first == Yields::Tool) std::swap(kinds[1], kinds[2]);
    for (const std::vector<Places>& kind : kinds) {
        std::optional<Places> best;
        // The strict comparison keeps the earlier place on a tie: left before right, and above
        // before below.
        for (const Places& places : kind)
            if (apart(places) && (!best || distance(places) < distance(*best))) best = places;
        if (best) return best;
    }
    return std::nullopt;
}

void MoveOuterTo(Window& window, Point corner) {
    // MoveTo works on the inner bounds, so the window moves by the distance between the outer
    // corners. If the outer left edge is at 10 and the inner at 13, going to 50 moves the inner
    // edge to 53.
    const Point by = corner - window.OuterBounds().TopLeft();
    if (by != Point{}) window.MoveTo(window.Bounds().left + by.x, window.Bounds().top + by.y);
}

bool OpensPullDown(const tKitEvent& event, Object& focus) {
    if (event.modifiers != kAlt) return false;
    const auto* bar = qt::OuterWidgetOf(focus.Top()).findChild<QMenuBar*>({}, Qt::FindDirectChildrenOnly);
    return bar && std::ranges::any_of(bar->actions(), [&](const QAction* pullDown) {
               const QKeySequence keys = QKeySequence::mnemonic(pullDown->text());
               // The text "&File" yields Alt+F, of which the key part is compared. The cast relies
               // on Key having Qt's codes for keys that serve as mnemonics.
               return !keys.isEmpty() && static_cast<Key>(keys[0].key()) == event.key;
           });
}

/// Whether a press on the object gives it the focus.
bool TakesFocusOnPress(const Object& object) {
    const bool inControl = dynamic_cast<const Control*>(&object) != nullptr;
    // An object that is no control takes the focus only while it is not current, so a press on the
    // background of the current window leaves the focus where it is.
    return (inControl || !object.IsCurrent()) && Focus::IsReachable(object);
}

/// Whether a press on the object moves the focus: to it, or into the window that it belongs to.
bool MovesFocus(Object& object) {
    // These are the two conditions on which FocusClicked calls SetFocus. DeliverPress needs the
    // answer before the focus moves, so a change to one function must be made in the other.
    const Object& owner = object.OwningWindow();
    return (TakesFocusOnPress(object) && !object.HasFocus()) ||
           (!owner.IsCurrent() && Focus::IsReachable(owner));
}

/// Whether an object lies on a frame around document windows, outside them, as its menu bar and tool bar do:
/// a press there only opens a menu or sends a command, which asks for itself.
bool IsOnFrame(Object& object) {
    Window& top = TopWindowOf(object);
    return &object.OwningWindow() == &top && top.InputWindow() != &top;
}

void FocusClicked(Object& object) {
    if (auto* menuBar = qobject_cast<QMenuBar*>(QApplication::focusWidget());
        menuBar && !menuBar->underMouse())
        menuBar->clearFocus();
    // Held as a reference because the first SetFocus may run handlers that delete the owner.
    const ObjectRef owner = &object.OwningWindow();
    if (TakesFocusOnPress(object)) object.SetFocus();
    if (owner && !owner->IsCurrent() && Focus::IsReachable(*owner.Get())) owner->SetFocus();
}

}  // namespace

WindowManager::WindowManager() {
    instance = this;
}

WindowManager::~WindowManager() {
    // Close hands owned windows to DeleteLater, so doomed objects are deleted again after the
    // loop. The instance is cleared last, as the destructors of windows still look it up.
    qt::DeleteDoomedObjects();
    while (!entries_.empty()) Close(*entries_.front().window);
    qt::DeleteDoomedObjects();
    Events().Clear();
    instance = nullptr;
}

WindowManager* WindowManager::Instance() {
    return instance;
}

EventType WindowManager::Event(const tKitEvent& event) {
    return Dispatch(event);
}

void WindowManager::Open(Window& window, Modality modality) {
    // Opening a window that is already open just brings it forward; its modality and serial number
    // stay as they were.
    if (EntryOf(window)) return Activate(window);
    qt::CloseMenus();
    const bool tool = window.Style() == WindowStyle::Tool;
    // This runs before the insertion, or the new window could be found as the one behind itself. A
    // box goes above whatever has the keyboard, even another box or a tool window; the others go
    // above the first ordinary window.
    ApplyStyle(window, modality == Modality::Box ? KeyboardWindow() : First());
    const auto entry =
        entries_.insert(tool ? entries_.end() : entries_.begin(), {&window, modality, ++opened_, nullptr});
    if (modality != Modality::None && !tool) {
        OnModalOpening();
        KeepApartFromTools(*entry);
    }
    // DeliverPress compares this count before and after a focus change to learn whether a box was
    // opened meanwhile.
    if (modality == Modality::Box) ++boxesOpened_;
    qt::SyncBusyPointer();

    const ObjectRef alive = &window;
    window.Create();
    // Creating the window runs its handlers, which may close or delete it; nothing is left to show
    // then.
    if (!alive || !window.IsCreated()) return;
    window.SetFocus();
    if (modality == Modality::Box) {
        // Drawn before it is mapped, so that the server can show it even if the program is busy by then.
        window.UpdateAll();
        qt::KeepPictureOnServer(qt::OuterWidgetOf(window));
    }
    qt::OuterWidgetOf(window).setVisible(window.IsVisible());
    window.NoticeSize();
    ShowFrontWindow();
    // A tool window gets its own notice and no WM_ACTIVATE, as it does not become the active
    // window.
    if (tool) return OnToolOpened();
    window.Event({.type = WM_ACTIVATE, .window = &window});
}

void WindowManager::Adopt(std::unique_ptr<Window> window) {
    Open(*window);
    const auto entry = std::ranges::find(entries_, window.get(), &Entry::window);
    // The window was closed again while it opened. Close found no owner in the entry then, so the
    // window is handed over for deletion here.
    if (entry == entries_.end()) return DeleteLater(std::move(window));
    entry->owned = std::move(window);
}

void WindowManager::Close(Window& window) {
    const auto entry = std::ranges::find(entries_, &window, &Entry::window);
    // A window that is not open is ignored, so the destructor of Window can call this without
    // knowing whether it was closed before.
    if (entry == entries_.end()) return;
    const bool wasFront = entry == entries_.begin();
    if (entry->owned) DeleteLater(std::move(entry->owned));
    // Taken out before the entry is erased, as the list of moves goes with it. The window itself
    // outlives this call even if it was owned, since its deletion is put off.
    const std::vector<ToolMove> moved = std::move(entry->moved);
    entries_.erase(entry);
    PutToolsBack(moved);
    // A tool window gets the keyboard only when the user turns to it.
    const auto isNoTool = [](const Entry& each) { return each.window->Style() != WindowStyle::Tool; };
    // If a dialog closes in front of a tool window and a main window, the tool window would be
    // next; the partition puts the main window first and keeps the order within both groups.
    if (wasFront) std::ranges::stable_partition(entries_, isNoTool);
    window.Uncreate();
    qt::OuterWidgetOf(window).hide();
    qt::SyncBusyPointer();
    if (wasFront) ShowFrontWindow();
}

void WindowManager::KeepApartFromTools(Entry& entry) {
    // The moves are noted in the entry, so that Close can undo them.
    MoveOuterTo(*entry.window, PlaceApartFromTools(entry.window->OuterBounds(), entry.moved).TopLeft());
}

Rect WindowManager::PlaceApartFromTools(Rect outer, std::vector<ToolMove>& moved) {
    for (const Entry& other : entries_) {
        if (other.window->Style() != WindowStyle::Tool || !other.window->IsCreated()) continue;
        Window& tool = *other.window;
        const auto places = PlacesApart(ScreenArea(), outer, tool.OuterBounds(), Yields::Window);
        // Where no arrangement fits, this tool window and the place found so far stay as they are,
        // and the next tool window is tried.
        if (!places) continue;
        outer = places->first;
        MoveTool(tool, places->second.TopLeft(), moved);
    }
    return outer;
}

Rect WindowManager::OpenSystemDialog(const Rect& outer) {
    OnModalOpening();
    // A list is added even if no tool window has to move, so that SystemDialogClosed can take off
    // one list for each dialog. With nested dialogs the last list belongs to the innermost.
    return PlaceApartFromTools(outer, systemDialogMoves_.emplace_back());
}

Rect WindowManager::SystemDialogResized(const Rect& outer) {
    if (systemDialogMoves_.empty()) return outer;
    return PlaceApartFromTools(outer, systemDialogMoves_.back());
}

void WindowManager::SystemDialogClosed() {
    if (systemDialogMoves_.empty()) return;
    PutToolsBack(systemDialogMoves_.back());
    systemDialogMoves_.pop_back();
}

Rect WindowManager::KeepToolsClearOf(const Rect& document, const Rect& room) {
    // The moves made for the previous document are undone first, so tool windows are placed from
    // where they stood before it and do not drift from one document to the next. An empty document
    // does no more than this.
    PutToolsBack(std::exchange(documentMoves_, {}));
    Rect place = document;
    if (document.IsEmpty()) return place;
    for (const Entry& other : entries_) {
        if (other.window->Style() != WindowStyle::Tool || !other.window->IsCreated()) continue;
        Window& tool = *other.window;
        const auto places = PlacesApart(room, place, tool.OuterBounds(), Yields::Tool);
        if (!places) continue;
        place = places->first;
        MoveTool(tool, places->second.TopLeft(), documentMoves_);
    }
    return place;
}

void WindowManager::MoveTool(Window& tool, Point corner, std::vector<ToolMove>& moved) {
    const Point from = tool.Bounds().TopLeft();
    MoveOuterTo(tool, corner);
    // The place that was reached is noted, not the one asked for, because PutToolsBack compares it
    // with the present one. A tool window that did not move leaves no note.
    if (tool.Bounds().TopLeft() != from) moved.push_back({&tool, from, tool.Bounds().TopLeft()});
}

/// Where the user has not moved a tool window since, it goes back to where it was before a window came.
void WindowManager::PutToolsBack(const std::vector<ToolMove>& moved) {
    // The latest move is undone first. A tool window that went from A to B and then to C goes back
    // to B and then to A; in the other order the first note would expect it at B, find it at C and
    // skip it.
    for (const ToolMove& move : std::views::reverse(moved)) {
        auto* tool = static_cast<Window*>(move.tool.Get());
        if (tool && EntryOf(*tool) && tool->Bounds().TopLeft() == move.to)
            tool->MoveTo(move.from.x, move.from.y);
    }
}

void WindowManager::Activate(Window& window) {
    QWidget& widget = qt::OuterWidgetOf(window);
    if (widget.isMinimized()) widget.setWindowState(widget.windowState() & ~Qt::WindowMinimized);
    // A blocked window stays where it is and the front window is shown instead. The window hears
    // of its activation only if the order changed.
    const bool changed = BringToFront(window);
    ShowFrontWindow();
    if (changed) window.Event({.type = WM_ACTIVATE, .window = &window});
}

bool WindowManager::BringToFront(Window& window) {
    const auto entry = std::ranges::find(entries_, &window, &Entry::window);
    if (entry == entries_.end() || entry == entries_.begin() || IsBlocked(window)) return false;
    // Moves one entry to the front and keeps the order of the others: A, B, C becomes C, A, B when
    // C is brought forward.
    std::rotate(entries_.begin(), entry, entry + 1);
    return true;
}

void WindowManager::ShowFrontWindow() {
    const Window* front = KeyboardWindow();
    if (!front || !front->IsVisible()) return;
    QWidget& widget = qt::OuterWidgetOf(*front);
    widget.raise();
    widget.activateWindow();
    qt::SyncFocus();
}

void WindowManager::ShowBlockingWindow() {
    const auto rank = [](const Entry& entry) { return entry.modality == Modality::None ? 0 : entry.serial; };
    // The modal window or box that was opened last has the highest rank. The list must not be
    // empty here; callers have just found a blocked window, so it holds that one and its blocker.
    BringToFront(*std::ranges::max_element(entries_, {}, rank)->window);
    ShowFrontWindow();
}

std::vector<Window*> WindowManager::Windows() const {
    std::vector<Window*> windows;
    windows.reserve(entries_.size());
    for (const Entry& entry : entries_) windows.push_back(entry.window);
    return windows;
}

Window* WindowManager::First() const {
    // A modal window that is not a box does count, so it is the active window while it is in
    // front.
    for (const Entry& entry : entries_)
        if (entry.window->Style() != WindowStyle::Tool && entry.modality != Modality::Box)
            return entry.window;
    return nullptr;
}

Window* WindowManager::Find(std::string_view name) const {
    for (const Entry& entry : entries_)
        if (entry.window->Name() == name) return entry.window;
    return nullptr;
}

Window* WindowManager::ActiveWindow() const {
    Window* first = First();
    return first ? first->InputWindow() : nullptr;
}

Window* WindowManager::KeyboardWindow() const {
    return entries_.empty() ? nullptr : entries_.front().window;
}

Object* WindowManager::FocusObject() const {
    return entries_.empty() ? nullptr : &KeyboardWindow()->InnermostCurrent();
}

bool WindowManager::IsModal() const {
    return std::ranges::any_of(entries_, [](const Entry& entry) { return entry.modality != Modality::None; });
}

bool WindowManager::HasOpenBox() const {
    return std::ranges::find(entries_, Modality::Box, &Entry::modality) != entries_.end();
}

bool WindowManager::IsBlocked(const Window& window) const {
    const Entry* own = EntryOf(window);
    return own && std::ranges::any_of(entries_, [&](const Entry& other) {
               // Only what was opened later blocks. If a main window has serial 1, a tool window 2
               // and a modal window 3, the modal one blocks 1 but not 2; a box with serial 4
               // blocks all three, and a window opened after it is free.
               return other.serial > own->serial &&
                      (other.modality == Modality::Box ||
                       (other.modality == Modality::Modal && window.Style() != WindowStyle::Tool));
           });
}

const WindowManager::Entry* WindowManager::EntryOf(const Object& window) const {
    const auto entry = std::ranges::find(entries_, &window, &Entry::window);
    return entry == entries_.end() ? nullptr : &*entry;
}

bool WindowManager::MayLeaveFor(Object* target) {
    return AskToLeave({.target = target});
}

bool WindowManager::MayOpenMenu() {
    return AskToLeave(kKeepingEdit);
}

bool WindowManager::AskToLeave(const LeaveQuery& query) {
    Window* active = ActiveWindow();
    // The test against asked_ ends recursion: if the active window moves the focus or opens a menu
    // while it answers, the inner query is granted at once.
    if (!active || active == asked_ || (query.target && !NeedsLeaveQuery(*query.target))) return true;

    // Puts the former value back on the way out, not null, because a query of one window can run
    // inside that of another.
    struct Restore {
        const Window*& variable;
        const Window* value;
        ~Restore() { variable = value; }
    } restore{asked_, std::exchange(asked_, active)};
    return active->AskLeave(query);
}

bool WindowManager::NeedsLeaveQuery(const Object& target) const {
    // Going to a box or a tool window is not leaving the active window, so no question is asked.
    // Nor is one for the object that already has the focus in the first window.
    const Entry* entry = EntryOf(target.Top());
    if (!entry || entry->modality == Modality::Box || entry->window->Style() == WindowStyle::Tool)
        return false;
    return !target.HasFocus() || entry->window != First();
}

EventType WindowManager::Dispatch(const tKitEvent& event) {
    // Keys go by the manager's own idea of the focus, whatever window the event names.
    if (event.type == WM_KEYDOWN || event.type == WM_KEYUP) return DeliverKey(event);
    Object* receiver = event.window.Get();
    // A receiver that was deleted since the event was posted drops the event; an event that named
    // none is meant for the program as a whole.
    if (!receiver) return event.window.IsGone() ? EV_UNHANDLED : DeliverToTopLevel(event);
    if (!receiver->IsCreated()) return EV_UNHANDLED;

    Window& top = TopWindowOf(*receiver);
    switch (event.type) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN: return DeliverPress(event);
        // Unlike moves and the wheel, a release reaches a blocked window too, so a press whose
        // handler opened a modal window still gets its end.
        case WM_LBUTTONUP:
        case WM_RBUTTONUP: return DeliverMouse(event);
        case WM_MOUSEMOVE: return IsBlocked(top) ? EV_UNHANDLED : DeliverMouse(event);
        case WM_MOUSEWHEEL: return IsBlocked(top) ? EV_UNHANDLED : DeliverWheel(event);
        case WM_CLOSE:
        case WM_MOUSELEAVE: return IsBlocked(top) ? EV_UNHANDLED : receiver->Event(event);
        case WM_ACTIVATE:
            if (IsBlocked(top)) ShowBlockingWindow();
            // BringToFront refuses a blocked window and one that is already in front, so neither
            // of them gets the event.
            return BringToFront(top) ? top.Event(event) : EV_UNHANDLED;
        case KEV_SIZE: receiver->NoticeSize(); return event.type;
        default: return receiver->Event(event);
    }
}

EventType WindowManager::DeliverToTopLevel(const tKitEvent& event) {
    switch (event.type) {
        case EV_WAKE:
        case EV_EXIT: return event.type;
        // The session may not end while a modal window or box is open; otherwise the request turns
        // into a normal exit.
        case WM_QUERYENDSESSION: return IsModal() ? EV_UNHANDLED : EV_EXIT;
        case EV_IDLE:
        case EV_DATA_CHANGED:
        case WM_ACTIVATEAPP:
        case WM_FONTCHANGE: return DeliverToAll(event);
        default: return First() ? First()->Event(event) : EV_UNHANDLED;
    }
}

EventType WindowManager::DeliverToAll(const tKitEvent& event) {
    // Handlers may open or close windows, so the walk uses a copy of the list, and references that
    // show which windows have gone.
    const std::vector<Window*> windows = Windows();
    for (const ObjectRef& window : std::vector<ObjectRef>(windows.begin(), windows.end()))
        if (window && window->IsCreated()) window->Event(event);
    return event.type;
}

EventType WindowManager::DeliverPress(const tKitEvent& event) {
    const ObjectRef& target = event.window;
    const auto drop = [] {
        qt::DropPress();
        return EV_LEAVE_REFUSED;
    };
    const auto exists = [&] { return target && target->IsCreated(); };
    if (IsBlocked(TopWindowOf(*target.Get()))) {
        Beep();
        ShowBlockingWindow();
        return drop();
    }

    // The window around the target hears of the press before the leave query and before any change
    // of focus; a target that is a window itself hears of it directly.
    Object* view = dynamic_cast<Window*>(target.Get()) ? target.Get() : target->Parent();
    view->Event({.type = WM_MOUSEACTIVATE, .window = target});
    const bool staying = exists() && !MovesFocus(*target.Get());
    const LeaveQuery query{
        .target = target.Get(), .staying = staying, .keepsEditing = staying && IsOnFrame(*target.Get())};
    // A box that the query showed, such as one that let the user discard an entry, does not cancel the press.
    if (!exists() || !AskToLeave(query) || !exists()) return drop();

    if (Window& top = TopWindowOf(*target.Get()); &top != KeyboardWindow()) Activate(top);
    // Counted after the query, so that just the boxes opened by the change of focus matter below.
    const int boxesBefore = boxesOpened_;
    if (exists()) FocusClicked(*target.Get());
    // Losing or gaining the focus can run handlers that delete or disable the target or show a
    // box. The press is then dropped, or it would act on a state that the user had not seen.
    if (!exists() || !target->IsEnabled() || boxesOpened_ != boxesBefore) return drop();

    const EventType result = target->Event(event);
    // Qt gets the press only if the target left it unhandled and still exists.
    if (result == EV_UNHANDLED && exists() && qt::IsOverQt(event)) qt::ForwardMouse(event);
    return event.type;
}

EventType WindowManager::DeliverMouse(const tKitEvent& event) {
    const bool hovering = event.type == WM_MOUSEMOVE && !event.leftButton;
    // Only a control can keep a drag from Qt; that of a window's title bar or border is never the window's.
    const bool inControl = dynamic_cast<Control*>(event.window.Get()) != nullptr;
    // Event comes first in the condition because it must run for windows as well; `inControl`
    // merely decides whether its answer counts.
    const bool taken = event.window->Event(event) != EV_UNHANDLED && inControl;
    // Qt must see every free move to choose the pointer, and the release of every press that it got.
    if (hovering || (qt::IsOverQt(event) && (!taken || event.type != WM_MOUSEMOVE))) qt::ForwardMouse(event);
    return event.type;
}

EventType WindowManager::DeliverWheel(const tKitEvent& event) {
    // A field of many lines scrolls through Qt; for other objects the event climbs until a window
    // takes it.
    if (dynamic_cast<TextEdit*>(event.window.Get()))
        qt::ForwardMouse(event);
    else
        Bubble(event, event.window.Get());
    return event.type;
}

EventType WindowManager::DeliverKey(const tKitEvent& event) {
    const ObjectRef focus = FocusObject();
    if (!focus) return EV_UNHANDLED;
    // The program's objects come first, then the standard keys, and Qt last. A focus object that
    // disappeared on the way ends the delivery.
    if (Bubble(event, focus.Get()) || !focus || !focus->IsCreated()) return event.type;
    if (event.type == WM_KEYDOWN && HandleStandardKey(event, *focus.Get())) return event.type;
    // Tab stops here even if it moved nothing, so Qt does not get to move a focus of its own.
    if (event.key != Key::Tab && event.key != Key::BackTab) qt::ForwardKey(event, *focus.Get());
    return event.type;
}

bool WindowManager::HandleStandardKey(const tKitEvent& event, Object& focus) {
    // Shift is not tested, as it may be down for BackTab.
    const bool plain = !event.modifiers.ctrl && !event.modifiers.alt;
    const bool arrowOnButton =
        event.key >= Key::Up && event.key <= Key::Right && dynamic_cast<Button*>(&focus);
    if (plain && (event.key == Key::Tab || event.key == Key::BackTab || arrowOnButton)) {
        StepFocus(focus, event.key == Key::Tab || event.key == Key::Down || event.key == Key::Right);
        return true;
    }
    // While a box is open the key is not taken here and goes on to Qt like an ordinary one.
    if (event.IsKeyDown(Key::F1) && !HasOpenBox()) {
        OnHelpKey(focus.NearestHelpContext());
        return true;
    }
    // Most desktops take this key themselves, and ask the window to close.
    if (event.IsKeyDown(Key::F4, kAlt)) {
        // Posted, so the window closes after this key has been dealt with. Repeats are swallowed,
        // or a key held down could close one window after another.
        if (!event.repeat) focus.Top().Post({.type = WM_CLOSE});
        return true;
    }

    Button* found = nullptr;
    // In a field of many lines Enter stays with the field. Repeats are left out, so holding the
    // key does not click the default button again and again.
    if (event.IsKeyDown(Key::Enter) && !event.repeat && !dynamic_cast<TextEdit*>(&focus))
        found = FindButton(focus, IsDefaultButton);
    else if (event.modifiers == kAlt)
        found = FindButton(focus, [&](const Button& button) { return button.Mnemonic() == event.key; });
    if (!found) {
        // As for a click on the menu bar, the query comes before Qt has begun to open anything.
        const ObjectRef alive = &focus;
        // False lets DeliverKey pass the key on to Qt, which opens the menu. A refused query or a
        // focus object that has gone gives true, which keeps the key from Qt.
        return OpensPullDown(event, focus) && (!MayOpenMenu() || !alive);
    }
    // The query may delete the button, hence the second check. The key counts as used even if the
    // query was refused.
    if (const ObjectRef alive = found; MayLeaveFor(found) && alive) found->Click();
    return true;
}

void WindowManager::StepFocus(Object& focus, bool forwards) {
    const ObjectRef next = Focus::NextStop(focus, forwards);
    // The query can delete the next stop or make it unreachable, so both are tested again before
    // the focus moves.
    if (!next || !AskToLeave({.target = next.Get()}) || !next || !Focus::IsReachable(*next.Get())) return;
    if (auto* field = dynamic_cast<LineEdit*>(next.Get())) field->SelectAll();
    next->SetFocus();
}

}  // namespace hv::kit
