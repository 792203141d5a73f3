/*
 * Follows the focus between fields, a probe view and a button in one document window, and across
 * to a second document beside it. The probes write what happens to them into one shared journal,
 * and taking its text empties it, so the expected strings show the exact order of events. A view
 * can refuse to be left through mayLeave, which is asked before anything moves.
 */
#include "platform/kit/box_loop.h"
#include "platform/kit/button.h"
#include "platform/kit/text_control.h"
#include "tests/support/driver/ui_fixture.h"
#include "tests/ui/probe_view.h"

namespace hv::test {
namespace {

/// A frame around two document windows, as far as the focus is concerned.
class Frame : public TView {
public:
    Frame() : TView(Rect::At(0, 0, 400, 300)) { SetFlag(UF_MODAL); }
    // Input goes to whichever document is the current child. The cast relies on every child of the
    // frame being a window.
    kit::Window* InputWindow() override { return static_cast<kit::Window*>(CurrentChild()); }
};

class FocusTest : public UiFixture {
protected:
    FocusTest() {
        for (TView* document : {&first, &second}) document->SetFlag(UF_MODAL);
        grid.SetFlag(UF_TAB_STOP);
        button.SetAction([this] { journal.Add("clicked"); });
        MakeViewCurrent(name);
        Settle();
        // Drops the entries made while the fixture set up its focus, so each test starts with an
        // empty journal.
        journal.Take();
    }

    // Rows are 25 pixels apart and 20 high. Rows 0 and 1 end at y = 50, inside the pane of 60, and
    // row 3 starts below it at 80.
    static Rect Row(int index) { return Rect::At(5, 5 + 25 * index, 100, 20); }
    // Runs the box's loop for a single Poll, which is enough to take a waiting mouse release away
    // from the view behind it. The box closes when the method ends.
    void ShowABox() {
        kit::Window box(Rect::At(0, 0, 50, 50));
        kit::BoxLoop(box).Poll();
    }

    // Has to be declared before the probes, which receive it in their own initialisers.
    Journal journal;
    Frame& frame = Show<Frame>();
    ProbeView& first = frame.Add<ProbeView>("first", Rect::At(0, 0, 200, 300), journal, ProbeView::kFocus);
    ProbeView& pane = first.Add<ProbeView>("pane", Rect::At(0, 0, 200, 60), journal, ProbeView::kFocus);
    kit::LineEdit& name = pane.Add<kit::LineEdit>(Row(0));
    kit::LineEdit& city = pane.Add<kit::LineEdit>(Row(1));
    ProbeView& grid = first.Add<ProbeView>("grid", Row(3), journal, ProbeView::kFocus | ProbeView::kMouse);
    kit::PushButton& button = first.Add<kit::PushButton>(Row(4), "&Save");
    ProbeView& second =
        frame.Add<ProbeView>("second", Rect::At(200, 0, 200, 300), journal, ProbeView::kFocus);
    kit::LineEdit& other = second.Add<kit::LineEdit>(Row(0));
};

TEST_F(FocusTest, AClickAsksThenMovesTheFocusThenPresses) {
    pane.mayLeave = [&](const kit::Object* target) {
        journal.Add("asked for " + target->Name());
        return true;
    };
    Click(grid, {3, 4});
    EXPECT_EQ(journal.Take(),
              "asked for grid, pane left, grid entered, grid focused, grid down 3/4, grid up");
    EXPECT_EQ(CurrentView(), &grid);

    Click(other);
    // The pane is not asked this time, since the focus had already moved on from it to the grid.
    EXPECT_EQ(journal.Take(), "grid unfocused, grid left, first left, second entered");
    EXPECT_EQ(ActiveWindow(), &second);
    // This point is to the right of the rows and below them, so the click hits no control. The
    // document takes back the focus where it was last, in the grid.
    Click(first, {150, 250});
    EXPECT_TRUE(grid.HasFocus());
}

TEST_F(FocusTest, ARefusalKeepsTheFocusAgainstClickTabMnemonicEnterAndAnotherWindow) {
    pane.mayLeave = [](const kit::Object*) { return false; };
    button.SetDefault(true);
    Click(button);
    Drag(grid, {1, 1}, {50, 5});
    Click(other);
    PressKey(Key::Tab);
    PressKey(Key::Enter);
    PressKey(CharKey('S'), kit::kAlt);
    // Names no target, so the text arriving in name proves that the focus has not moved.
    Type("kept");
    EXPECT_EQ(journal.Take(), "");
    EXPECT_EQ(name.Text(), "kept");

    pane.mayLeave = nullptr;
    PressKey(Key::Enter);
    PressKey(CharKey('S'), kit::kAlt);
    Click(button);
    // Enter and Alt+S press the button without taking the focus from the pane, yet they were
    // refused above as well. The real click does move it, hence "pane left" before the third
    // "clicked".
    EXPECT_EQ(journal.Take(), "clicked, clicked, pane left, clicked");
}

TEST_F(FocusTest, AClickGoesOnAfterABoxInWhichTheQueryLetTheUserLeave) {
    // As when the user chose to discard what was entered: the release comes while the box is open.
    pane.mayLeave = [&](const kit::Object*) {
        ShowABox();
        return true;
    };
    // The box takes the release while the press is still being decided, and the button must count
    // the click all the same.
    Click(button);
    EXPECT_EQ(journal.Take(), "pane left, clicked");

    MakeViewCurrent(name);
    journal.Take();
    Click(grid, {3, 4});
    EXPECT_TRUE(journal.Take().ends_with("grid focused, grid down 3/4, grid up"));

    MakeViewCurrent(name);
    Click(other);
    EXPECT_TRUE(other.HasFocus());
}

TEST_F(FocusTest, AViewGetsItsReleaseAfterABoxThatItsPressOpened) {
    // Here the question is not involved: the press itself opens the box that takes the release,
    // and the grid must still hear "up".
    grid.mouseDown = [&] { ShowABox(); };
    Click(grid, {1, 1});
    EXPECT_TRUE(journal.Take().ends_with("grid down 1/1, grid up"));
}

TEST_F(FocusTest, TabWrapsInsideTheDocumentAndSkipsWhatCannotTakeTheFocus) {
    city.SetText("Oslo");
    Type("Ann\tBergen\t");
    // Tab selected the old text, so typing replaced "Oslo" instead of adding to it.
    EXPECT_EQ(city.Text(), "Bergen");
    EXPECT_TRUE(grid.HasFocus());
    // The first tab goes to the button and the second wraps to name, not into the other document.
    Type("\t\t");
    EXPECT_TRUE(name.HasFocus());

    button.Disable();
    grid.SetFlag(UF_SKIP_FOCUS);
    PressKey(Key::BackTab);
    // Going back from name wraps to the end, where the button is disabled and the grid is skipped,
    // so city is next.
    EXPECT_TRUE(city.HasFocus());
}

TEST_F(FocusTest, TheFocusLeavesWhatIsDisabledHiddenOrRemoved) {
    name.Disable();
    EXPECT_TRUE(city.HasFocus());
    pane.SetVisible(false);
    EXPECT_TRUE(grid.HasFocus());

    auto& editor = grid.Add<kit::LineEdit>(Rect::At(0, 0, 50, 14));
    editor.SetFocus();
    // The grid stays the current child while the focus is in the editor inside it, and gets the
    // focus itself when that editor is destroyed.
    EXPECT_TRUE(grid.IsCurrent() && !grid.HasFocus());
    grid.Destroy(editor);
    EXPECT_TRUE(grid.HasFocus());
}

TEST_F(FocusTest, AnInactiveDocumentCannotStealTheFocus) {
    other.SetFocus();
    // SetFocus in the inactive document leaves the focus alone, but it is remembered: activating
    // second afterwards lands in other.
    EXPECT_TRUE(name.HasFocus());
    EXPECT_FALSE(second.InActiveWindow());
    second.SetFocus();
    EXPECT_TRUE(other.HasFocus());
}

TEST_F(FocusTest, TheWindowsAroundAFieldSeeItsKeysFirst) {
    // Returning true marks the key as used up, so "x" does not get to the field.
    pane.keyDown = [](const tKitEvent& key) { return key.character == 'x'; };
    Type("axb");
    EXPECT_EQ(name.Text(), "ab");
}

TEST_F(FocusTest, EnterAndEscapeGoOnlyToAWindowThatWantsThem) {
    auto& dialog = Show<ProbeView>("dialog", Rect::At(0, 0, 200, 200), journal, ProbeView::kKeys);
    dialog.SetFlag(UF_WANTS_ENTER);
    Type("\n ");
    PressKey(Key::Escape);
    PressKey(Key::Down, kit::kShift);
    // The dialog asked for Enter alone, so Escape leaves no entry, and neither does Shift+Down.
    EXPECT_EQ(journal.Take(), "dialog enter, dialog space, dialog released");

    auto& notes = dialog.Add<kit::TextEdit>(Rect::At(0, 0, 150, 100));
    notes.SetFocus();
    Type("a\nb");
    // A text of several lines takes Enter as a line break, even though its dialog wants that key.
    EXPECT_EQ(notes.Text(), "a\nb");

    PressKey(Key::F8, kit::kShift);
    EXPECT_TRUE(KeyToggleState());
}

}  // namespace
}  // namespace hv::test
