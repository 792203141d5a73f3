/*
 * Sends simulated mouse and keyboard input to push, menu, radio, check and tab buttons and
 * compares what they report to the window that owns them. The owner stores each command value, and
 * taking the values empties its list, so an expectation covers what came since the previous one.
 * The owner's callback runs while a control is still reporting, which lets a test throw, open a
 * box or read a variable at exactly that moment.
 */
#include "tests/ui/controls/owner_view.h"
#include "texts/controls.h"
#include "ui/controls/button.h"
#include "ui/controls/check_button.h"
#include "ui/controls/gray_btn_view.h"
#include "ui/controls/menu_button.h"
#include "ui/controls/radio.h"
#include "ui/controls/tab_card_control.h"

namespace hv::test {
namespace {

using Buttons = ControlFixture;

constexpr Rect kFirst = Rect::At(10, 10, 80, 24);
// Starts ten pixels to the right of the end of kFirst (10 + 80 = 90), so a click in one cannot
// land in the other.
constexpr Rect kSecond = Rect::At(100, 10, 80, 24);

TEST_F(Buttons, ClickKeysAndPressSendTheCommandUnlessDisabled) {
    auto& button = owner.Add<TButton>(kFirst, "Add", 4050);
    auto& other = owner.Add<TButton>(kSecond, 4051, ButtonPicture{"NO_SUCH_PICTURE"});
    Click(button);
    PressKey(Key::Space);
    PressKey(Key::Enter);
    button.Press();
    // With parentheses this is the count-and-value constructor, four times 4050: one each for the
    // click, Space, Enter and Press. Braces would make the two values 4 and 4050.
    EXPECT_EQ(owner.TakeCommands(), Commands(4, 4050));
    EXPECT_EQ(owner.lastControl, &button);

    button.Disable();
    // Disabling the focused button hands the focus to the other one.
    EXPECT_TRUE(other.HasFocus());
    Click(button);
    button.Press();
    EXPECT_EQ(owner.TakeCommands(), Commands{});
}

TEST_F(Buttons, AnErrorOfTheOwnerReachesTheLoop) {
    auto& button = owner.Add<TButton>(kFirst, "Add", 1);
    // The error is thrown inside ControlCommand and has to pass through the button's mouse
    // handling unchanged.
    owner.onCommand = [] { RaiseError(FILE_ERR_READ); };
    EXPECT_EQ(RaisedBy([&] { Click(button); }), FILE_ERR_READ);
}

TEST_F(Buttons, FocusFlagsReportToTheWindowAndMoveTheDefaultLook) {
    auto& ok = owner.Add<TButton>(kFirst, "OK", 1);
    // The button sits in a panel, so its focus report must get past that panel to reach the owner.
    auto& cancel = owner.Add<TGrayBtnView>(kSecond).Add<TButton>(Rect::At(0, 0, 80, 24), "Cancel", 2);
    ok.SetFocusFlags(FOCUS_DEFAULT_ON_GAIN);
    cancel.SetFocusFlags(FOCUS_ALL);
    ok.SetFocus();
    PressKey(Key::Tab);
    EXPECT_TRUE(ok.IsDefault() && cancel.IsDefault());
    PressKey(Key::Tab);
    EXPECT_FALSE(cancel.IsDefault());
    // Both entries come from cancel, one for gaining and one for losing the focus. With just
    // FOCUS_DEFAULT_ON_GAIN, ok reports nothing and keeps its default look when Tab leaves it.
    EXPECT_EQ(owner.buttonFocus, (std::vector{true, false}));
}

TEST_F(Buttons, AHeldRepeatingButtonSendsUntilItIsReleasedOrABoxOpens) {
    auto& next = owner.Add<TButton>(kFirst, "Next", 7);
    next.SetRepeat(Repeat::Accelerating);
    int count = 0;
    owner.onCommand = [&] {
        // Opens a box from inside the sixth command, while the mouse button is still held down.
        if (++count == 6) ShowMessageText(kNoTitle, "That was the last one.");
    };
    send::Press(next, {5, 5});
    ASSERT_TRUE(RunUntil([&] { return count == 3; }));
    send::Release(next, {5, 5});
    RunFor(200);
    // Repeats would raise the count during the wait if the release had not ended them.
    EXPECT_EQ(count, 3);

    Click(next);
    EXPECT_EQ(count, 4);

    send::Press(next, {5, 5});
    ASSERT_TRUE(RunUntil([&] { return count == 6; }));
    // The second hold starts at 4 and reaches 6, where the box opens. The button is still pressed
    // during this wait, so it is the box that has to end the repeat.
    RunFor(300);
    send::Release(next, {5, 5});
    Settle();
    EXPECT_EQ(count, 6);
}

TEST_F(Buttons, AMenuButtonSendsTheChosenRowOnce) {
    tMenuButtonItem rows[] = {{Msg::JobTitleCaption, 11},
                              {.separator = true},
                              {Msg::WorkGroupCaption, 12, true},
                              {Msg::NotesCaption, 13}};
    auto& button = owner.Add<TMenuButton>(kFirst, ButtonPicture{"VIEW"});
    button.SetItems(rows);
    const auto choose = [](std::vector<Key> keys) {
        // The keys have to be arranged before the menu is opened, since they are sent while it
        // waits for input. They are captured by value because that happens after choose has
        // returned.
        WhenWaiting([keys] {
            for (const Key key : keys) send::PressKey(key);
        });
    };

    // Down goes to 11, the next Down passes the separator to the gray 12, and the last Down
    // reaches 13.
    choose({Key::Down, Key::Down, Key::Enter, Key::Down, Key::Enter});  // Enter does nothing on the gray row.
    Click(button);
    EXPECT_EQ(owner.TakeCommands(), Commands{13});
    EXPECT_EQ(button.Value(), 13);

    choose({Key::Escape});
    PressKey(Key::Enter);
    EXPECT_EQ(owner.TakeCommands(), Commands{});
    EXPECT_FALSE(button.IsHeld());

    rows[2].grayed = false;
    button.SetItems(rows);
    choose({Key::Down, Key::Down, Key::Enter});
    Click(button);
    EXPECT_EQ(owner.TakeCommands(), Commands{12});

    // All three keys are sent before any is handled: the first Enter opens the menu, Down goes to
    // the first row and the second Enter chooses it.
    for (const Key typedAhead : {Key::Enter, Key::Down, Key::Enter}) send::PressKey(typedAhead);
    Settle();
    EXPECT_EQ(owner.TakeCommands(), Commands{11});
}

TEST_F(Buttons, RadiosReportPastTheirPanelAndArrowsSkipDisabledOnes) {
    auto& panel = owner.Add<TGrayBtnView>(Rect::At(0, 0, 200, 100));
    auto& first = panel.Add<TRadio>(5, 5, 100, "First", 1);
    auto& second = panel.Add<TRadio>(5, 25, 100, "Second", 2);
    auto& third = panel.Add<TRadio>(5, 45, 100, "Third", 3);
    auto& direct = owner.Add<TRadio2>(5, 150, 100, "Direct", 4);
    second.Check();
    Click(direct);
    Click(first);
    // Check on the second radio adds no command. The direct radio stays checked after the click on
    // first because it is outside the panel.
    EXPECT_EQ(owner.TakeCommands(), (Commands{4, 1}));
    EXPECT_TRUE(first.IsChecked() && !second.IsChecked() && direct.IsChecked());

    second.Disable();
    // From first, Up wraps around to third, and Right then wraps back to first. Second is passed
    // over, and once third is disabled too the focus has nowhere else to go.
    PressKey(Key::Up);
    EXPECT_TRUE(third.HasFocus());
    PressKey(Key::Right);
    EXPECT_TRUE(first.HasFocus());
    third.Disable();
    PressKey(Key::Down);
    EXPECT_TRUE(first.HasFocus());
    // Arrows moved the focus without sending a command.
    EXPECT_EQ(owner.TakeCommands(), Commands{});
}

TEST_F(Buttons, ACheckButtonUpdatesItsVariableBeforeItReports) {
    bool paid = true;
    auto& check = owner.Add<TCheckButton>(10, 10, CheckButtonWidth("Paid"), 4040, "Paid", &paid);
    // A point on the cross, which is black while checked, white while not, and dark gray when
    // checked and disabled.
    const Point crossing{10, check.Height() / 2};
    std::vector<bool> seen;
    owner.onCommand = [&] { seen.push_back(paid); };
    EXPECT_EQ(PixelOf(check, crossing), Colour::Black);
    EXPECT_TRUE(check.LocalRect().Contains(DrawnTexts(check).at(0).box));

    DoubleClick(check, crossing);
    PressKey(Key::Space);
    send::KeyDown(Key::Space, {}, true);
    Drag(check, crossing, {200, 100});
    // The double click counts as two clicks and Space as one, so true turns to false, true, false.
    // The repeated key down and the drag that ends outside the control add nothing.
    EXPECT_EQ(seen, (std::vector{false, true, false}));
    EXPECT_EQ(PixelOf(check, crossing), Colour::White);

    check.SetChecked(true);
    check.Disable();
    Click(check);
    // SetChecked writes the variable without a command, and the click on the disabled control does
    // not undo it.
    EXPECT_TRUE(paid);
    EXPECT_EQ(owner.TakeCommands(), Commands(3, 4040));
    EXPECT_EQ(PixelOf(check, crossing), Colour::DarkGray);
}

TEST_F(Buttons, TabsShareTheRowAndReportOnlyAChange) {
    auto& tabs =
        owner.Add<TTabCardControl>(std::vector<tTabItem>{{"One", 1}, {"Two", 2}, {"Three", 3}}, 1, 300, 28);
    // Neighbours overlap by one pixel: the first tab covers -1 to 100 and the second starts at 99.
    // The last is a pixel wider and ends at 301, so the outer edges lie just outside the 300
    // pixels.
    EXPECT_EQ(tabs.Tab(1).Bounds(), Rect::At(-1, 0, 101, 28));
    EXPECT_EQ(tabs.Tab(2).Bounds(), Rect::At(99, 0, 101, 28));
    EXPECT_EQ(tabs.Tab(3).Bounds(), Rect::At(199, 0, 102, 28));

    tabs.Tab(2).Disable();
    for (const int value : {1, 2, 3}) Click(tabs.Tab(value));
    // Tab 1 was selected already and tab 2 is disabled, which leaves 3 as the one change.
    EXPECT_EQ(owner.TakeCommands(), Commands{3});
    EXPECT_EQ(DrawnTexts(tabs.Tab(1)).at(0).font, kNormalFont);
    EXPECT_EQ(DrawnTexts(tabs.Tab(2)).at(0).colour, Colour::DarkGray);
    EXPECT_EQ(DrawnTexts(tabs.Tab(3)).at(0).font, kBoldFont);

    PressKey(Key::Left);
    PressKey(Key::Space);
    EXPECT_EQ(owner.TakeCommands(), Commands{1});
    // Selecting from code sends nothing and works on a disabled tab too, whose text is then black
    // instead of dark gray.
    tabs.Select(2);
    EXPECT_EQ(owner.TakeCommands(), Commands{});
    EXPECT_EQ(DrawnTexts(tabs.Tab(2)).at(0).colour, Colour::Black);

    // Twelve items are given, but a control makes no more than ten tabs.
    EXPECT_EQ(TTabCardControl(std::vector<tTabItem>(12), 0, 300, 28).Children().size(), 10u);
}

}  // namespace
}  // namespace hv::test
