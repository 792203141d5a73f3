/*
 * Plays a user who does one random thing after another, with a printed log and a tally of what was
 * in front. `Act()` first deals with a pop-up, a system dialog or a box, and otherwise draws a
 * gesture from `likings_`. A mouse gesture picks a place on the screen, describes it in the log
 * and sends its input through `app_.Run()`. The random choices all come from `random_` by way of
 * `Below()`, so one draw more or less changes the rest of a run for the same seed. Input may close
 * a window or end the program, so longer gestures check again between their parts.
 */
#include "tests/soak/random_user.h"

#include <cxxabi.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <array>
#include <cstdio>
#include <regex>

#include "core/services/config.h"
#include "core/services/date_time.h"
#include "people/import/assignment.h"
#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/native.h"
#include "platform/kit/scroll_bar.h"
#include "reports/report_registry.h"
#include "reports/window/report_window.h"
#include "shell/hv_frame.h"
#include "tests/support/driver/screen_reader.h"
#include "ui/boxes/msw_dialog.h"

namespace hv::test {
namespace {

using kit::qt::FromQt;

// A key listed twice comes up twice as often: "Tab" fills 2 of the 36 places.
constexpr std::array kKeys{"Tab",       "Tab",       "Shift+Tab", "Return",      "Return",     "Esc",
                           "Space",     "Backspace", "Del",       "Del",         "Ins",        "Up",
                           "Down",      "Down",      "Left",      "Right",       "Home",       "End",
                           "PgUp",      "PgDown",    "Shift+Up",  "Shift+Down",  "Shift+Left", "Shift+Right",
                           "Ctrl+Home", "Ctrl+End",  "Ctrl+Left", "Ctrl+Right",  "Ctrl+Down",  "Ctrl+Space",
                           "Shift+End", "Shift+F8",  "Ctrl+PgUp", "Ctrl+PgDown", "F2",         "F4"};
constexpr std::array kEditShortcuts{"Ctrl+A", "Ctrl+C", "Ctrl+X", "Ctrl+V", "Ctrl+Z"};
constexpr std::array kOtherShortcuts{"Ctrl+P", "Ctrl+I", "Ctrl+F", "Ctrl+G",  "Ctrl+E",  "Ctrl+E",
                                     "Ctrl+U", "Ctrl+L", "Ctrl+H", "Ctrl+K",  "Ctrl+B",  "Ctrl+D",
                                     "Ctrl+W", "Ctrl+T", "Ctrl+N", "Ctrl+F4", "Ctrl+F6", "Ctrl+Tab"};
// The last two entries are each written as two literals without a comma between them. A hex escape
// takes in all hex digits that follow, so "\xBB30" in one piece would be a single escape too large
// for a char.
constexpr std::array kWords{"a",
                            "e",
                            "o",
                            "u",
                            "off",
                            "all",
                            "Reyes",
                            "Ovens",
                            "Shop",
                            "Night Crew",
                            "Zo\xEB",
                            " ",
                            "%s%n",
                            "^b ^t^f9,9",
                            "a&b~c",
                            "{\\par}",
                            "\"a\",b",
                            "-1",
                            "0",
                            "24:00",
                            "99999999999",
                            "2/30",
                            "1/1/70",
                            "12/31/50",
                            "1/1/51",
                            "1/1/1900",
                            "9/18/2059",
                            "12\xBB"
                            "30",
                            "11\xAB"
                            "00"};

// The columns must stay in the order of `kImportedFields`. The last row has a comma inside quotes,
// three empty columns and a word where a date belongs.
constexpr std::string_view kPeopleToImport =
    "Last,First,Group,Title,Phone,Hired\r\n"
    "Abbott,Nina,Counter,Server,555-0101,3/4/95\r\n"
    "Reyes,Daniel,Office,Clerk,555-0102,\r\n"
    "\"Young, Jr.\",Paul,,,,soon\r\n";
/// The fields of those columns, from the first.
constexpr std::array kImportedFields{ProfileField::LastName, ProfileField::FirstName, ProfileField::WorkGroup,
                                     ProfileField::JobTitle, ProfileField::Phone,     ProfileField::HireDate};

/// A dialog of the window system's own, which random input could send anywhere on the disk.
QWidget* SystemDialog() {
    // Null if no box is open, and also if the box in front is no `QDialog`.
    return qobject_cast<QDialog*>(FrontBox()) ? FrontBox() : nullptr;
}

// Holds parents as well as their children. It starts with the window itself, so the list is never
// empty and `AnyOf()` can draw from it unchecked. Children that are windows of their own are left
// out, and so are those entirely clipped or scrolled out of sight.
std::vector<QWidget*> VisibleLeaves(QWidget& window) {
    std::vector<QWidget*> leaves{&window};
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (widget->isVisible() && widget->window() == window.window() && !widget->visibleRegion().isEmpty())
            leaves.push_back(widget);
    return leaves;
}

}  // namespace

RandomUser::RandomUser(Driver& app, unsigned seed)
    : app_(app), random_(seed), peopleFile_(app.temp / "people.csv") {
    using R = RandomUser;
    // The number is a scale for the weight, not the weight itself. `most / 4 + 1 + Below(most)`
    // gives `Click` 21 to 100 entries and `RightClick` 1 or 2, so no action drops out whatever the
    // seed.
    constexpr std::pair<void (R::*)(), int> kMostLiking[] = {
        {&R::OpenMenu, 24},      {&R::Click, 80},     {&R::DoubleClick, 12},  {&R::RightClick, 2},
        {&R::Drag, 24},          {&R::TurnWheel, 12}, {&R::ClickAndEdit, 60}, {&R::PressKey, 36},
        {&R::PressShortcut, 36}, {&R::TypeEntry, 36}, {&R::ArrangeWindow, 3},
    };
    for (const auto& [action, most] : kMostLiking)
        likings_.insert(likings_.end(), most / 4 + 1 + Below(most), action);
    WriteFile(peopleFile_, kPeopleToImport);
}

void RandomUser::RememberImportColumns() {
    tSettings& settings = Config().settings;
    settings.importColumnCount = std::ssize(kImportedFields);
    // Columns count from 1 here: the last name gets 1 and the hire date 6. A field that the file
    // has no column for keeps -1.
    settings.importColumns.fill(-1);
    for (int column = 1; const ProfileField field : kImportedFields)
        settings.importColumns.at(static_cast<int>(field)) = column++;
}

void RandomUser::Act() {
    // Counts steps, not openings: a window that stays in front for ten calls adds ten. It comes
    // before the action, which may replace what is in front.
    ++used_[FrontName()];
    // The order matters, as each call acts only if its thing is open and then ends the step. One
    // time in four a box gets no button press here, so that the gestures below can reach its
    // controls.
    if (UsePopUp() || AnswerSystemDialog() || (!OneIn(4) && PressBoxButton())) return;
    // The help viewer is no window of the kit, and would take up half of a run.
    if (!kit::qt::ObjectOf(FrontWindow()) && OneIn(3)) return Close(*FrontWindow());
    (this->*AnyOf(likings_))();
}

// Unlike `Act()`, this presses a button whenever a box has one. With nothing to answer, a third of
// the steps are ordinary actions, a third close the front window and a third close the frame.
void RandomUser::TryToExit() {
    if (UsePopUp() || AnswerSystemDialog() || PressBoxButton()) return;
    if (OneIn(3)) return Act();
    Close(OneIn(2) ? *FrontWindow()->window() : kit::qt::OuterWidgetOf(Frame()));
}

// Choices

int RandomUser::Below(std::ptrdiff_t limit) {
    // Gives 0 to `limit - 1`. The limit must be above 0, since a remainder by 0 is undefined; a
    // list that may be empty has to be checked before `AnyOf()`. The C++ standard settles the
    // numbers of the engine for a seed, but not those of its distributions, so the plain remainder
    // repeats a run with any library.
    return static_cast<int>(random_() % limit);
}

Modifiers RandomUser::AnyModifiers() {
    Modifiers held;
    held.shift = OneIn(10);
    held.ctrl = OneIn(10);
    return held;
}

std::string RandomUser::AnyEntry() {
    constexpr int kLongerThanAName = 45;
    // Cases 6 and 7 share the default, so a quarter of the entries are words from the list. Case 3
    // reaches from 30 days back to 29 days ahead, and case 4 is one letter or, one time in eight,
    // 45 of the same.
    switch (Below(8)) {
        case 0: return std::to_string(Below(61));
        case 1: return std::to_string(1 + Below(12)) + AnyOf(std::array{"", "a", "p"});
        case 2: return FormatMinutes(Below(kMinutesPerDay / 5) * 5, MinutesFormat::Hours);
        case 3: return TDateTime::Now().PlusDays(Below(60) - 30).Format(OneIn(2) ? DTF_DATE : DTF_MONTH_DAY);
        case 4: return std::string(OneIn(8) ? kLongerThanAName : 1, static_cast<char>('A' + Below(26)));
        case 5: return std::to_string(Below(24));
        default: return AnyOf(kWords);
    }
}

/// With a few favourites a run comes back to the same windows, and gets deep into them.
int RandomUser::AnyFavouredOf(const auto& items, const auto& label) {
    constexpr int kFavouriteWeight = 12;
    std::vector<int> choices;
    for (int index = 0; index < std::ssize(items); ++index) {
        // Whether a label is a favourite is settled when it first turns up, and `try_emplace`
        // keeps that answer for the run. Of ten items with two favourites, `choices` has 2 * 12 +
        // 8 = 32 entries, so each favourite has 12 chances in 32. Menus and texts share the map,
        // so an equal label counts alike in both.
        const bool isFavourite = favourites_.try_emplace(label(items[index]), OneIn(5)).first->second;
        choices.insert(choices.end(), isFavourite ? kFavouriteWeight : 1, index);
    }
    return AnyOf(choices);
}

// Null if every item is a separator or disabled. It takes a plain widget because both the menu bar
// and a menu come here.
QAction* RandomUser::AnyItemOf(const QWidget& menu) {
    std::vector<QAction*> items;
    for (QAction* item : menu.actions())
        if (!item->isSeparator() && item->isEnabled()) items.push_back(item);
    if (items.empty()) return nullptr;
    return items[AnyFavouredOf(items, [](const QAction* item) { return PlainLabel(item->text()); })];
}

RandomUser::Place RandomUser::AnyPlace() {
    // The new place replaces the last one, so several near draws in a row can wander off step by
    // step. The pointer is empty before the first draw and after the window is destroyed.
    if (lastPlace_.window && lastPlace_.window->isVisible() && OneIn(4))
        return lastPlace_ = Near(lastPlace_, 40);
    return lastPlace_ = AnyPlaceIn(OneIn(8) ? *AnyOf(TopLevelWindows()) : *FrontWindow());
}

/// On a text, in any of the controls however small, or anywhere.
RandomUser::Place RandomUser::AnyPlaceIn(QWidget& window) {
    // 0 and 1 aim at a text, 2 and 3 at a widget, 4 at the whole window. Without any text 0 and 1
    // fall through to the widgets, being below 4 as well. Drawing the widget before the point
    // gives a small control the same chance as a large one.
    const int aim = Below(5);
    if (const auto texts = aim < 2 ? TextsIn(window) : std::vector<ShownText>(); !texts.empty())
        return {window.window(),
                texts[AnyFavouredOf(texts, [](const ShownText& shown) { return shown.text; })].box.center()};
    const std::vector<QWidget*> leaves = VisibleLeaves(window);
    const QWidget& widget = aim < 4 ? *AnyOf(leaves) : window;
    // A statement of its own puts the draw of x before that of y; as two arguments their order
    // would be up to the compiler. The `max` keeps the limit above 0 for a widget without width.
    const int x = Below(std::max(widget.width(), 1));
    return {window.window(), widget.mapToGlobal(QPoint(x, Below(std::max(widget.height(), 1))))};
}

QWidget* RandomUser::AnyScrollBar() {
    std::vector<QWidget*> bars;
    for (QWidget* widget : VisibleLeaves(*FrontWindow()))
        if (dynamic_cast<const kit::ScrollBar*>(kit::qt::ObjectOf(widget))) bars.push_back(widget);
    return bars.empty() ? nullptr : AnyOf(bars);
}

RandomUser::Place RandomUser::Near(const Place& place, int reach) {
    // For a reach of 40 this is `Below(81) - 40`, from -40 to 40. Half of the moves are level.
    // Nothing holds the result inside the window.
    const int dx = Below(2 * reach + 1) - reach;
    return {place.window, place.point + QPoint(dx, OneIn(2) ? 0 : Below(2 * reach + 1) - reach)};
}

// Answers

bool RandomUser::UsePopUp() {
    QWidget* popUp = QApplication::activePopupWidget();
    if (!popUp) return false;
    if (OneIn(12) || SystemDialog()) {
        Keys("Esc");
    } else if (auto* menu = qobject_cast<QMenu*>(popUp)) {
        ChooseFrom(*menu);
    } else {
        std::string keys = "Home ";
        // The inner draw sets the limit of the outer one, which favours the upper rows: a 3 from
        // `Below(10)` allows 0 to 3 steps down, and 9 is the most.
        for (int row = Below(1 + Below(10)); row > 0; --row) keys += "Down ";
        Keys(keys + "Return");
    }
    return true;
}

void RandomUser::ChooseFrom(QMenu& menu) {
    // The Window menu names the windows after the first ones by what they show.
    constexpr int kFixedWindowItems = 3;
    const std::string title = menu.title().isEmpty() ? "pop-up" : PlainLabel(menu.title());
    std::map<const QAction*, std::string> names;
    for (const QAction* shown : menu.actions()) {
        if (shown->isSeparator()) continue;
        // `names` grows by one for each item that is no separator, so its size is the position of
        // this item. From the fourth on, the items of the Window menu share one line of the tally.
        const bool isFurther = title == "Window" && std::ssize(names) >= kFixedWindowItems;
        names[shown] =
            "menu " + title + " > " + (isFurther ? "(a further window)" : PlainLabel(shown->text()));
        // Disabled items are entered too, before one is chosen. A count from an earlier opening
        // stays as it is.
        used_.try_emplace(names[shown], 0);
    }
    QAction* item = AnyItemOf(menu);
    if (!item) return Keys("Esc");
    ++used_[names[item]];
    Say("choose " + PlainLabel(item->text()));
    ClickAt({&menu, menu.mapToGlobal(menu.actionGeometry(item).center())});
}

bool RandomUser::AnswerSystemDialog() {
    const QWidget* dialog = SystemDialog();
    if (!dialog) return false;
    if (OneIn(5)) {
        Keys("Esc");
    } else if (const auto* question = qobject_cast<const QMessageBox*>(dialog)) {
        const QList<QAbstractButton*> buttons = question->buttons();
        Say("answer " + FromQt(question->text()));
        app_.Run([button = AnyOf(buttons)] { button->click(); });
    } else if (qobject_cast<const QFileDialog*>(dialog)) {
        // The comparison turns the answer round one time in ten: an import then gets one of the
        // other names, and another dialog that opens a file gets the people file. A dialog that
        // saves never gets the people file, so later imports still find its rows.
        const bool reads = dialog->windowTitle().contains("Import") != OneIn(10);
        const bool saves = qobject_cast<const QFileDialog*>(dialog)->acceptMode() == QFileDialog::AcceptSave;
        const std::filesystem::path file =
            reads && !saves ? peopleFile_ : app_.temp / AnyOf(std::array{"one.hvb", "one.hvb", "two.txt"});
        Say("choose the file " + file.filename().string());
        app_.ChooseFile(file);
    } else if (dialog->inherits("QPrintDialog")) {
        Say("print");
        const std::filesystem::path pdf = app_.temp / "printed.pdf";
        // With the old file gone, one that exists afterwards must come from this print.
        std::filesystem::remove(pdf);
        const std::string report(GetReportDescriptor(Config().state.reportSelection.report).title);
        app_.PrintTo(pdf, {.first = 1 + Below(2), .last = 2});
        if (std::filesystem::exists(pdf)) ++used_["printed " + report];
    } else {
        Keys("Esc");
    }
    return true;
}

bool RandomUser::PressBoxButton() {
    const TMSWDialog* box = TMSWDialog::Current();
    if (!box || box->Buttons().empty()) return false;
    // The first button gets a third of the presses plus its share of the rest: of two buttons, 1/3
    // + 2/3 * 1/2 = 2/3.
    QWidget& button = kit::qt::WidgetOf(*box->Buttons()[OneIn(3) ? 0 : Below(std::ssize(box->Buttons()))]);
    const Place place{button.window(), button.mapToGlobal(button.rect().center())};
    Say("press " + Describe(place));
    ClickAt(place);
    return true;
}

// Gestures

void RandomUser::OpenMenu() {
    // Only the bar is clicked. The menu that opens is left to `UsePopUp()` in the next step.
    auto* bar = kit::qt::OuterWidgetOf(Frame()).findChild<QMenuBar*>();
    QAction* menu = AnyItemOf(*bar);
    if (!menu) return;
    // Ctrl shows more in the File menu.
    const Modifiers held = AnyModifiers();
    Say("open the menu " + PlainLabel(menu->text()) + (held.ctrl ? " with Ctrl" : ""));
    ClickAt({bar->window(), bar->mapToGlobal(bar->actionGeometry(menu).center())}, held);
}

void RandomUser::Click() {
    const Place place = AnyPlace();
    const Modifiers held = AnyModifiers();
    Say("click " + Describe(place, held));
    ClickAt(place, held);
}

void RandomUser::DoubleClick() {
    const Place place = AnyPlace();
    Say("double-click " + Describe(place));
    // The first click is complete before `PressAgain`, and the last release ends the second one.
    ClickAt(place);
    Send(place, send::PressAgain);
    Send(place, [](const Spot& spot) { send::Release(spot); });
}

void RandomUser::RightClick() {
    const Place place = AnyPlace();
    Say("right-click " + Describe(place));
    Send(place, [](const Spot& spot) {
        send::Press(spot, {}, send::MouseButton::Right);
        send::Release(spot, {}, send::MouseButton::Right);
    });
}

void RandomUser::Drag() {
    Place place = AnyPlace();
    const Modifiers held = AnyModifiers();
    Say("drag from " + Describe(place, held));
    MoveTo(place);
    Send(place, [=](const Spot& spot) { send::Press(spot, held); });
    // One drag in five takes long strides. `lastPlace_` stays where the drag began, as `Near()`
    // does not store its result.
    const int reach = OneIn(5) ? 400 : 60;
    for (int steps = 1 + Below(3); steps > 0; --steps) {
        place = Near(place, reach);
        MoveTo(place);
        // Now and then a key goes down while the button is still held. The guard is needed because
        // the move before it may have ended the program or opened a system dialog.
        if (app_.IsRunning() && !SystemDialog() && OneIn(15)) OneIn(2) ? PressKey() : PressShortcut();
    }
    Send(place, [=](const Spot& spot) { send::Release(spot, held); });
}

/// Most often over a scroll bar, to see more of a list and then to choose from what came into view.
void RandomUser::TurnWheel() {
    QWidget* bar = OneIn(3) ? nullptr : AnyScrollBar();
    const Place place =
        bar ? Place{bar->window(), bar->mapToGlobal(QPoint(Below(bar->width()), Below(bar->height())))}
            : AnyPlace();
    // Turning the wheel may destroy the view, which a `QPointer` notices and a plain pointer would
    // not.
    const QPointer<QWidget> view = bar ? bar->parentWidget() : nullptr;
    const int notches = Below(11) - 5;
    // `Describe()` reads through `place.window`, so the pointer is checked before each turn. The
    // notches run from -5 to 5, and 0 is possible.
    for (int turns = 1 + Below(3); turns > 0 && place.window; --turns) {
        Say("turn the wheel by " + std::to_string(notches) + " at " + Describe(place));
        Send(place, [=](const Spot& spot) { send::Wheel(spot, notches); });
    }
    if (!view || !view->isVisible() || !app_.IsRunning() || FrontBox() || OneIn(2)) return;
    if (const std::vector<ShownText> texts = TextsIn(*view); !texts.empty()) {
        const Place choice{view->window(), AnyOf(texts).box.center()};
        Say("click " + Describe(choice));
        ClickAt(choice);
    }
}

void RandomUser::PressKey() {
    Keys(OneIn(15) ? std::string("Alt+") + static_cast<char>('A' + Below(26)) : AnyOf(kKeys));
}

void RandomUser::PressShortcut() {
    // Each editing shortcut has 2/3 * 1/5 = 2 chances in 15, while one that stands once among the
    // other 18 has 1 in 54.
    Keys(OneIn(3) ? AnyOf(kOtherShortcuts) : AnyOf(kEditShortcuts));
}

void RandomUser::TypeEntry() {
    std::string entry = AnyEntry();
    // `AnyOf()` returns a reference into the temporary array, which lives only to the end of this
    // statement; the text is copied before that.
    entry += AnyOf(std::array{"", "\t", "\n"});
    Say("type " +
        std::string(kit::qt::FromQt(kit::qt::ToQt(entry).replace('\t', "<Tab>").replace('\n', "<Enter>"))));
    // One character at a time, since any of them may end the program or bring up a system dialog.
    // The rest of the entry is then dropped.
    for (const char character : entry)
        if (app_.IsRunning() && !SystemDialog()) app_.Type({&character, 1});
}

/// Single actions seldom add up to an edit.
void RandomUser::ClickAndEdit() {
    // The click may put the focus into a field. If it opened a box or a menu instead, the edit is
    // left out and the next step answers that.
    Click();
    if (app_.IsRunning() && !FrontBox() && !QApplication::activePopupWidget())
        OneIn(3) ? Keys(AnyOf(kEditShortcuts)) : TypeEntry();
}

void RandomUser::ArrangeWindow() {
    QWidget* window = OneIn(3) ? AnyOf(TopLevelWindows()) : FrontWindow();
    if (OneIn(2)) return Close(*window);
    // The window gets 200 to 1099 by 120 to 719 pixels.
    const int width = 200 + Below(900);
    const QSize size(width, 120 + Below(600));
    Say("resize " + FromQt(window->windowTitle()) + " to " + std::to_string(width) + " x " +
        std::to_string(size.height()));
    app_.Run([=] { window->resize(size); });
}

// Input

void RandomUser::ClickAt(const Place& place, Modifiers held) {
    Send(place, [=](const Spot& spot) {
        send::MoveMouse(spot);
        send::Press(spot, held);
    });
    // The release is a call of its own, so `Send()` looks again whether the window outlived the
    // press.
    Send(place, [=](const Spot& spot) { send::Release(spot, held); });
}

void RandomUser::MoveTo(const Place& place) {
    Send(place, [](const Spot& spot) { send::MoveMouse(spot); });
}

void RandomUser::Keys(const std::string& keys) {
    Say("keys " + keys);
    app_.Keys(keys);
}

void RandomUser::Close(QWidget& window) {
    // The title is read first, as closing may destroy the window. The lambda below holds a
    // reference, so `Run()` must be done with it on return.
    Say("close " + FromQt(window.windowTitle()));
    app_.Run([&] { window.close(); });
}

void RandomUser::Send(const Place& place, const std::function<void(const Spot&)>& input) {
    if (!app_.IsRunning()) return;
    // A button comes up even if its press has closed the window.
    const bool isThere = place.window && place.window->windowHandle();
    // Without its window the input goes to the first of the top-level windows, at the same point
    // of the screen. Only the end of the program drops it.
    const Spot spot{isThere ? place.window.data() : TopLevelWindows().front(),
                    FromQt(QRect(place.point, QSize(1, 1)))};
    app_.Run([&input, spot] { input(spot); });
}

void RandomUser::Say(const std::string& action) const {
    std::printf("[%s] %s\n", app_.Title().c_str(), action.c_str());
    // A step that hangs ends in `std::abort()`, which need not write out buffered text. The flush
    // keeps the last action in the log.
    std::fflush(stdout);
}

std::string RandomUser::FrontName() {
    if (const TMSWDialog* box = TMSWDialog::Current()) {
        // The first line of the text tells most boxes of one title apart; the numbers in it do not.
        std::string line;
        for (const ShownText& shown : TextsIn(kit::qt::OuterWidgetOf(*box)))
            if (line.empty() && shown.text != box->TitleText()) line = shown.text.substr(0, 40);
        // Digits become "#", so a line with "3 shifts" and one with "12 shifts" are the same
        // entry.
        return "box " + box->TitleText() + ": " + std::regex_replace(line, std::regex("[0-9]+"), "#");
    }
    QWidget* front = FrontWindow();
    if (!front) return "no window";
    const kit::Object* object = kit::qt::ObjectOf(front);
    if (!object || SystemDialog())
        return "window " + std::string(front->metaObject()->className()) + " " + FromQt(front->windowTitle());
    int status = 0;
    // `__cxa_demangle` allocates its result with `malloc`, so `std::free` has to release it. On
    // failure the status is not 0 and the raw type name is used.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status), std::free);
    const std::string window = "window " + std::string(status == 0 ? name.get() : typeid(*object).name());
    // One class shows many reports, so the title of the selected one is added to tell them apart.
    if (!dynamic_cast<const TReportWindow*>(object)) return window;
    return window + ": " + std::string(GetReportDescriptor(Config().state.reportSelection.report).title);
}

std::string RandomUser::Describe(const Place& place, Modifiers held) {
    const QPoint point = place.window->mapFromGlobal(place.point);
    std::string text = std::to_string(point.x()) + ',' + std::to_string(point.y());
    // A point from `Near()` can lie outside the window. `childAt()` is then null, and the text is
    // only the coordinates and the held keys.
    if (QWidget* widget = place.window->childAt(point)) {
        if (const kit::Object* object = kit::qt::ObjectOf(widget))
            text = text + " in " + typeid(*object).name();
        for (const ShownText& shown : TextsIn(*widget))
            if (shown.box.contains(place.point)) text += " \"" + shown.text.substr(0, 30) + '"';
    }
    return text + (held.shift ? " with Shift" : "") + (held.ctrl ? " with Ctrl" : "");
}

}  // namespace hv::test
