/*
 * Implements the tree node on top of a Qt widget. Events go through one dispatcher to small
 * virtual handlers, while the object's own flags decide its state and are mirrored to the widget.
 * A property on the widget leads back from Qt to the object, and a shared slot, nulled on
 * destruction, tells every reference that the object is gone. Creation and the end of it run down
 * the tree from a window to its children.
 */
#include "platform/kit/object.h"

#include <QTimer>
#include <QVariant>
#include <deque>

#include "platform/kit/event_queue.h"
#include "platform/kit/focus.h"
#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/loop.h"
#include "platform/kit/qt/native.h"

namespace hv::kit {
namespace {

constexpr char kOwnerProperty[] = "kitObject";
// The bits of a leave query's code.
constexpr int kStayingBit = 1;
constexpr int kKeepsEditingBit = 2;

// Owns the objects handed to `DeleteLater` until `DeleteDoomedObjects` takes them, oldest first.
std::deque<std::unique_ptr<Object>> doomed;

/// The program moves the focus itself, so Qt is to move it neither by click nor by Tab.
void Claim(QWidget& widget, Object& owner) {
    // Stored as `Object*` turned into `void*`; `ObjectOf` casts back to exactly that type, so no
    // derived pointer may go in here.
    widget.setProperty(kOwnerProperty, QVariant::fromValue(static_cast<void*>(&owner)));
    widget.setFocusPolicy(Qt::NoFocus);
    widget.setMouseTracking(true);
}

void Dispose(QWidget* widget) {
    if (!widget) return;
    // Deletion may come later, and until then `ObjectOf` must not lead from this widget to the
    // dead object.
    widget->setProperty(kOwnerProperty, {});
    // A guarded call may still have this widget in use further up the stack; then it is only
    // hidden, and Qt deletes it once control is back in its event loop.
    if (!qt::InsideGuardedCall()) {
        delete widget;
        return;
    }
    widget->hide();
    widget->deleteLater();
}

// Ctrl+Tab is not a move key but Ctrl with an arrow is; Alt rules out both. The range test needs
// the arrow keys to lie together in `Key`, from `Up` to `Right`.
bool IsMoveKey(const tKitEvent& event) {
    const bool tab = event.key == Key::Tab || event.key == Key::BackTab;
    const bool arrow = event.key >= Key::Up && event.key <= Key::Right;
    return !event.modifiers.alt && (arrow || (tab && !event.modifiers.ctrl));
}

}  // namespace

ObjectRef::ObjectRef(const Object* object) : slot_(object ? object->slot_ : nullptr) {}

Object::Object(std::unique_ptr<Native> native)
    : native_(std::move(native)), slot_(std::make_shared<Object*>(this)) {
    Claim(*native_->widget, *this);
}

Object::~Object() {
    *slot_ = nullptr;
    // The timers' callbacks hold `this`. As children of the widget they would outlive the object
    // whenever the widget's deletion is put off, so they go first.
    for (const auto& [id, timer] : native_->timers) delete timer;
    Dispose(native_->widget);
    Dispose(native_->host);
}

EventType Object::Event(const tKitEvent& event) {
    switch (event.type) {
        case KEV_CREATE: OnCreate(); break;
        case KEV_SIZE: OnSize(); break;
        case KEV_CURRENT: OnCurrent(true); break;
        case KEV_NOT_CURRENT: OnCurrent(false); break;
        case WM_SETFOCUS: OnFocusGained(event.object.Get()); break;
        case WM_KILLFOCUS: OnFocusLost(event.object.Get()); break;
        case WM_TIMER: OnTimer(event.code); break;
        case EV_LEAVE_QUERY: {
            const LeaveQuery query{.target = event.object.Get(),
                                   .staying = (event.code & kStayingBit) != 0,
                                   .keepsEditing = (event.code & kKeepsEditingBit) != 0};
            // The returned type is the answer: the query's own type means yes.
            return MayLeave(query) ? EV_LEAVE_QUERY : EV_LEAVE_REFUSED;
        }
        case WM_MOUSEWHEEL: return OnWheel(event.code) ? event.type : EV_UNHANDLED;
        default: return HandleKey(event) ? event.type : EV_UNHANDLED;
    }
    return event.type;
}

// `OnKeyDown` has the first say. A move key it leaves goes to `OnMoveKey`, whose answer is final;
// only other keys get as far as the space test. `EV_KEY_SPACE` and `EV_KEY_RELEASED` skip the
// general key handlers.
bool Object::HandleKey(const tKitEvent& event) {
    switch (event.type) {
        case WM_KEYDOWN:
            if (OnKeyDown(event)) return true;
            if (IsMoveKey(event)) return OnMoveKey(event);
            return event.key == Key::Space && !event.modifiers.alt && OnSpaceKey();
        case WM_KEYUP: return OnKeyUp(event) || (IsMoveKey(event) && OnMoveKeyReleased());
        case EV_KEY_SPACE: return OnSpaceKey();
        case EV_KEY_RELEASED: return OnMoveKeyReleased();
        default: return false;
    }
}

void Object::Post(tKitEvent event) {
    event.window = this;
    Events().Put(std::move(event));
}

Object& Object::Top() {
    return parent_ ? parent_->Top() : *this;
}

const Object& Object::Top() const {
    return parent_ ? parent_->Top() : *this;
}

Object& Object::OwningWindow() {
    return parent_ && !HasFlag(UF_MODAL) ? parent_->OwningWindow() : *this;
}

// Climbs from the other object towards the root; a null one ends the loop at once.
bool Object::Contains(const Object* other) const {
    while (other && other != this) other = other->parent_;
    return other != nullptr;
}

void Object::SetFlag(UserFlag flag, bool on) {
    flags_ = on ? flags_ | flag : flags_ & ~flag;
}

int Object::NearestHelpContext() const {
    return helpContext_ == 0 && parent_ ? parent_->NearestHelpContext() : helpContext_;
}

Rect Object::Bounds() const {
    return qt::FromQt(native_->widget->geometry());
}

void Object::SetBounds(const Rect& bounds) {
    QWidget& widget = *native_->widget;
    const QRect geometry(bounds.left, bounds.top, std::max(bounds.Width(), 0), std::max(bounds.Height(), 0));
    // Equal limits mean a fixed size, which Qt would hold the new geometry to, so the limits move
    // along first.
    if (widget.minimumSize() == widget.maximumSize()) widget.setFixedSize(geometry.size());
    widget.setGeometry(geometry);
    NoticeSize();
}

// Sends the event only for a real change: moving a 100 by 50 object sends nothing, widening it to
// 120 sends one. Before creation the announced size stays untouched, as `Create` sets it.
void Object::NoticeSize() {
    const Size size = Bounds().Extent();
    if (created_ && std::exchange(announcedSize_, size) != size) Event({.type = KEV_SIZE, .window = this});
}

Point Object::ToScreen(Point local) const {
    return qt::FromQt(native_->widget->mapToGlobal(qt::ToQt(local)));
}

Point Object::FromScreen(Point screen) const {
    return qt::FromQt(native_->widget->mapFromGlobal(qt::ToQt(screen)));
}

void Object::Raise() {
    qt::OuterWidgetOf(*this).raise();
}

bool Object::IsEnabled() const {
    return enabled_ && (!parent_ || parent_->IsEnabled());
}

void Object::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled) return;
    // `enabled_` is already false, so `IsEnabled` answers false for the object and all inside it
    // while the focus looks for a new place.
    if (!enabled) Focus::MoveOut(*this);
    native_->widget->setEnabled(enabled_);
    if (auto* window = dynamic_cast<Window*>(this)) window->InvalidateAll();
}

bool Object::IsShown() const {
    return created_ && visible_ && (!parent_ || parent_->IsShown());
}

void Object::SetVisible(bool visible) {
    if (std::exchange(visible_, visible) == visible) return;
    if (!visible) Focus::MoveOut(*this);
    // An outermost object that is not open yet only remembers the flag, since showing its widget
    // would put the window on the screen too early.
    if (parent_ || created_) qt::OuterWidgetOf(*this).setVisible(visible_);
    if (auto* window = dynamic_cast<Window*>(this)) window->InvalidateAll();
}

void Object::SetFocus() {
    Focus::Place(*this, Focus::Resolve(*this));
}

void Object::TakeFocus() {
    Focus::Place(*this, *this);
}

bool Object::AskLeave(const LeaveQuery& query) {
    // `kKeepingEdit`, for example, becomes 1 | 2 = 3, which `Event` takes apart again.
    const int code = (query.staying ? kStayingBit : 0) | (query.keepsEditing ? kKeepsEditingBit : 0);
    const tKitEvent event{.type = EV_LEAVE_QUERY, .code = code, .window = this, .object = query.target};
    return Event(event) != EV_LEAVE_REFUSED;
}

void Object::StartTimer(int id, int milliseconds) {
    // Also drops a tick still queued from the previous run, which would otherwise arrive too
    // early.
    StopTimer(id);
    QPointer<QTimer>& timer = native_->timers[id];
    // The `QTimer` is kept for restarts, so its callback is connected only once per id.
    if (!timer) {
        timer = new QTimer(native_->widget);
        timer->callOnTimeout(
            [this, id] { Events().PutOnce({.type = WM_TIMER, .code = id, .window = this}); });
    }
    timer->start(milliseconds);
}

void Object::StopTimer(int id) {
    const auto found = native_->timers.find(id);
    if (found == native_->timers.end() || !found->second) return;
    found->second->stop();
    // Stopping the timer does not take back a tick that is already queued.
    Events().RemoveIf([&](const tKitEvent& event) {
        return event.type == WM_TIMER && event.code == id && event.window == this;
    });
}

// Sizes are announced from the outside in, so a parent lays out its children before they open;
// `OnCreate` runs from the inside out, when everything within is ready.
void Object::Create() {
    created_ = true;
    // Set before the event, so that a handler setting the same size again causes no second one.
    announcedSize_ = Bounds().Extent();
    Event({.type = KEV_SIZE, .window = this});
    // Handlers run in this loop and may delete, move or create other children; hence the
    // references and the tests on each.
    if (auto* window = dynamic_cast<Window*>(this))
        for (const ObjectRef& child : window->ChildRefs())
            if (child && child->parent_ == this && !child->created_) child->Create();
    Event({.type = KEV_CREATE, .window = this});
}

// Sends no events; the flags are simply cleared all the way down.
void Object::Uncreate() {
    created_ = current_ = hasFocus_ = false;
    if (auto* window = dynamic_cast<Window*>(this))
        for (const auto& child : window->Children()) child->Uncreate();
}

void DeleteLater(std::unique_ptr<Object> object) {
    doomed.push_back(std::move(object));
}

namespace qt {

void DeleteDoomedObjects() {
    while (!doomed.empty()) {
        const std::unique_ptr<Object> object = std::move(doomed.front());
        // Taken off the queue before `object` is destroyed at the end of the turn, so a destructor
        // may itself call `DeleteLater`; the loop then picks that object up too.
        doomed.pop_front();
    }
}

QWidget& WidgetOf(const Object& object) {
    return *object.NativeSide().widget;
}

QWidget& OuterWidgetOf(const Object& object) {
    const Object::Native& native = object.NativeSide();
    return native.host ? *native.host : *native.widget;
}

// Climbs to the nearest widget with an owner, so a widget that Qt made inside a control yields
// that control's object.
Object* ObjectOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (void* owner = widget->property(kOwnerProperty).value<void*>()) return static_cast<Object*>(owner);
    return nullptr;
}

void SetHost(Object& object, QWidget* host) {
    object.NativeSide().host = host;
    // Both widgets now lead to the object, which disposes of the host in its destructor.
    Claim(*host, object);
}

}  // namespace qt
}  // namespace hv::kit
