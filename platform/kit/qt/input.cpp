#include "platform/kit/qt/input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWindow>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/loop.h"
#include "platform/kit/qt/native.h"
#include "platform/kit/text_control.h"
#include "platform/kit/window_manager.h"

// Qt looks for shortcuts only when a key comes from the window system. This is how its own test library has
// a key that it sends looked up.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* receiver, ulong timestamp, int key,
                                               Qt::KeyboardModifiers modifiers, const QString& text,
                                               bool autoRepeat, ushort count);

namespace hv::kit::qt {
namespace {

/// A copy of Qt's event. It travels as the payload of the message made from it.
struct QtInput {
    QPointer<QWindow> window;
    ObjectRef top;
    std::shared_ptr<QInputEvent> event;
    QPointF screenPosition;    ///< Qt overwrites the copy's own with that of the next mouse event.
    bool doubleClick = false;  ///< For a press: Qt takes it for the second of a double click.
    bool overQt = false;
};

struct Waiting {
    QtInput input;
    tKitEvent message;  ///< In place of an input.
};

/// Who gets the mouse from a press to its release.
struct Grab {
    enum class Owner : std::uint8_t { Nobody, Object, Qt, Dropped };

    Owner owner = Owner::Nobody;
    Qt::MouseButton button = Qt::NoButton;
    ObjectRef object;
    Point lastPoint;
};

constexpr int kWheelUnitsPerLine = QWheelEvent::DefaultDeltasPerStep / 3;

std::deque<Waiting> waiting;
Grab grab;
const QEvent* forwarded = nullptr;
/// Qt has been sent a press and not yet its release. A press delivered only after a box that its leave query
/// showed sees its release come first; that release is for Qt all the same.
bool qtHoldsPress = false;
Modifiers heldModifiers;
int wheelRest = 0;
bool altAlone = false;  ///< Alt went down, and no other key or button has gone down since.

Modifiers ModifiersOf(const QInputEvent& event) {
    return {.shift = event.modifiers().testFlag(Qt::ShiftModifier),
            .ctrl = event.modifiers().testFlag(Qt::ControlModifier),
            .alt = event.modifiers().testFlag(Qt::AltModifier)};
}

Key KeyOf(const QKeyEvent& event) {
    static constexpr std::pair<int, Key> kNamed[] = {
        {Qt::Key_Return, Key::Enter},  {Qt::Key_Enter, Key::Enter},     {Qt::Key_Escape, Key::Escape},
        {Qt::Key_Tab, Key::Tab},       {Qt::Key_Backtab, Key::BackTab}, {Qt::Key_Backspace, Key::Backspace},
        {Qt::Key_Insert, Key::Insert}, {Qt::Key_Delete, Key::Delete},   {Qt::Key_Home, Key::Home},
        {Qt::Key_End, Key::End},       {Qt::Key_PageUp, Key::PageUp},   {Qt::Key_PageDown, Key::PageDown},
        {Qt::Key_Up, Key::Up},         {Qt::Key_Down, Key::Down},       {Qt::Key_Left, Key::Left},
        {Qt::Key_Right, Key::Right},   {Qt::Key_Pause, Key::Modifier},  {Qt::Key_AltGr, Key::Modifier}};

    const int key = event.key();
    if (key == Qt::Key_Tab && ModifiersOf(event).shift) return Key::BackTab;
    if (key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis) return static_cast<Key>(key);
    if (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) return Key::Modifier;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + key - Qt::Key_F1);
    for (const auto& [qtKey, named] : kNamed)
        if (qtKey == key) return named;
    return Key::Other;
}

char CharacterOf(const QKeyEvent& event) {
    const QString text = event.text();
    return text.size() == 1 && text[0].isPrint() && IsStorable(text) ? FromQt(text)[0] : '\0';
}

bool TypesUnstorable(const QKeyEvent& event) {
    const QString text = event.text();
    return !text.isEmpty() && text[0].category() != QChar::Other_Control && !IsStorable(text);
}

std::unique_ptr<QInputEvent> Rebuild(const QtInput& input, QEvent::Type type) {
    if (!input.event->isSinglePointEvent()) return std::unique_ptr<QInputEvent>(input.event->clone());
    if (type == QEvent::Wheel) {
        const auto& wheel = static_cast<const QWheelEvent&>(*input.event);
        return std::make_unique<QWheelEvent>(wheel.position(), input.screenPosition, wheel.pixelDelta(),
                                             wheel.angleDelta(), wheel.buttons(), wheel.modifiers(),
                                             wheel.phase(), wheel.inverted());
    }
    const auto& mouse = static_cast<const QMouseEvent&>(*input.event);
    return std::make_unique<QMouseEvent>(type, mouse.position(), input.screenPosition, mouse.button(),
                                         mouse.buttons(), mouse.modifiers());
}

void Send(QObject* receiver, const QtInput& input, std::optional<QEvent::Type> as = {}) {
    if (!receiver) return;
    const std::unique_ptr<QInputEvent> copy = Rebuild(input, as.value_or(input.event->type()));
    copy->setTimestamp(input.event->timestamp());
    if (copy->type() == QEvent::MouseButtonPress) qtHoldsPress = true;
    if (copy->type() == QEvent::MouseButtonRelease) qtHoldsPress = false;
    const QEvent* outer = std::exchange(forwarded, copy.get());
    QCoreApplication::sendEvent(receiver, copy.get());
    forwarded = outer;
    RethrowKeptError();
}

tKitEvent MessageOf(EventType type, const QtInput& input, Object* receiver) {
    return {.type = type,
            .window = receiver,
            .payload = Payload::Of(input),
            .time = static_cast<std::int64_t>(input.event->timestamp()),
            .modifiers = ModifiersOf(*input.event)};
}

/// A menu that has closed stays Qt's active window until the window system says otherwise, which can be after
/// keys typed ahead: Qt would find neither the focus nor the shortcuts of the window under it for them.
void ActivateWindowUnderClosedMenu() {
    if (!ClosedMenuIsActive() || MenuIsOpen()) return;
    const WindowManager* manager = WindowManager::Instance();
    if (const Object* focus = manager ? manager->FocusObject() : nullptr)
        QApplication::setActiveWindow(WidgetOf(*focus).window());
}

tKitEvent TranslateKey(const QtInput& input) {
    const auto& key = static_cast<const QKeyEvent&>(*input.event);
    ActivateWindowUnderClosedMenu();
    if (auto* menuBar = qobject_cast<QMenuBar*>(QApplication::focusWidget())) {
        if (menuBar->activeAction()) {
            Send(menuBar, input);
            return {};
        }
        // With no pull-down chosen, as when one closed before keys typed ahead reached it, the menu bar would
        // swallow every key. Escape was meant to leave it.
        menuBar->clearFocus();
        SyncFocus();
        if (key.key() == Qt::Key_Escape) return {};
    }
    const WindowManager* manager = WindowManager::Instance();
    tKitEvent message = MessageOf(key.type() == QEvent::KeyPress ? WM_KEYDOWN : WM_KEYUP, input,
                                  manager ? manager->FocusObject() : nullptr);
    message.key = KeyOf(key);
    message.character = CharacterOf(key);
    message.unstorable = TypesUnstorable(key);
    message.repeat = key.isAutoRepeat();
    return message;
}

/// A message for the object that holds the mouse, else for the one under it.
tKitEvent PointerMessage(EventType type, QtInput input) {
    const auto& pointer = static_cast<const QSinglePointEvent&>(*input.event);
    const QWidget& top = OuterWidgetOf(*input.top.Get());
    const QPoint position = pointer.position().toPoint();
    const QWidget* under = top.childAt(position);
    if (!under) under = &top;

    Object* receiver = grab.owner == Grab::Owner::Nobody ? ObjectOf(under) : grab.object.Get();
    if (!receiver) return {};
    const QWidget& widget = WidgetOf(*receiver);
    input.overQt = grab.owner == Grab::Owner::Nobody ? under != &widget || dynamic_cast<Control*>(receiver)
                                                     : grab.owner == Grab::Owner::Qt;

    tKitEvent message = MessageOf(type, input, receiver);
    message.point = FromQt(top.isAncestorOf(&widget) || &top == &widget
                               ? widget.mapFrom(&top, position)
                               : widget.mapFromGlobal(top.mapToGlobal(position)));
    message.leftButton = pointer.buttons().testFlag(Qt::LeftButton);
    grab.lastPoint = message.point;
    return message;
}

tKitEvent TranslatePress(const QtInput& input, Qt::MouseButton button) {
    const bool left = button == Qt::LeftButton;
    if (grab.owner != Grab::Owner::Nobody || (!left && button != Qt::RightButton)) return {};
    tKitEvent message = PointerMessage(left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, input);
    if (!message.window) return {};
    if (IsOverQt(message) && !dynamic_cast<Control*>(message.window.Get()))
        message.type = left ? WM_NCLBUTTONDOWN : WM_NCRBUTTONDOWN;
    grab = {Grab::Owner::Object, button, message.window, message.point};
    return message;
}

tKitEvent TranslateRelease(const QtInput& input, Qt::MouseButton button) {
    if (grab.owner == Grab::Owner::Nobody || button != grab.button) return {};
    tKitEvent message;
    if (grab.owner == Grab::Owner::Qt && !grab.object)
        Send(input.window, input);
    else if (grab.owner != Grab::Owner::Dropped)
        message = PointerMessage(button == Qt::LeftButton ? WM_LBUTTONUP : WM_RBUTTONUP, input);
    grab = {};
    return message;
}

tKitEvent TranslateWheel(const QtInput& input) {
    if (grab.owner != Grab::Owner::Nobody) return {};
    tKitEvent message = PointerMessage(WM_MOUSEWHEEL, input);
    wheelRest -= static_cast<const QWheelEvent&>(*input.event).angleDelta().y();
    message.code = wheelRest / kWheelUnitsPerLine;
    wheelRest %= kWheelUnitsPerLine;
    return message;
}

/// Notes whether Alt goes down alone.
void NoteAltAlone(const QtInput& input) {
    const QEvent::Type type = input.event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress) return;
    const auto* key = type == QEvent::KeyPress ? static_cast<const QKeyEvent*>(input.event.get()) : nullptr;
    if (!key || key->key() != Qt::Key_Alt)
        altAlone = false;
    else if (!key->isAutoRepeat())
        altAlone = true;
}

tKitEvent Translate(const QtInput& input) {
    const QEvent::Type type = input.event->type();
    NoteAltAlone(input);
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) return TranslateKey(input);
    if (!input.top || !input.top->IsCreated()) return {};

    const Qt::MouseButton button = static_cast<const QSinglePointEvent&>(*input.event).button();
    if (type == QEvent::Wheel) return TranslateWheel(input);
    if (type == QEvent::MouseButtonPress) return TranslatePress(input, button);
    if (type == QEvent::MouseButtonRelease) return TranslateRelease(input, button);
    return grab.owner == Grab::Owner::Dropped ? tKitEvent{} : PointerMessage(WM_MOUSEMOVE, input);
}

/// Whether an input shows that the button of the grab went up unseen, under a menu or a dialog.
bool ReleaseWasLost(const QtInput& input) {
    if (grab.owner == Grab::Owner::Nobody || !input.event || !input.event->isSinglePointEvent()) return false;
    const auto& pointer = static_cast<const QSinglePointEvent&>(*input.event);
    if (pointer.button() == grab.button) return pointer.type() == QEvent::MouseButtonPress;
    return !pointer.buttons().testFlag(grab.button);
}

bool IsMove(const QEvent* event) {
    return event && event->type() == QEvent::MouseMove;
}

void PassToMenuWhile(bool (*isForMenu)(const QInputEvent&)) {
    while (MenuIsOpen()) {
        const auto next = std::ranges::find_if(waiting, [](const Waiting& w) { return !!w.input.event; });
        if (next == waiting.end() || !isForMenu(*next->input.event)) return;
        const QtInput input = next->input;
        waiting.erase(next);
        NoteModifiers(*input.event);
        Send(input.window, input);
    }
}

}  // namespace

void CollectInput(QWindow& window, Window& top, const QEvent& event) {
    if (event.type() == QEvent::MouseButtonDblClick) {
        // It comes straight after the press that it is about.
        if (!waiting.empty()) waiting.back().input.doubleClick = true;
        return;
    }
    if (IsMove(&event) && !waiting.empty() && IsMove(waiting.back().input.event.get())) waiting.pop_back();
    const std::shared_ptr<QInputEvent> copy(static_cast<QInputEvent*>(event.clone()));
    const QPointF screenPosition = event.isSinglePointEvent()
                                       ? static_cast<const QSinglePointEvent&>(event).globalPosition()
                                       : QPointF();
    waiting.push_back({.input = {&window, &top, copy, screenPosition}});
    WakeLoop();
}

void CollectMessage(tKitEvent message) {
    waiting.push_back({.message = std::move(message)});
    WakeLoop();
}

bool IsBeingForwarded(const QEvent& event) {
    return &event == forwarded;
}

void NoteModifiers(const QEvent& event) {
    heldModifiers = ModifiersOf(static_cast<const QInputEvent&>(event));
}

void PassInputToMenu() {
    PassToMenuWhile([](const QInputEvent&) { return true; });
}

void PassKeysToMenu() {
    PassToMenuWhile([](const QInputEvent& event) { return !event.isSinglePointEvent(); });
}

bool HasInput() {
    if (!MenuIsOpen()) return !waiting.empty();
    return std::ranges::any_of(waiting, [](const Waiting& w) { return !!w.input.event; });
}

tKitEvent TakeInput() {
    if (ReleaseWasLost(waiting.front().input)) {
        const Grab lost = std::exchange(grab, {});
        if (lost.owner == Grab::Owner::Object && lost.button == Qt::LeftButton && lost.object)
            return {.type = WM_LBUTTONUP, .window = lost.object, .point = lost.lastPoint};
    }
    const Waiting next = std::move(waiting.front());
    waiting.pop_front();
    if (!next.input.event) return next.message.window.IsGone() ? tKitEvent{} : next.message;
    NoteModifiers(*next.input.event);
    return Translate(next.input);
}

void DropInput() {
    waiting.clear();
    grab = {};
}

void ForwardMouse(const tKitEvent& event) {
    const auto* input = event.payload.As<QtInput>();
    if (!input) return;
    if (input->event->type() == QEvent::MouseButtonPress && grab.owner == Grab::Owner::Object)
        grab.owner = Grab::Owner::Qt;
    const bool knowsDoubleClicks =
        event.type == WM_NCLBUTTONDOWN || dynamic_cast<TextControl*>(event.window.Get());
    Send(input->window, *input);
    // Any other widget would take a double click for one more press.
    if (input->doubleClick && knowsDoubleClicks && !MenuIsOpen())
        Send(input->window, *input, QEvent::MouseButtonDblClick);
}

bool ForwardKey(const tKitEvent& event, Object& focus) {
    const auto* input = event.payload.As<QtInput>();
    if (!input) return false;
    const auto& key = static_cast<const QKeyEvent&>(*input->event);
    const QPointer<QWidget> widget = &WidgetOf(focus);
    if (event.type == WM_KEYUP && key.key() == Qt::Key_Alt && altAlone) {
        // Qt's menu bar is entered when Alt goes up just after it went down. Input that Qt has seen in
        // between, typed ahead or made by the program, would keep it out, so it sees the press once more.
        altAlone = false;
        QtInput press = *input;
        press.event = std::make_shared<QKeyEvent>(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        Send(widget, press);
    }
    if (event.type == WM_KEYDOWN && event.modifiers.alt && key.key() != Qt::Key_Alt) {
        const bool taken = qt_sendShortcutOverrideEvent(
            widget, key.timestamp(), key.key(), input->event->modifiers(), key.text(), key.isAutoRepeat(), 1);
        RethrowKeptError();
        if (taken) return true;
    }
    Send(widget, *input);
    return true;
}

void DropPress() {
    if (grab.owner == Grab::Owner::Object) grab.owner = Grab::Owner::Dropped;
}

bool IsOverQt(const tKitEvent& event) {
    const auto* input = event.payload.As<QtInput>();
    const bool isRelease = event.type == WM_LBUTTONUP || event.type == WM_RBUTTONUP;
    return input && (input->overQt || (isRelease && qtHoldsPress));
}

}  // namespace hv::kit::qt

namespace hv::kit {

Modifiers HeldModifiers() {
    return qt::heldModifiers;
}

}  // namespace hv::kit
