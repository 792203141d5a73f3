#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "app/program.h"
#include "platform/print/page_choice.h"
#include "tests/support/driver/input.h"
#include "tests/support/temp_directory.h"

namespace hv::test {

class ProgramRunner;

/// What the mouse aims at: a text that `Driver::Find` finds, the middle of an object, or a spot
/// such as `SpotOf(view, {10, 20})`.
struct Target {
    Target(const char* label) : text(label) {}
    Target(std::string label) : text(std::move(label)) {}
    Target(const kit::Object& object);
    Target(const Spot& place) : spot(place) {}

    std::string text;
    Spot spot;
};

/// Plays the user of the whole program, which runs in this process on Qt's offscreen platform with
/// directories of its own. Each action goes through real input events and returns when the program waits for
/// the user again, also inside a box or modal window, so a scenario reads from top to bottom:
///
///     Driver app([] { AddPerson("Ada", "Lind"); });   // the builders of database_fixture.h
///     app.Menu("Window>People");
///     app.Fill("Last Name", "Berg\t");
///     app.Menu("People>Delete Person");
///     app.ExpectBox("Ada Berg", "Cancel");
///     app.Restart();
///     EXPECT_TRUE(app.Shows("Berg"));
///
/// Between actions a test may read the store, the tables and the windows directly. An action that cannot be
/// done throws, with what is on the screen; a box that is left open at the end fails the test. Texts are
/// program text (Windows-1252), given without "&" and outer blanks.
class Driver {
public:
    /// Starts the program, after `Seed` if there is a seed.
    explicit Driver(const std::function<void()>& seed = {});
    /// Leaves it to the test to change `options`, files or the environment and then to call `Start`.
    enum NotStarted { kNotStarted };
    explicit Driver(NotStarted);
    ~Driver();

    // The run.

    /// Opens the database of a program that is not running, calls `seed`, and saves `Config()` too.
    void Seed(const std::function<void()>& seed);
    void Start();
    /// File > Exit and OK. The program has ended unless it asks something more.
    void Exit();
    /// Exits, if need be, and starts again on the same data.
    void Restart();
    bool IsRunning() const;
    int ExitCode() const;

    /// Runs code as if a handler had: it may raise errors, show boxes or run a modal window.
    void Run(std::function<void()> code);
    /// Lets timers run.
    void Wait(int milliseconds);
    /// False if it has not come true after some seconds.
    bool WaitUntil(const std::function<bool()>& condition);

    // Menus. A path is like "Scheduler>Show Totals>Day"; the beginning of each text is enough.

    void Menu(std::string_view path, Modifiers held = {});
    /// The items of a pull-down or submenu: "Close", "(Page Setup...)" if gray, "*Day" if checked.
    std::vector<std::string> MenuItems(std::string_view path, Modifiers held = {});
    bool IsMenuEnabled(std::string_view path);
    /// Chooses from the pop-up menu or drop-down list that is open.
    void Pick(std::string_view item);

    // The mouse.

    /// Where a text shows: drawn by a view, or on a button, field or drop-down list. A picture button goes by
    /// its picture ("UNDO"). Whole texts come before parts of texts, and the front window before the others;
    /// `index` counts in reading order.
    Spot Find(std::string_view text, int index = 0) const;
    /// Where the line of one text crosses the column of another.
    Spot Cell(const Target& row, const Target& column) const;

    /// Two of these in a row never make a double click.
    void Click(const Target& target, Modifiers held = {});
    void DoubleClick(const Target& target);
    void RightClick(const Target& target);
    void Drag(const Target& from, const Target& to, Modifiers held = {});
    /// The parts of a drag. A move with no button down is a hover.
    void MouseDown(const Target& target, Modifiers held = {});
    void MouseMove(const Target& target);
    void MouseUp(const Target& target, Modifiers held = {});
    /// Turns the wheel; positive notches scroll down.
    void Wheel(const Target& target, int notches);
    /// Clicks a push button, radio button, check box or tab, which must be enabled.
    void Press(std::string_view button);

    // The keyboard.

    /// Types a text; "\t" is Tab and "\n" Enter.
    void Type(std::string_view text);
    /// Presses keys, with blanks between them: "Ctrl+Z", "Down Down Shift+Right Esc".
    void Keys(std::string_view keys);

    // Fields and drop-down lists, named by the label to their left or above them, or by what they show.

    /// Clicks into the field and types over what it holds.
    void Fill(const Target& field, std::string_view text);
    void Choose(const Target& list, std::string_view item);
    std::string ValueOf(const Target& field) const;

    // Boxes.

    /// The title and text of the message box or file dialog in front; empty when there is none.
    std::string Box() const;
    /// Requires a box that holds a text, in which a line break counts as a blank, and presses its button.
    void ExpectBox(std::string_view text, std::string_view button = "OK");
    /// Answers the file dialog.
    void ChooseFile(const std::filesystem::path& file);
    /// The folder that the file dialog in front shows.
    std::filesystem::path FileDialogFolder() const;
    /// Answers the print dialog with a PDF file.
    void PrintTo(const std::filesystem::path& file, const print::PageChoice& choice = {});
    /// Cancel will be pressed in the next progress box that has the button.
    void CancelNextProgress();

    // What shows. The front window is a box, else a modal or other window with the keyboard, else the active
    // document window.

    std::string Title() const;
    /// The texts of the front window, or of another: a line for each row, with tabs between the texts.
    std::string Text() const;
    static std::string Text(const kit::Object& window);
    /// Whether one of the front window's texts holds this one.
    bool Shows(std::string_view text) const;
    /// The texts of the view that shows a text, on the same row, from left to right.
    std::vector<std::string> Row(std::string_view text, int index = 0) const;
    bool IsEnabled(const Target& target) const;
    /// The colour on the screen.
    Rgb ColourAt(const Target& target) const;
    /// Saves all windows as a PNG file.
    void Screenshot(const std::filesystem::path& file) const;

    /// An open window, view or control of a class; those in the front window come first.
    template <typename T>
    T& Get(int index = 0) const {
        for (kit::Object* object : Objects())
            if (T* found = dynamic_cast<T*>(object); found && index-- == 0) return *found;
        Fail(std::string("There is no such object: ") + typeid(T).name());
    }

    TempDirectory temp;  ///< Holds the directories "program" and "data"; free for the test's own files.
    tRunOptions options;

private:
    struct State;

    [[noreturn]] void Fail(const std::string& why) const;
    std::vector<kit::Object*> Objects() const;
    Spot Resolve(const Target& target) const;
    QWidget& FieldAt(const Target& target) const;
    void Stroke(int key, char character, int modifiers);
    Spot OpenMenuTo(std::string_view path, Modifiers held, bool* enabled);
    void CloseMenus();

    std::unique_ptr<State> state_;
    std::unique_ptr<ProgramRunner> runner_;
};

}  // namespace hv::test
