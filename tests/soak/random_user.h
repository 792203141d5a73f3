#pragma once

#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/support/driver/driver.h"

class QMenu;

namespace hv::test {

/// Uses the running program at random, and writes each action to the standard output before it does it. Each
/// seed has its own liking for the kinds of action. Files are written only into the driver's directory.
class RandomUser {
public:
    RandomUser(Driver& app, unsigned seed);

    /// Saves in `Config()` how the columns of the people file that the user imports go into the fields, as an
    /// earlier import of such a file would have. Call it while the program is not running.
    static void RememberImportColumns();

    /// One gesture that suits what is in front: a click, a drag, a key, a typed entry or an answer.
    void Act();

    /// One step towards the end of the program.
    void TryToExit();

    /// How often each window, box, menu item and printed report was used. A menu item that was shown but
    /// never chosen counts 0.
    const std::map<std::string, int>& Used() const { return used_; }

private:
    /// A spot whose window may go away.
    struct Place {
        QPointer<QWidget> window;
        QPoint point;  ///< On the screen.
    };

    int Below(std::ptrdiff_t limit);
    bool OneIn(int times) { return Below(times) == 0; }
    const auto& AnyOf(const auto& items) { return items[Below(std::ssize(items))]; }
    Modifiers AnyModifiers();
    std::string AnyEntry();
    /// The index of one of some items, of which favourites by their label come up most often.
    int AnyFavouredOf(const auto& items, const auto& label);
    QAction* AnyItemOf(const QWidget& menu);
    Place AnyPlace();
    Place AnyPlaceIn(QWidget& window);
    Place Near(const Place& place, int reach);
    /// One of the front window's, or null.
    QWidget* AnyScrollBar();

    /// Each is false if no such thing is open.
    bool UsePopUp();
    bool AnswerSystemDialog();
    bool PressBoxButton();

    void OpenMenu();
    void Click();
    void DoubleClick();
    void RightClick();
    void Drag();
    void TurnWheel();
    void PressKey();
    void PressShortcut();
    void TypeEntry();
    void ClickAndEdit();
    void ArrangeWindow();

    void ChooseFrom(QMenu& menu);
    void ClickAt(const Place& place, Modifiers held = {});
    void MoveTo(const Place& place);
    void Keys(const std::string& keys);
    void Close(QWidget& window);

    /// Does nothing once the program has ended or the place is gone.
    void Send(const Place& place, const std::function<void(const Spot&)>& input);
    void Say(const std::string& action) const;
    static std::string Describe(const Place& place, Modifiers held = {});
    /// What is in front, as the tally names it.
    static std::string FrontName();

    Driver& app_;
    std::mt19937 random_;
    std::vector<void (RandomUser::*)()> likings_;  ///< A kind of action is there as often as it is liked.
    std::map<std::string, bool> favourites_;       ///< By the text of a menu item or of what shows.
    std::map<std::string, int> used_;
    std::filesystem::path peopleFile_;
    Place lastPlace_;
};

}  // namespace hv::test
