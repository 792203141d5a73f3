/*
 * Turns what a test asks for into Qt key, mouse and wheel events, sent to the handle of a
 * top-level window, and reads back the texts and pixels that result. The platform is chosen
 * through environment variables, which Qt reads when the application object is built, so an
 * `OffscreenScreen` and then `UseOffscreenPlatform` have to come before that. Mouse calls share
 * one record of held buttons, modifiers and clock, so an event depends on those before it. Steps
 * given to `WhenWaiting` run one by one, each when the event loop is about to sleep.
 */
#include "tests/support/driver/input.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <deque>

#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/native.h"
#include "platform/kit/window_manager.h"

namespace hv::test {
namespace {

using kit::qt::ToQt;

std::string screenFile;  ///< Of the `OffscreenScreen` that lives, if one does.
// Read only while `screenFile` is set, so an old value does no harm.
int screenScale = 1;

Qt::KeyboardModifiers ToQtModifiers(Modifiers modifiers) {
    Qt::KeyboardModifiers result;
    result.setFlag(Qt::ShiftModifier, modifiers.shift);
    result.setFlag(Qt::ControlModifier, modifiers.ctrl);
    result.setFlag(Qt::AltModifier, modifiers.alt);
    return result;
}

// Codes fall into three ranges: below Enter a key is its own character code, from Enter on it
// indexes the table, and from F1 on it is counted from Qt's F1. F1 has to be tested first, since
// it also lies above Enter and would index past the table.
int ToQtKey(Key key) {
    // In the order of `Key`, from Enter on.
    constexpr Qt::Key kNamed[] = {Qt::Key_Return,    Qt::Key_Escape, Qt::Key_Tab,      Qt::Key_Backtab,
                                  Qt::Key_Backspace, Qt::Key_Insert, Qt::Key_Delete,   Qt::Key_Home,
                                  Qt::Key_End,       Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Up,
                                  Qt::Key_Down,      Qt::Key_Left,   Qt::Key_Right};
    const int code = static_cast<int>(key);
    if (key >= Key::F1) return Qt::Key_F1 + code - static_cast<int>(Key::F1);
    return key >= Key::Enter ? kNamed[code - static_cast<int>(Key::Enter)] : code;
}

// Key codes of letters are capitals, so without Shift the text is lowered: the key 'Z' gives "z",
// with Shift "Z". Ctrl leaves no text, except that Enter is tested before it and keeps its "\r".
QString TextOf(Key key, Modifiers modifiers) {
    if (key == Key::Enter) return "\r";
    if (key > Key::Enter || modifiers.ctrl) return {};
    const QChar character(static_cast<int>(key));
    return modifiers.shift ? character : character.toLower();
}

void SendKey(QTest::KeyAction action, int key, Qt::KeyboardModifiers modifiers, const QString& text,
             bool repeat = false) {
    // An open popup takes the keys before any window does. Without one there must be a keyboard
    // window, as the pointer is dereferenced.
    QWidget* receiver = QApplication::activePopupWidget();
    if (!receiver) receiver = &kit::qt::OuterWidgetOf(*kit::WindowManager::Instance()->KeyboardWindow());
    QTest::simulateEvent(receiver->windowHandle(), action == QTest::Press, key, modifiers, text, repeat);
}

/// The mouse as the window system reports it. Its clock jumps before each step of a drag, and before each
/// press that is no double click.
struct Mouse {
    void Report(const Spot& spot, QEvent::Type type, Qt::MouseButton button) {
        constexpr int kLongPause = 10'000;
        // Updated before the event goes out, so a press already lists its own button as held and a
        // release no longer does.
        if (type != QEvent::MouseMove) held.setFlag(button, type == QEvent::MouseButtonPress);
        const bool drags = type == QEvent::MouseMove && held != Qt::NoButton;
        // The condition covers both cases before the `?`. In a double click the first press adds
        // 10000, its release 1 and the quick press 1, so the presses are 2 ms apart.
        time += drags || (type == QEvent::MouseButtonPress && !quick) ? kLongPause : 1;
        const QPoint place = ToQt(spot.box.Centre());
        qt_handleMouseEvent(spot.window->windowHandle(), spot.window->mapFromGlobal(place), place, held,
                            button, type, modifiers, time);
    }

    Qt::MouseButtons held;
    // Kept from a press to its release, so the moves of a drag carry them too.
    Qt::KeyboardModifiers modifiers;
    int time = 0;
    bool quick = false;
} mouse;

Qt::MouseButton ToQtButton(send::MouseButton button) {
    return button == send::MouseButton::Left ? Qt::LeftButton : Qt::RightButton;
}

/// Belongs to the application, so that steps that never ran go with it.
class WaitingSteps : public QObject {
public:
    static WaitingSteps& Instance() {
        // Becomes null when the application deletes its child, so a later application gets a new
        // queue on its own dispatcher.
        static QPointer<WaitingSteps> instance;
        if (!instance) instance = new WaitingSteps;
        return *instance;
    }

    std::deque<std::function<void()>> steps;

private:
    WaitingSteps() : QObject(qApp) {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (steps.empty()) return;
            // Taken off the queue before it runs: a step may open a modal loop that blocks in
            // turn, and that loop must go on with the next step, not repeat this one.
            const std::function<void()> step = std::move(steps.front());
            steps.pop_front();
            kit::qt::Guarded(step);
            // Keeps the loop from sleeping now. It handles what the step caused, and on its next
            // attempt to block takes the following step.
            QAbstractEventDispatcher::instance()->wakeUp();
        });
    }
};

}  // namespace

void UseOffscreenPlatform() {
    if (screenFile.empty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QByteArray::fromStdString(screenFile));
        qputenv("QT_SCALE_FACTOR", QByteArray::number(screenScale));
    }
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    kit::Canvas::RememberTexts(true);
}

// The file gives physical pixels and the scale factor divides them again: 800 x 600 at scale 2 is
// written as 1600 x 1200 and appears to widgets as 800 x 600.
OffscreenScreen::OffscreenScreen(Size size, int scale) {
    const std::filesystem::path file = directory_ / "screen.json";
    WriteFile(file, R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": )" +
                        std::to_string(size.width * scale) + R"(, "height": )" +
                        std::to_string(size.height * scale) + R"(, "logicalDpi": 96, "dpr": 1}]})");
    screenFile = file;
    screenScale = scale;
    // Saved here because `UseOffscreenPlatform` overwrites it later. Empty means the variable was
    // not set, and the destructor then removes it.
    if (const char* set = std::getenv("QT_SCALE_FACTOR")) scaleBefore_ = set;
}

OffscreenScreen::~OffscreenScreen() {
    screenFile.clear();
    if (scaleBefore_) {
        qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(*scaleBefore_));
    } else {
        qunsetenv("QT_SCALE_FACTOR");
    }
}

Spot SpotOf(const kit::Object& object, Point point) {
    return {kit::qt::WidgetOf(object).window(), Rect::At(object.ToScreen(point), {1, 1})};
}

namespace send {

void Press(const Spot& spot, Modifiers modifiers, MouseButton button) {
    mouse.modifiers = ToQtModifiers(modifiers);
    mouse.Report(spot, QEvent::MouseButtonPress, ToQtButton(button));
}

// Counts as a double click only right after a click at the same place, since just the clock
// differs from `Press`.
void PressAgain(const Spot& spot) {
    mouse.quick = true;
    Press(spot);
    mouse.quick = false;
}

void Release(const Spot& spot, Modifiers modifiers, MouseButton button) {
    mouse.modifiers = ToQtModifiers(modifiers);
    mouse.Report(spot, QEvent::MouseButtonRelease, ToQtButton(button));
    mouse.modifiers = {};
}

void MoveMouse(const Spot& spot) {
    mouse.Report(spot, QEvent::MouseMove, Qt::NoButton);
}

void Wheel(const Spot& spot, int notches) {
    const QPoint place = ToQt(spot.box.Centre());
    // Qt's positive delta scrolls up, hence the minus: 2 notches give -240.
    QWheelEvent event(spot.window->mapFromGlobal(place), place, {},
                      {0, -notches * QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(spot.window->windowHandle(), &event);
}

void Press(const kit::Object& object, Point point, Modifiers modifiers, MouseButton button) {
    Press(SpotOf(object, point), modifiers, button);
}

void Release(const kit::Object& object, Point point, Modifiers modifiers, MouseButton button) {
    Release(SpotOf(object, point), modifiers, button);
}

void MoveMouse(const kit::Object& object, Point point) {
    MoveMouse(SpotOf(object, point));
}

void Click(const kit::Object& object, Point point, Modifiers modifiers) {
    Press(object, point, modifiers);
    Release(object, point, modifiers);
}

void Click(const kit::Object& object) {
    Click(object, object.LocalRect().Centre());
}

void DoubleClick(const kit::Object& object, Point point) {
    Click(object, point);
    PressAgain(SpotOf(object, point));
    Release(object, point);
}

void Wheel(const kit::Object& object, int notches) {
    Wheel(SpotOf(object, object.LocalRect().Centre()), notches);
}

void KeyDown(Key key, Modifiers modifiers, bool repeat) {
    // Qt reports Shift+Tab as Backtab with Shift held.
    if (key == Key::BackTab) modifiers.shift = true;
    SendKey(QTest::Press, ToQtKey(key), ToQtModifiers(modifiers), TextOf(key, modifiers), repeat);
}

void KeyUp(Key key, Modifiers modifiers) {
    if (key == Key::BackTab) modifiers.shift = true;
    SendKey(QTest::Release, ToQtKey(key), ToQtModifiers(modifiers), TextOf(key, modifiers));
}

void PressKey(Key key, Modifiers modifiers) {
    KeyDown(key, modifiers);
    KeyUp(key, modifiers);
}

void Type(std::string_view text) {
    for (const QChar character : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) {
        if (character == '\t' || character == '\n') {
            PressKey(character == '\t' ? Key::Tab : Key::Enter);
            continue;
        }
        // Capitals and small letters share a key code and differ only in the text: both "a" and
        // "A" send key 65, with no Shift.
        for (const QTest::KeyAction action : {QTest::Press, QTest::Release})
            SendKey(action, character.toUpper().unicode(), {}, character);
    }
}

void Close(const kit::Window& window) {
    // Goes through the close event, so the window may refuse and stay open.
    kit::qt::OuterWidgetOf(window).close();
}

}  // namespace send

std::vector<kit::DrawnText> DrawnTexts(kit::Window& window) {
    window.UpdateAll();
    std::vector<kit::DrawnText> texts;
    for (kit::Object* object : window.Subtree()) {
        auto* part = dynamic_cast<kit::Window*>(object);
        if (!part || !part->IsShown()) continue;
        // The part's top left corner in the window's coordinates. For a part at (100, 40), a text
        // at (5, 5) moves to (105, 45).
        const Point origin = window.FromScreen(part->ToScreen({}));
        for (const kit::DrawnText& text : part->Display().Texts())
            texts.emplace_back(text).box = text.box.Moved(origin);
    }
    // Rows go by the exact top: a text at top 10, left 200 comes before one at top 11, left 5.
    // Texts at the same place keep the order in which they were collected.
    std::ranges::stable_sort(
        texts, {}, [](const kit::DrawnText& text) { return std::pair(text.box.top, text.box.left); });
    return texts;
}

std::vector<std::string> TextsOf(kit::Window& window) {
    std::vector<std::string> texts;
    for (kit::DrawnText& text : DrawnTexts(window)) texts.push_back(std::move(text.text));
    return texts;
}

Rgb PixelOf(kit::Window& window, Point point) {
    window.Update();
    return window.Display().PixelAt(point);
}

void SaveScreenshot(const kit::Object& object, const std::string& path) {
    // Takes the whole outer window, even if `object` is only a part of it.
    kit::qt::OuterWidgetOf(object).grab().save(QString::fromStdString(path));
}

// Needs a running application object, to which the queue attaches. Steps run in the order given,
// and a step may add more.
void WhenWaiting(std::function<void()> step) {
    WaitingSteps::Instance().steps.push_back(std::move(step));
}

}  // namespace hv::test
