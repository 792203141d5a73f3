/*
 * Runs the whole program inside a test and works it as a user would, by mouse, keyboard and the
 * texts on the screen. A target is a text or a ready spot; it is resolved to a window and a box in
 * screen coordinates, and input is sent to the centre of that box. Input goes through Run, which
 * hands code to the program runner, so the program must be running. Seed is the exception: it
 * opens the database directly and needs the program stopped. A step that cannot be done throws,
 * with the text of the front window in the message.
 */
#include "tests/support/driver/driver.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <thread>

#include "core/db/database.h"
#include "core/db/store.h"
#include "core/services/config.h"
#include "core/services/directories.h"
#include "platform/kit/application.h"
#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/native.h"
#include "platform/kit/text_control.h"
#include "platform/kit/window_manager.h"
#include "platform/os/system.h"
#include "tests/support/core_fixture.h"
#include "tests/support/driver/program_runner.h"
#include "tests/support/driver/screen_reader.h"
#include "ui/boxes/msw_progress.h"
#include "ui/controls/drawn_button.h"

namespace hv::test {
namespace {

using kit::qt::FromQt;
using kit::qt::ToQt;

// How long WaitUntil keeps trying before it gives up.
constexpr int kPatienceMilliseconds = 10000;
constexpr int kPollMilliseconds = 5;
constexpr int kDragSteps = 4;

std::string Quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

// The box is given in the widget's own coordinates and leaves in those of the screen, as all spots
// have them.
Spot SpotIn(const QWidget& widget, const QRect& box) {
    return {widget.window(), FromQt(box.translated(widget.mapToGlobal(QPoint())))};
}

Spot SpotOfText(const ShownText& text) {
    return {text.widget->window(), FromQt(text.box)};
}

QPoint InWindow(const Spot& spot) {
    return spot.window->mapFromGlobal(ToQt(spot.box.Centre()));
}

QWidget& WidgetAt(const Spot& spot) {
    QWidget* child = spot.window->childAt(InWindow(spot));
    // Where no child lies under the centre, the window itself is hit.
    return child ? *child : *spot.window;
}

// Judged at the centre of the text alone. A child of the text's widget lying there does not count
// as cover.
bool IsUncovered(const ShownText& text) {
    const QWidget& top = WidgetAt(SpotOfText(text));
    return &top == text.widget || text.widget->isAncestorOf(&top);
}

/// The texts that are `wanted`, else those that hold it: of the front window, else of the others.
std::vector<ShownText> Matches(std::string_view wanted, bool (*accept)(const ShownText&) = nullptr) {
    std::vector<ShownText> front;
    if (QWidget* window = FrontWindow()) front = TextsIn(*window);
    std::vector<ShownText> others;
    // While a box is open the other windows cannot be used, so their texts are not offered.
    if (!FrontBox())
        for (QWidget* window : TopLevelWindows())
            std::ranges::copy_if(TextsIn(*window), std::back_inserter(others), IsUncovered);

    // The first group with a match wins, and groups are not mixed. "Save" finds a button "Save"
    // and leaves out "Save as", but a partial match in the front window goes before a whole one
    // behind it.
    for (const auto* texts : {&front, &others}) {
        for (const bool whole : {true, false}) {
            std::vector<ShownText> found;
            std::ranges::copy_if(*texts, std::back_inserter(found), [&](const ShownText& text) {
                const bool fits = whole ? text.text == wanted : text.text.find(wanted) != std::string::npos;
                return fits && (!accept || accept(text));
            });
            if (!found.empty()) return found;
        }
    }
    return {};
}

// The program has buttons of Qt and buttons that it draws itself; both count.
bool IsButton(const ShownText& text) {
    return qobject_cast<QAbstractButton*>(text.widget) ||
           dynamic_cast<TDrawnButton*>(kit::qt::ObjectOf(text.widget));
}

bool IsField(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

/// How far a field is from being the one that a label names; negative when it cannot be.
int DistanceFromLabel(const ShownText& label, const ShownText& field) {
    // Weighs a pixel downwards against a pixel sideways. A field 10 pixels below the label's
    // middle scores 200, so one in the label's row wins up to 199 pixels away.
    constexpr int kBelowCounts = 20;
    const QPoint middle = label.box.center();
    // In the label's row only a field to the right of its middle qualifies; one to the left comes
    // out negative.
    if (field.box.top() <= middle.y() && middle.y() <= field.box.bottom())
        return field.box.left() - middle.x();
    // Below the label, the two must overlap from left to right. A field above gives a negative
    // distance, which rules it out.
    const bool inColumn = field.box.left() <= label.box.right() && label.box.left() <= field.box.right();
    return inColumn ? (field.box.top() - middle.y()) * kBelowCounts : -1;
}

QAction* FindAction(const QWidget& menu, std::string_view text) {
    QAction* begun = nullptr;
    for (QAction* action : menu.actions()) {
        const std::string label = PlainLabel(action->text());
        if (label == text) return action;
        // Only the first label that begins so is kept, and a whole match further down still beats
        // it: "Save" is found even when "Save As" stands before it.
        if (!begun && label.starts_with(text)) begun = action;
    }
    return begun;
}

QMenu* OpenMenu() {
    // Null also when the open pop-up is the list of a combo box.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void CollectObjects(kit::Object& object, std::vector<kit::Object*>& objects) {
    // An object may be reached by more than one way, as the front window and again from the
    // manager. It is listed once, ahead of its children.
    if (std::ranges::count(objects, &object) > 0) return;
    objects.push_back(&object);
    if (const auto* window = dynamic_cast<kit::Window*>(&object))
        for (const auto& child : window->Children()) CollectObjects(*child, objects);
}

}  // namespace

struct Driver::State {
    State() {
        // The platform must be chosen before the application exists, which is why the application
        // is an optional that is filled here.
        UseOffscreenPlatform();
        application.emplace();
    }

    std::optional<kit::Application> application;
    // Owns the connection made by CancelNextProgress, which ends when this object does.
    QObject progressWatch;
    // Lets the destructor tell an exception thrown since then from one that was already under way.
    int exceptionsAtStart = std::uncaught_exceptions();
};

Target::Target(const kit::Object& object)
    : spot(SpotIn(kit::qt::WidgetOf(object), ToQt(object.LocalRect()))) {}

Driver::Driver(NotStarted) : state_(std::make_unique<State>()) {
    LinkProgramDirectory(temp / "program");
    // The same folder that Seed fills.
    setenv("HVFILES", (temp / "data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", temp.Path().c_str(), 1);
    options.programDirectory = temp / "program";
    options.waitForSplash = false;
}

// Once the other constructor is done the object counts as built, so the destructor runs even when
// Seed or Start throws.
Driver::Driver(const std::function<void()>& seed) : Driver(kNotStarted) {
    if (seed) Seed(seed);
    Start();
}

Driver::~Driver() {
    // An open box is reported only when the test ended normally. After an exception it is a mere
    // consequence and would hide the cause.
    if (IsRunning() && FrontBox() && std::uncaught_exceptions() == state_->exceptionsAtStart)
        ADD_FAILURE() << "A box was left open: " << Box();
    // The program ends here, while the application in the state still exists.
    runner_.reset();
    unsetenv("HVFILES");
}

void Driver::Seed(const std::function<void()>& seed) {
    if (IsRunning()) Fail("The program is running; use Run");
    Config() = {};
    SetProgramDirectory(options.programDirectory);
    SetDataDirectory(temp / "data");
    LoadConfiguration();
    // Closes the database even when the seed throws, so that the program can open it afterwards.
    const ScopeExit close([] {
        CloseDatabase();
        FreeStore();
    });
    OpenDatabase();
    seed();
    // Saved after the seed, so that what it changes in the configuration reaches the program
    // through the files.
    SaveSettingsFile(Config());
    SavePrefsFile(Config());
}

void Driver::Start() {
    if (IsRunning()) Fail("The program is still running");
    // The old runner has to be gone before the configuration is blanked and the next one starts.
    runner_.reset();
    Config() = {};
    runner_ = std::make_unique<ProgramRunner>(options);
}

void Driver::Exit() {
    Menu("File>Exit");
    ExpectBox("Exit");
}

void Driver::Restart() {
    // A program that has already ended by itself is just started again.
    if (IsRunning()) Exit();
    Start();
}

bool Driver::IsRunning() const {
    return runner_ && runner_->IsRunning();
}

int Driver::ExitCode() const {
    if (!runner_ || IsRunning()) Fail("The program has not ended");
    return runner_->ExitCode();
}

void Driver::Run(std::function<void()> code) {
    if (!IsRunning()) Fail("The program is not running");
    runner_->Do(std::move(code));
}

void Driver::Wait(int milliseconds) {
    const std::int64_t end = os::TickCount() + milliseconds;
    while (IsRunning() && os::TickCount() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
        // The empty call gives the program a turn. Without it the test would only sleep.
        Run([] {});
    }
}

bool Driver::WaitUntil(const std::function<bool()>& condition) {
    const std::int64_t end = os::TickCount() + kPatienceMilliseconds;
    // The condition is tested before any waiting, so one that already holds costs no time. The end
    // of the program also ends the wait, with false.
    while (!condition()) {
        if (!IsRunning() || os::TickCount() > end) return false;
        Wait(kPollMilliseconds);
    }
    return true;
}

void Driver::Menu(std::string_view path, Modifiers held) {
    bool enabled = false;
    const Spot item = OpenMenuTo(path, held, &enabled);
    // Also fails when a menu on the way is gray, since the search stops there.
    if (!enabled) Fail("The menu item " + Quoted(path) + " is gray");
    Click(item, held);
}

std::vector<std::string> Driver::MenuItems(std::string_view path, Modifiers held) {
    // The path must lead to something that opens a menu, because it is clicked like any item.
    Menu(path, held);
    if (!OpenMenu()) Fail("The menu " + Quoted(path) + " did not open");
    std::vector<std::string> items;
    for (const QAction* action : OpenMenu()->actions()) {
        if (action->isSeparator()) continue;
        const std::string text = (action->isChecked() ? "*" : "") + PlainLabel(action->text());
        // A checked item gets a star and a gray one parentheses, so a gray checked "Grid" reads
        // "(*Grid)".
        items.push_back(action->isEnabled() ? text : '(' + text + ')');
    }
    CloseMenus();
    return items;
}

bool Driver::IsMenuEnabled(std::string_view path) {
    bool enabled = false;
    OpenMenuTo(path, {}, &enabled);
    CloseMenus();
    return enabled;
}

/// Opens the menus that lead to an item, or to the first gray one on the way, and answers where that is.
Spot Driver::OpenMenuTo(std::string_view path, Modifiers held, bool* enabled) {
    const kit::WindowManager* manager = kit::WindowManager::Instance();
    // While a box is open a user could not reach the menu bar either.
    if (!manager || manager->IsModal() || FrontBox()) Fail("The menu " + Quoted(path) + " cannot be reached");

    const QStringList names = ToQt(path).split('>');
    const std::string pullDown = FromQt(names.front().trimmed());
    Spot spot;
    for (const kit::Window* window : manager->Windows()) {
        const auto* bar = kit::qt::OuterWidgetOf(*window).findChild<QMenuBar*>();
        // The first window whose bar has the name is taken; after that the others are passed over.
        QAction* action = bar && !spot.window ? FindAction(*bar, pullDown) : nullptr;
        if (!action) continue;
        spot = SpotIn(*bar, bar->actionGeometry(action));
        *enabled = action->isEnabled();
    }
    if (!spot.window) Fail("There is no menu " + Quoted(pullDown));

    // Clicks each menu but not the item itself. For "File>Exit" it opens File, finds Exit there
    // and returns its place, and the caller decides whether to click.
    for (qsizetype level = 1; level < names.size() && *enabled; ++level) {
        Click(spot, held);
        // Asked anew after each click, as a submenu becomes the active pop-up in place of its
        // parent.
        const QMenu* menu = OpenMenu();
        QAction* action = menu ? FindAction(*menu, FromQt(names[level].trimmed())) : nullptr;
        if (!action)
            Fail(menu ? "There is no item " + Quoted(path) : "The menu " + Quoted(path) + " did not open");
        spot = SpotIn(*menu, menu->actionGeometry(action));
        *enabled = action->isEnabled();
    }
    return spot;
}

void Driver::CloseMenus() {
    if (!OpenMenu()) return;
    while (OpenMenu()) Keys("Esc");
    // The menu bar may keep the keyboard after its last menu has closed; one more Esc gives it
    // back.
    if (qobject_cast<QMenuBar*>(QApplication::focusWidget())) Keys("Esc");
}

void Driver::Pick(std::string_view item) {
    if (const QMenu* menu = OpenMenu()) {
        QAction* action = FindAction(*menu, item);
        if (!action || !action->isEnabled()) Fail("The menu has no usable item " + Quoted(item));
        return Click(SpotIn(*menu, menu->actionGeometry(action)));
    }
    const QWidget* popUp = QApplication::activePopupWidget();
    // Qt makes the combo box the parent of its open list, which leads from the pop-up to the
    // items.
    auto* list = popUp ? qobject_cast<QComboBox*>(popUp->parentWidget()) : nullptr;
    if (!list) Fail("No menu or list is open for " + Quoted(item));
    int row = list->findText(ToQt(item));
    // Only when no item matches as a whole is a part of one enough.
    if (row < 0) row = list->findText(ToQt(item), Qt::MatchContains | Qt::MatchCaseSensitive);
    if (row < 0) Fail("The list has no item " + Quoted(item));
    // Merely moves the highlight. The Return below makes the choice, so the program is told as if
    // by a user.
    list->view()->setCurrentIndex(list->model()->index(row, 0));
    Keys("Return");
}

Spot Driver::Find(std::string_view text, int index) const {
    const std::vector<ShownText> found = Matches(text);
    // The index counts from 0 within the matches of one group, so partial matches do not add to
    // whole ones.
    if (index >= std::ssize(found)) Fail(Quoted(text) + " shows " + std::to_string(found.size()) + " times");
    return SpotOfText(found[index]);
}

Spot Driver::Cell(const Target& row, const Target& column) const {
    // The height and the window come from the row, the left and right edges from the column's
    // heading.
    Spot spot = Resolve(row);
    const Rect heading = Resolve(column).box;
    spot.box.left = heading.left;
    spot.box.right = heading.right;
    return spot;
}

Spot Driver::Resolve(const Target& target) const {
    // A text is looked up each time, so it is found where it stands now; a ready spot is taken as
    // it is.
    return target.spot.window ? target.spot : Find(target.text);
}

void Driver::Click(const Target& target, Modifiers held) {
    // Resolved once for both halves, because the press may change or remove the text.
    Spot spot = Resolve(target);
    // Turns null by itself when the press destroys the window.
    const QPointer<QWidget> window = spot.window;
    MouseDown(spot, held);
    if (!IsRunning()) return;
    // The press may have closed its window; the button comes up all the same.
    if (!window || !window->windowHandle()) spot.window = TopLevelWindows().front();
    MouseUp(spot, held);
}

void Driver::DoubleClick(const Target& target) {
    const Spot spot = Resolve(target);
    Click(spot);
    // The second press is sent as such and not through Click, so that it counts as part of a
    // double click.
    Run([=] { send::PressAgain(spot); });
    MouseUp(spot);
}

void Driver::RightClick(const Target& target) {
    Run([spot = Resolve(target)] {
        send::Press(spot, {}, send::MouseButton::Right);
        send::Release(spot, {}, send::MouseButton::Right);
    });
}

void Driver::Drag(const Target& from, const Target& to, Modifiers held) {
    const Spot start = Resolve(from);
    // Both ends are found before the button goes down, since the drag itself may alter the screen.
    const Point way = Resolve(to).box.Centre() - start.box.Centre();
    MouseDown(start, held);
    // Goes in equal parts, so that the program sees movement with the button down: a way of 40
    // pixels passes 10, 20, 30 and 40.
    for (int step = 1; step <= kDragSteps; ++step)
        MouseMove(start.Moved(way.x * step / kDragSteps, way.y * step / kDragSteps));
    MouseUp(start.Moved(way.x, way.y), held);
}

void Driver::MouseDown(const Target& target, Modifiers held) {
    const Spot spot = Resolve(target);
    // A pop-up is exempt, because the list or menu of a box is a window of its own.
    if (FrontBox() && FrontBox() != spot.window && !QApplication::activePopupWidget())
        Fail("A box is in the way");
    // The pointer arrives before the button goes down, as with a real mouse.
    MouseMove(spot);
    Run([=] { send::Press(spot, held); });
}

void Driver::MouseMove(const Target& target) {
    Run([spot = Resolve(target)] { send::MoveMouse(spot); });
}

void Driver::MouseUp(const Target& target, Modifiers held) {
    Run([spot = Resolve(target), held] { send::Release(spot, held); });
}

void Driver::Wheel(const Target& target, int notches) {
    Run([spot = Resolve(target), notches] { send::Wheel(spot, notches); });
}

void Driver::Press(std::string_view button) {
    // Only buttons are considered, so a label with the same words does not get in the way.
    const std::vector<ShownText> found = Matches(button, IsButton);
    if (found.empty()) Fail("There is no button " + Quoted(button));
    Spot spot = SpotOfText(found.front());
    if (!IsEnabled(spot)) Fail("The button " + Quoted(button) + " is gray");
    // A radio button or check box may be wider than the part that takes clicks.
    if (!qobject_cast<QPushButton*>(found.front().widget))
        spot.box.right = std::min(spot.box.right, spot.box.left + 12);
    // The click goes to the centre, so a box narrowed to 12 pixels is hit 6 from its left edge.
    Click(spot);
}

void Driver::Stroke(int key, char character, int modifiers) {
    const QString text = character ? ToQt(std::string_view(&character, 1)) : QString();
    for (const QTest::KeyAction action : {QTest::Press, QTest::Release}) {
        // The press may have ended the program, as Return on its last box can; then nobody is left
        // to take the release.
        if (action == QTest::Release && !IsRunning()) return;
        // Looked up for each half, because the press may open or close a window. An open pop-up
        // takes the keys first.
        const QWidget* window =
            QApplication::activePopupWidget() ? QApplication::activePopupWidget() : FrontWindow();
        if (!window) Fail("No window has the keyboard");
        Run([=] {
            // Sent to the native window, so that Qt itself passes it on to the widget with the
            // focus.
            QTest::simulateEvent(window->window()->windowHandle(), action == QTest::Press, key,
                                 Qt::KeyboardModifiers(modifiers), text, false);
        });
    }
}

void Driver::Type(std::string_view text) {
    for (const char character : text) {
        if (character == '\n') {
            Stroke(Qt::Key_Return, '\r', Qt::NoModifier);
        } else if (character == '\t') {
            Stroke(Qt::Key_Tab, character, Qt::NoModifier);
        } else {
            // Qt numbers letter keys by their capitals, while the text keeps the case: "a" goes
            // out as Key_A with the text "a".
            Stroke(ToQt(std::string_view(&character, 1)).front().toUpper().unicode(), character,
                   Qt::NoModifier);
        }
    }
}

void Driver::Keys(std::string_view keys) {
    // Strokes are separated by blanks, so "Ctrl+S Esc" is two of them.
    for (const QString& name : ToQt(keys).split(' ', Qt::SkipEmptyParts)) {
        const QKeyCombination stroke = QKeySequence(name)[0];
        const Qt::KeyboardModifiers held = stroke.keyboardModifiers();
        if (stroke.key() == Qt::Key_unknown) Fail("There is no key " + Quoted(FromQt(name)));
        // Only printable keys without Ctrl carry a character. Ctrl+S goes out as a bare key and
        // cannot type an "s".
        const bool types = !(held & Qt::ControlModifier) && stroke.key() <= Qt::Key_AsciiTilde;
        // Qt reports Shift+Tab as a key of its own, and code that handles it expects that one.
        const bool backTab = stroke.key() == Qt::Key_Tab && (held & Qt::ShiftModifier);
        Stroke(backTab ? Qt::Key_Backtab : stroke.key(), types ? QTest::keyToAscii(stroke.key()) : '\0',
               held.toInt());
    }
}

QWidget& Driver::FieldAt(const Target& target) const {
    const Spot spot = Resolve(target);
    // Dressed up as a text without a widget, so that it can be measured like one that is shown.
    const ShownText label{target.text, nullptr, ToQt(spot.box)};
    // The front window may lie inside a larger one. When the spot is in it, fields outside are
    // left out.
    QWidget* window =
        FrontWindow() && FrontWindow()->isAncestorOf(&WidgetAt(spot)) ? FrontWindow() : spot.window;
    QWidget* nearest = nullptr;
    int shortest = 0;
    for (const ShownText& field : TextsIn(*window)) {
        if (!IsField(field.widget)) continue;
        // The target may be the field itself, by a text in it or by its place.
        if (field.box.contains(label.box.center())) return *field.widget;
        const int distance = DistanceFromLabel(label, field);
        // Of two fields equally far away, the first stays.
        if (distance < 0 || (nearest && distance >= shortest)) continue;
        nearest = field.widget;
        shortest = distance;
    }
    if (!nearest) Fail("There is no field at " + Quoted(target.text));
    return *nearest;
}

void Driver::Fill(const Target& field, std::string_view text) {
    // The click may destroy the field; the pointer then turns null and the check below reports it.
    const QPointer<QWidget> widget = &FieldAt(field);
    Click(SpotIn(*widget, widget->rect()));
    auto* control = dynamic_cast<kit::TextControl*>(kit::qt::ObjectOf(widget));
    if (!widget || (control && !control->HasFocus()))
        Fail("The field " + Quoted(field.text) + " did not get the focus");
    // Called by name, because the Qt text fields have no common base class that offers it.
    QMetaObject::invokeMethod(widget, "selectAll");
    // The first character typed replaces the selection. An empty text, a tab or a line end might
    // not, so the old text is deleted first.
    if (text.empty() || text.front() == '\t' || text.front() == '\n') Keys("Backspace");
    Type(text);
}

void Driver::Choose(const Target& list, std::string_view item) {
    const QWidget& widget = FieldAt(list);
    // Opens the list, which Pick then finds as the active pop-up.
    Click(SpotIn(widget, widget.rect()));
    Pick(item);
}

std::string Driver::ValueOf(const Target& field) const {
    return JoinRows(TextsIn(FieldAt(field)));
}

std::string Driver::Box() const {
    QWidget* box = FrontBox();
    if (!box) return {};
    const std::string title =
        kit::qt::ObjectOf(box) && !box->isModal() ? "" : FromQt(box->windowTitle()) + '\n';
    return title + JoinRows(TextsIn(*box));
}

void Driver::ExpectBox(std::string_view text, std::string_view button) {
    // Runs of blanks and line breaks count as one blank on both sides, so it does not matter where
    // the box wraps its text.
    if (!FrontBox() || !ToQt(Box()).simplified().contains(ToQt(text).simplified()))
        Fail("No box says " + Quoted(text));
    Press(button);
}

void Driver::ChooseFile(const std::filesystem::path& file) {
    const auto* dialog = qobject_cast<QFileDialog*>(FrontBox());
    if (!dialog) Fail("No file dialog is open");
    // The name that Qt's own file dialog gives its input line.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    name->setFocus();
    name->setText(QFile::decodeName(file.c_str()));
    Keys("Return");
}

std::filesystem::path Driver::FileDialogFolder() const {
    const auto* dialog = qobject_cast<QFileDialog*>(FrontBox());
    if (!dialog) Fail("No file dialog is open");
    return QFile::encodeName(dialog->directory().absolutePath()).toStdString();
}

void Driver::PrintTo(const std::filesystem::path& file, const print::PageChoice& choice) {
    const QWidget* dialog = FrontBox();
    if (!dialog || !dialog->inherits("QPrintDialog")) Fail("No print dialog is open");
    auto* printers = dialog->findChild<QComboBox*>("printers");
    // On Unix, Qt's print dialog lists printing to a file after the printers, and the file name
    // below belongs to that entry.
    printers->setCurrentIndex(printers->count() - 1);
    dialog->findChild<QLineEdit*>("filename")->setText(QFile::decodeName(file.c_str()));

    const auto check = [dialog](const char* name, bool on) {
        dialog->findChild<QAbstractButton*>(name)->setChecked(on);
    };
    const auto set = [dialog](const char* name, int n) { dialog->findChild<QSpinBox*>(name)->setValue(n); };
    // A choice from page 1 to the default last page means the whole document, so the range stays
    // off.
    check("printRange", choice.first != 1 || choice.last != print::PageChoice{}.last);
    set("from", choice.first);
    set("to", choice.last);
    set("copies", choice.copies);
    check("collate", choice.collate);
    check("reverse", choice.lastPageFirst);
    Press("Print");
}

void Driver::CancelNextProgress() {
    QObject* watch = &state_->progressWatch;
    const auto* dispatcher = QAbstractEventDispatcher::instance();
    // Looks at each wake of the event loop, because the progress box does not exist yet when this
    // is called.
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, watch, [dispatcher, watch] {
        const auto* box = dynamic_cast<TMSWProgress*>(TMSWDialog::Current());
        // Keeps watching until a progress box is up and has a button to click.
        if (!box || box->Buttons().empty() || !box->IsCreated()) return;
        // Comes before the click, which may wake the loop again and would otherwise cancel a
        // second time.
        dispatcher->disconnect(watch);
        send::Click(*box->Buttons().front());
    });
}

std::string Driver::Title() const {
    // A dialog of the program knows its own title; the window's title serves for everything else.
    if (const TMSWDialog* box = TMSWDialog::Current()) return box->TitleText();
    return FrontWindow() ? FromQt(FrontWindow()->windowTitle()) : "";
}

std::string Driver::Text() const {
    return FrontWindow() ? JoinRows(TextsIn(*FrontWindow())) : "";
}

std::string Driver::Text(const kit::Object& window) {
    return JoinRows(TextsIn(kit::qt::WidgetOf(window)));
}

bool Driver::Shows(std::string_view text) const {
    return Text().find(text) != std::string::npos;
}

std::vector<std::string> Driver::Row(std::string_view text, int index) const {
    // Called only for its check: it fails when the index is too high, so the access below stays in
    // range.
    Find(text, index);
    const ShownText anchor = Matches(text)[index];
    std::vector<std::string> row;
    // Looks only in the widget that shows the text, so a row does not take in neighbouring
    // controls at the same height.
    for (const ShownText& shown : TextsIn(*anchor.widget))
        if (OnOneRow(anchor, shown)) row.push_back(shown.text);
    return row;
}

bool Driver::IsEnabled(const Target& target) const {
    const QWidget& widget = WidgetAt(Resolve(target));
    const kit::Object* object = kit::qt::ObjectOf(&widget);
    // A control of the program has a state of its own beside that of its Qt widget, and both must
    // allow use.
    return widget.isEnabled() && (!object || object->IsEnabled());
}

Rgb Driver::ColourAt(const Target& target) const {
    const Spot spot = Resolve(target);
    // Grabs the single pixel at the centre of the target.
    const QColor colour = spot.window->grab(QRect(InWindow(spot), QSize(1, 1))).toImage().pixelColor(0, 0);
    return Rgb(colour.red(), colour.green(), colour.blue());
}

void Driver::Screenshot(const std::filesystem::path& file) const {
    if (!GrabScreen().save(QFile::decodeName(file.c_str()), "PNG")) Fail("Cannot write " + file.string());
}

std::vector<kit::Object*> Driver::Objects() const {
    std::vector<kit::Object*> objects;
    // The front window comes first, so a search through the result meets its objects before those
    // behind.
    if (kit::Object* front = kit::qt::ObjectOf(FrontWindow())) CollectObjects(*front, objects);
    if (const kit::WindowManager* manager = kit::WindowManager::Instance())
        for (kit::Window* window : manager->Windows()) CollectObjects(*window, objects);
    return objects;
}

void Driver::Fail(const std::string& why) const {
    // Throwing ends the test at the step that failed, and keeps the destructor from also reporting
    // an open box.
    throw std::runtime_error(why + ". In front is " + Quoted(Title()) + ":\n" + Text());
}

}  // namespace hv::test
