/*
 * Sends mouse events to a view and draws on it directly, then compares journal entries and pixels.
 * Small areas are read back as strings of letters, so a shape can be checked pixel by pixel.
 * Rectangles include their right and bottom edges, on which all the expected pictures rest.
 * Painting waits for the loop, so a test settles it before looking at what a paint has drawn.
 */
#include "tests/support/driver/ui_fixture.h"
#include "tests/ui/probe_view.h"
#include "ui/glyphs.h"
#include "ui/scroller.h"

namespace hv::test {
namespace {

class ViewTest : public UiFixture {
protected:
    /// A part of the view as letters: k black, w white, l light gray, d dark gray, ? anything else.
    std::string Picture(const Rect& part) {
        constexpr std::pair<Colour, char> kLetters[] = {
            {Colour::Black, 'k'}, {Colour::White, 'w'}, {Colour::LightGray, 'l'}, {Colour::DarkGray, 'd'}};
        std::string picture;
        for (int y = part.top; y <= part.bottom; ++y, picture += '/')
            for (int x = part.left; x <= part.right; ++x) {
                // Starts as unknown and is replaced if a colour matches, so an unexpected colour
                // shows as a question mark.
                picture += '?';
                for (const auto& [colour, letter] : kLetters)
                    if (PixelOf(view, {x, y}) == colour) picture.back() = letter;
            }
        return picture;
    }

    // Gets the first paint over with, so that it cannot wipe out what a test draws.
    ViewTest() { Settle(); }

    Journal journal;
    TView& window = Show(Rect::At(0, 0, 300, 200));
    ProbeView& view = window.Add<ProbeView>("view", Rect::At(20, 30, 100, 100), journal, ProbeView::kMouse);
    PENWORK& pen = view.Pen();
};

TEST_F(ViewTest, APressCapturesTheMouseUntilItsRelease) {
    // The release lies outside the view but is still reported, with points relative to the view
    // and thus below zero.
    Drag(view, {5, 6}, {-15, 150});
    EXPECT_EQ(journal.Take(), "view down 5/6, view drag -15, view up");
    // This drag passes over the view but was pressed outside it, so the view hears nothing.
    Drag(window, {2, 2}, {50, 50});
    EXPECT_EQ(journal.Take(), "");
}

TEST_F(ViewTest, ADoubleClickIsAQuickSecondPressWithinThreePixels) {
    const auto click = [&](Point point, std::int64_t time) {
        // The events carry times of the test's choosing and go straight to the view, so the limits
        // can be hit exactly.
        view.Event({.type = WM_LBUTTONDOWN, .time = time, .point = point});
        view.Event({.type = WM_LBUTTONUP, .time = time, .point = point});
        return journal.Take();
    };
    DoubleClick(view, {5, 5});
    EXPECT_EQ(journal.Take(), "view down 5/5, view up, view double");

    click({10, 10}, 1000);
    // Three pixels away on both axes still counts. The next press is near and quick enough too,
    // but a double click does not serve as the first half of another.
    EXPECT_EQ(click({13, 7}, 1100), "view double");
    EXPECT_EQ(click({14, 10}, 1200), "view down 14/10, view up");
    // A gap of exactly the double-click time is already too long.
    EXPECT_EQ(click({14, 10}, 1200 + kit::DoubleClickTime()), "view down 14/10, view up");
    view.AllowDoubleClicks(false);
    EXPECT_EQ(click({14, 10}, 1201 + kit::DoubleClickTime()), "view down 14/10, view up");
}

TEST_F(ViewTest, PaintWaitsForTheLoopAndIsClippedToWhatIsInvalid) {
    view.SetFrame(Relief::Sunken, FRAME_NO_TOP);
    Settle();
    EXPECT_EQ(Picture({0, 97, 3, 99}), "dkww/dkkk/wwww/");

    std::vector<Rect> painted;
    view.paint = [&](const Rect& area) {
        painted.push_back(area);
        pen.SetBackground(Colour::Black);
        pen.FillRect(pen.DrawArea());
    };
    // Paint coordinates start inside the frame, which is one column in at the left and no row
    // down, as there is no top edge. Columns 11 to 12 therefore arrive as 10 to 11.
    view.Invalidate({11, 10, 12, 10});
    EXPECT_TRUE(painted.empty());
    Settle();
    EXPECT_EQ(painted, (std::vector<Rect>{{10, 10, 11, 10}}));
    EXPECT_EQ(Picture({10, 10, 13, 11}), "wkkw/wwww/");
    // The paint function set black; the pen has its old background back afterwards.
    EXPECT_EQ(pen.Background(), Colour::White);
}

TEST_F(ViewTest, ShapesHitExactlyTheirPixels) {
    // The picture is one pixel larger than the box on every side, so a shape that strays over its
    // edge shows in the gray border.
    const Rect box{1, 1, 5, 4};
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { pen.DrawRect(box); }, "lllllll/lkkkkkl/lklllkl/lklllkl/lkkkkkl/lllllll/"},
        {[&] { pen.DrawRect(box, Fill::Yes); }, "lllllll/lkkkkkl/lkwwwkl/lkwwwkl/lkkkkkl/lllllll/"},
        {[&] { pen.DrawLine(4, 4, 1, 1); }, "lllllll/lklllll/llkllll/lllklll/llllkll/lllllll/"},
        {[&] { pen.DrawSunkenBox(box, 1, true); }, "lllllll/lddddwl/ldkkkwl/ldkllwl/ldwwwwl/lllllll/"},
        {[&] { pen.DrawRaisedBox(box); }, "lllllll/lwwwwdl/lwwwddl/lwwdddl/lwddddl/lllllll/"},
        {[&] { pen.DrawEtchedBox(box); }, "lllllll/lddddll/ldwwdwl/lddddwl/llwwwwl/lllllll/"},
        {[&] { pen.DrawBitmap(0, 0, SpinGlyph1()); }, "lllklll/llkkkll/lkkkkkl/kkkkkkk/llkkkll/llkkkll/"},
    };
    for (const auto& [draw, expected] : cases) {
        pen.FillRect(pen.DrawArea(), Colour::LightGray);
        draw();
        EXPECT_EQ(Picture({0, 0, 6, 5}), expected);
    }
}

TEST_F(ViewTest, InvertingTwiceErases) {
    for (const char* expected : {"kkkw/kwkw/kkkw/", "wwww/wwww/wwww/"}) {
        // The frame of a 3 by 3 square leaves the middle alone, and inverting it again restores
        // the white.
        pen.InvertFrame({0, 0, 2, 2});
        EXPECT_EQ(Picture({0, 0, 3, 2}), expected);
    }
}

TEST_F(ViewTest, ScrollingMovesPixelsTextsAndWhatIsStillInvalid) {
    pen.DrawLine(0, 20, 0, 21);
    pen.DrawText(10, 0, "gone");
    pen.DrawText(10, 20, "stays");
    Rect painted;
    view.paint = [&](const Rect& area) { painted = painted.United(area); };
    view.Invalidate({50, 70, 59, 79});

    // Moves the area up by 19 rows. The line at 20 and 21 lands on 1 and 2, "gone" is covered, and
    // the area still to be painted moves from 70 to 51.
    pen.MoveArea({0, 19, 99, 99}, 0, 0);
    EXPECT_EQ(Picture({0, 0, 0, 3}), "w/k/k/w/");
    EXPECT_EQ(TextsOf(view), std::vector<std::string>{"stays"});
    EXPECT_EQ(painted.top, 51);
}

TEST_F(ViewTest, TextIsCutToFitButKeepsItsFirstCharacter) {
    EXPECT_EQ(pen.FitText(pen.TextWidth("Anders"), "Anderson"), "Anders");
    EXPECT_EQ(pen.FitText(pen.TextWidth("Anders") - 1, "Anderson"), "Ander");
    // Even with no width at all the first character stays.
    EXPECT_EQ(pen.FitText(0, "Anderson"), "A");
    EXPECT_EQ(pen.TextHeight(), 14);
    // Rectangles that do not meet give a strip at the nearer edge, x 9, and not an empty result.
    EXPECT_EQ(PENWORK::IntersectRect({20, 2, 30, 4}, {0, 0, 9, 9}), (Rect{9, 2, 9, 4}));
}

TEST_F(ViewTest, AScrollerAsksItsParentForWholePositionsWithinItsRange) {
    auto& bar = view.Add<TScroller>();
    bar.SetBounds(83, 0, 17, 100);
    tScrollData data{.position = 0, .maximum = 170'000, .pageStep = 170, .lineStep = 17};
    bar.SetScroll(data);
    // The bar only asks for a position; the parent takes it and sets it with SetScroll. The next
    // request counts from there.
    view.scrolled = [&](const Scroll& scroll) {
        journal.Add(std::to_string(scroll.position) + " by " + std::to_string(scroll.delta));
        data.position = scroll.position;
        bar.SetScroll(data);
    };

    // Already at the start, so the upper arrow asks for nothing. The lower arrow then adds a line
    // of 17, the click below the thumb a page of 170, and one wheel step takes off three lines,
    // 51.
    Click(bar, {8, 5});
    Click(bar, {8, 95});
    Click(bar, {8, 70});
    send::Wheel(view, -1);
    Settle();
    EXPECT_EQ(journal.Take(), "17 by 17, 187 by 170, 136 by -51");

    // Dragging the thumb asks for nothing until the release. That requests the end of the range,
    // 170000 - 136 = 169864 further on, and the arrow click after it has nowhere left to go.
    send::Press(bar, {8, 20});
    send::MoveMouse(bar, {8, 99});
    Settle();
    EXPECT_EQ(journal.Take(), "");
    send::Release(bar, {8, 99});
    Click(bar, {8, 95});
    EXPECT_EQ(journal.Take(), "170000 by 169864");
}

}  // namespace
}  // namespace hv::test
