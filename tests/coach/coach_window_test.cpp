/*
 * Exercises the page formatter and the dialog that shows its pages, without running a lesson. Page
 * texts are written with a caret for the layout mark; Marked translates them before TCoachFormat
 * or TCoachDialog reads them. The dialog's effects are read from the variables bound to its
 * controls and from the events it reports.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "coach/window/coach_dialog.h"
#include "tests/support/driver/ui_fixture.h"
#include "texts/coach.h"

namespace hv::test {
namespace {

using testing::ElementsAre;

using CoachWindowTest = UiFixture;

std::string Marked(std::string text) {
    std::ranges::replace(text, '^', kLayoutMark);
    return text;
}

TEST_F(CoachWindowTest, PlacesRunsByTheirAnchorsAndLinesByTheirBaselines) {
    const TCoachFormat page(
        Marked("^x40^x200^sz1 a^t^sz3^h9 b^t^r^h 9\n\n^z^v10^k^x0^in20\n^tc^c middle\n^l left"));
    const auto& items = page.Items();
    ASSERT_EQ(items.size(), 5U);
    const auto baseline = [](const CoachItem& item) { return item.box.top + kit::TextAscent(item.font); };
    EXPECT_EQ(baseline(items[0]), baseline(items[1]));
    EXPECT_EQ(items[1].box.left, 40);
    EXPECT_EQ(items[1].colour, Colour::LightBlue);
    EXPECT_EQ(items[2].text, "9");
    EXPECT_EQ(items[2].colour, Colour::Black);
    // Box edges are inclusive: the run set against the stop at 200 has 199 as its last pixel,
    // while the page is 200 wide.
    EXPECT_EQ(items[2].box.right, 199);
    EXPECT_EQ(page.Extent().width, 200);
    EXPECT_NEAR(items[3].box.Centre().x, 100, 1);
    EXPECT_EQ(items[3].box.top, items[1].box.bottom + 1 + 10);
    EXPECT_EQ(items[4].box.left, 20);
}

TEST_F(CoachWindowTest, RefusesMalformedPages) {
    for (const char* text : {"^sz4", "^nosuch", "^w", "^t", "^hl10", "^hl1^hl2", "^hlx", "^frbegin3",
                             "^reptext2", "^reptext2,90,l,4", "^a caption", "^a\"open", "^f5,40,x"})
        EXPECT_THROW(TCoachFormat(Marked(text)), THVError) << text;
}

TEST_F(CoachWindowTest, WrapsWordsAndSplitsOnesThatAreTooWide) {
    // Five characters just fit, as "a b c" does. A single newline acts as a blank, but the empty
    // line parts "d" from "e", which would fit together. "1234567" is cut after five, and its rest
    // shares a line with "f".
    const int width = kit::TextWidth(kFixedFont, "12345");
    EXPECT_THAT(TCoachFormat::WrapText("a\tb\nc d\n\ne 1234567 f", kFixedFont, width),
                ElementsAre("a b c", "d", "e", "12345", "67 f"));
}

TEST_F(CoachWindowTest, ControlsWorkOnTheirValuesAndANewPageKeepsTheCorner) {
    bool checked = false;
    std::string typed = "a";
    std::vector<CoachWindowEvent> events;
    auto& window = Show<TCoachDialog>(
        tCoachPage{Msg::CoachBusyTitle, Marked("^a\"Check\"\n^f3,60,l"), {&checked, &typed}},
        [&](CoachWindowEvent event) { events.push_back(event); });
    Click(*window.Children().at(1));
    Click(*window.Children().at(2));
    // The field holds three characters and starts with "a", so the "d" is dropped.
    Type("bcd");
    PressKey(Key::Enter);
    PressKey(Key::Escape);
    EXPECT_TRUE(checked);
    EXPECT_EQ(typed, "abc");
    EXPECT_THAT(events, ElementsAre(CoachWindowEvent::EnterInField, CoachWindowEvent::Button));

    const Rect before = window.Bounds();
    window.ChangePage({Msg::CoachBusyTitle, Marked("^hl0^pb100,300^hlx")});
    EXPECT_EQ(window.Bounds().TopLeft(), before.TopLeft());
    EXPECT_GT(window.Height(), 300);
    EXPECT_EQ(window.Children().size(), 1U);
    // The new page marks region 0 but no region 1.
    EXPECT_THROW(window.HighlightRegion(1), THVError);
}

}  // namespace
}  // namespace hv::test
