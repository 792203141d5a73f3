#include "core/services/progress.h"
#include "platform/kit/text_control.h"
#include "tests/ui/boxes/box_fixture.h"
#include "texts/database.h"
#include "texts/services.h"
#include "ui/boxes/msw_progress.h"

namespace hv::test {
namespace {

using Boxes = BoxFixture;
using Texts = std::vector<std::string>;

constexpr MessageId kTitle = Msg::FileErrorTitle;

TMSWDialog& Box() {
    return *TMSWDialog::Current();
}

TEST_F(Boxes, KeysAndClicksGiveTheResultOfTheirButton) {
    const auto stopAll = OfferStopAll();
    const std::pair<std::function<void()>, MessageResult> cases[] = {
        {[] { send::PressKey(Key::Enter); }, MBR_PROCEED},
        {[] { send::PressKey(Key::Escape); }, MBR_CANCEL},
        {[] { send::Type("\t\t "); }, MBR_STOP_ALL},
        {[] { send::PressKey(Key::Left), send::PressKey(Key::Enter); }, MBR_STOP_ALL},
        {[] { send::Click(*Box().Buttons()[1]); }, MBR_CANCEL},
    };
    for (const auto& [answer, result] : cases) {
        WhenWaiting(answer);
        EXPECT_EQ(AskProceedCancelStop(kTitle, "Go on?"), result);
        EXPECT_EQ(TMSWDialog::Current(), nullptr);
    }
    WhenWaiting([] { send::PressKey(Key::Enter); });
    EXPECT_EQ(AskProceedCancel(kTitle, "Delete?", DefaultAnswer::Cancel), MBR_CANCEL);
    // A notice has only OK, which Escape presses too.
    WhenWaiting([] { send::PressKey(Key::Escape); });
    ShowMessageText(kTitle, "Done.");
    EXPECT_EQ(TMSWDialog::Current(), nullptr);
}

TEST_F(Boxes, WithoutDefaultAndCancelOnlyAClickEndsTheBox) {
    WhenWaiting([] {
        EXPECT_EQ(TextsOf(Box()), (Texts{"File Error", "Keep ", "Ann", "?"}));
        for (const Key key : {Key::Enter, Key::Escape, Key::Space}) send::PressKey(key);
        send::Close(Box());
    });
    WhenWaiting([] { send::Click(*Box().Buttons()[1]); });
    EXPECT_EQ(
        ShowMessageBox({kTitle, Coded("Keep ^b Ann^z ?"), {{Msg::ButtonOk, 5}, {Msg::ButtonCancel, 6}}}), 6);
}

TEST_F(Boxes, ControlsStartFromTheirValuesAndHandThemBackOnCancelToo) {
    std::string start = "9:00";
    std::string end = "17:00";
    bool paid = false;
    WhenWaiting([] { send::Type("10"); });
    WhenWaiting([] {
        Box().Invalidate();
        send::Type(":30 pm");
        send::Click(*Box().Controls()[0], {6, 10});
        send::PressKey(Key::Escape);
    });
    const std::string body = Coded("^a\"Paid\"\n^vf From ^f6,60 to ^f6,60\n");
    EXPECT_EQ(AskProceedCancelStop(kTitle, body, {&paid, &start, &end}), MBR_CANCEL);
    EXPECT_EQ(start, "10:30");
    EXPECT_EQ(end, "17:00");
    EXPECT_TRUE(paid);

    EXPECT_THROW(TMSWDialog({.body = body, .values = {&start}}), THVError);
}

TEST_F(Boxes, ABoxIsNeverTinyNorLargerThanTheScreen) {
    const TMSWDialog small({.body = "Hi", .buttons = {{Msg::ButtonOk}}});
    EXPECT_EQ(small.Bounds().Extent(), (Size{240, 160}));
    EXPECT_EQ(small.Buttons()[0]->Bounds(), Rect::At(80, 120, 80, 28));

    const TMSWDialog huge(
        {.body = std::string(3000, 'W') + std::string(300, '\n'), .buttons = {{Msg::ButtonOk}}});
    EXPECT_TRUE(kit::ScreenArea().Contains(huge.Bounds()));
    EXPECT_TRUE(huge.LocalRect().Contains(huge.Buttons()[0]->Bounds()));
}

TEST_F(Boxes, TheBarOnlyGrowsUntilTheNextStart) {
    TMSWProgress box(kTitle, MessageText(Msg::ProgressBody), false);
    const auto filledAt = [&](int percent) {
        const FormatItem& bar =
            *std::ranges::find(box.Body().Items(), FormatItem::Kind::Bar, &FormatItem::kind);
        return PixelOf(box, {bar.box.left + bar.box.Width() * percent / 100, bar.box.Centre().y}) ==
               bar.style.colour;
    };
    box.Start();
    box.Update(0.5, "Shifts");
    box.Update(0.1, "People");
    EXPECT_TRUE(filledAt(45) && !filledAt(55));
    EXPECT_EQ(TextsOf(box).back(), "People");
    EXPECT_TRUE(box.Buttons().empty());
    box.Start();
    EXPECT_FALSE(filledAt(5));
}

TEST_F(Boxes, AProgressBoxLetsOnlyCancelThrough) {
    auto& behind = window.Add<kit::PushButton>(Rect::At(0, 0, 50, 20), "Behind");
    behind.SetAction([] { ADD_FAILURE() << "a button behind the box was pressed"; });
    TProgressDialog progress(kTitle, MessageText(Msg::ProgressBody), Cancellable::Yes);
    progress.Start(10);
    send::Click(behind);
    send::Type(" \n");
    progress.Start(10);
    EXPECT_EQ(progress.Step(1), MBR_PROCEED);

    send::Click(*Box().Buttons()[0]);
    progress.Start(10);
    EXPECT_EQ(progress.Step(2), MBR_CANCEL);

    WhenWaiting([] { send::PressKey(Key::Enter); });
    ShowMessageText(kTitle, "A message ends the progress box.");
    EXPECT_EQ(TMSWDialog::Current(), nullptr);
    EXPECT_EQ(progress.Step(3), MBR_CANCEL);
    Settle();
}

TEST_F(Boxes, TheWaitBoxShowsAtOnceAndGoes) {
    ShowWaitText("Rebuilding.\nPlease wait.");
    kit::Window& box = *manager.KeyboardWindow();
    EXPECT_EQ(TextsOf(box), (Texts{"Rebuilding.", "Please wait."}));
    EXPECT_EQ((Size{box.Width(), box.Height()}), (Size{400, 200}));
    const std::vector<kit::DrawnText> lines = DrawnTexts(box);
    EXPECT_EQ(lines[0].box.TopLeft(), (Point{24, 24}));
    EXPECT_EQ(lines[1].box.top - lines[0].box.top, std::max(12, kit::TextHeight(kBoldFont)));
    HideWaitMessage();
    EXPECT_EQ(manager.KeyboardWindow(), &window);
}

TEST_F(Boxes, TheWaitBoxGrowsForATextThatDoesNotFit) {
    for (const std::string& text : {MessageText(Msg::RebuildingTables), std::string(60, 'W'),
                                    std::string(20, '\n') + "The last line."}) {
        ShowWaitText(text);
        kit::Window& box = *manager.KeyboardWindow();
        for (const kit::DrawnText& line : DrawnTexts(box))
            EXPECT_TRUE(box.LocalRect().Shrunk(24).Contains(line.box)) << text;
        HideWaitMessage();
    }
}

}  // namespace
}  // namespace hv::test
