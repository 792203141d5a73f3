/*
 * Checks how text with caret codes is split into placed, styled items, and how boxes built from
 * such text look. The layout tests pass short strings through Coded and TFormatString, then
 * compare the items with numbers mostly derived from ExtentOf, so they hold for whatever font is
 * measured. The later tests fill whole boxes with message texts and give them to FaultOf, which
 * looks for parts that are cut off or overlap. Malformed text has to raise an error, which
 * RaisedBy turns into a code that can be compared.
 */
#include "ui/boxes/format_string.h"

#include <regex>

#include "tests/ui/boxes/box_fixture.h"
#include "texts/backup.h"
#include "texts/database.h"
#include "texts/services.h"
#include "ui/boxes/msw_dialog.h"
#include "ui/boxes/msw_progress.h"

namespace hv::test {
namespace {

using FormatString = UiFixture;
using Kind = FormatItem::Kind;

std::vector<FormatItem> ItemsOf(const std::string& text) {
    return TFormatString(Coded(text)).Items();
}

Size ExtentOf(const std::string& text) {
    return TFormatString(Coded(text)).Extent();
}

TEST_F(FormatString, AStyleLastsUntilTheEndOfTheNextRun) {
    // Bold and underline end with the run "One". The colour of ^h12 reaches past the field ^f8,
    // since a field is no run, and ends with "Three".
    const auto items = ItemsOf("^b^u One\nTwo ^h12^f8 Three^h16 Four^b^z Five");
    ASSERT_EQ(items.size(), 6u);
    EXPECT_TRUE(items[0].style.bold && items[0].style.underline);
    EXPECT_FALSE(items[1].style.bold || items[1].style.underline);
    EXPECT_EQ(items[1].box.top, ExtentOf("One").height + 1);
    EXPECT_EQ(items[2].style.colour, Colour::LightRed);
    EXPECT_EQ(items[3].style.colour, Colour::LightRed);
    EXPECT_EQ(items[4].style.colour, Colour::Black);
    EXPECT_FALSE(items[5].style.bold);

    // The field is eight M wide but takes seven characters. Right edges are inclusive, so the next
    // item starts at right + 1.
    EXPECT_EQ(items[2].box.Width(), 8 * ExtentOf("M").width);
    EXPECT_EQ(items[2].maxLength, 7);
    EXPECT_EQ(items[3].box.left, items[2].box.right + 1);
}

TEST_F(FormatString, TabsCountFromTheMiddleAndWidenBothSides) {
    const std::string text = Coded("^x-100^x0^x20^t^r Left^t^c Middle^t  Right\n^t Again");
    // With 300 as the middle, the stops -100, 0 and 20 lie at 200, 300 and 320. "Left" is set
    // flush right and ends at 199, "Middle" is centred on 300, and the new line starts again with
    // the first stop.
    const TFormatString placed(text, {10, 5}, 300);
    const auto& items = placed.Items();
    EXPECT_EQ(items[0].box.right, 199);
    EXPECT_EQ(items[1].box.left, 300 - items[1].box.Width() / 2);
    EXPECT_EQ(items[2].box.left, 320);
    EXPECT_EQ(items[3].box.left, 200);
    // A tab turns into one blank between runs and into nothing at the start of a line.
    EXPECT_EQ(placed.PlainText(), "Left Middle  Right\nAgain");
    // The widest reach from the middle is to the left, 100 plus the width of "Left". It is doubled
    // so that the middle stays in the middle.
    EXPECT_EQ(TFormatString(text).Extent().width, 2 * (100 + items[0].box.Width()));
}

TEST_F(FormatString, ALabelBeforeATabEndsLeftOfTheField) {
    const std::string text = Coded("Short\n^x0 First byte to overwrite:^t^f12,90");
    // Half of the measured width serves as the middle, so the stop ^x0 falls there and the label
    // has to fit into the left half.
    const TFormatString placed(text, {}, TFormatString(text).Extent().width / 2);
    const auto& items = placed.Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_LT(items[1].box.right + ExtentOf(" ").width / 2, items[2].box.left);
}

TEST_F(FormatString, NumbersBlanksAndLines) {
    const int line = ExtentOf("x").height;
    // Of the three blanks after ^x5, one stays in the text.
    EXPECT_EQ(ItemsOf("^x5   word").at(0).text, " word");
    EXPECT_EQ(ItemsOf("^p 60").at(0).box.Width(), 60);
    EXPECT_EQ(ItemsOf("^p60").at(0).box.Width(), 0);
    // The second number of ^f sets the width in pixels and overrides the one that follows from
    // nine characters.
    EXPECT_EQ(ItemsOf("^f9,70,c").at(0).box.Width(), 70);
    // A line break at the end opens an empty line, which counts towards the height.
    EXPECT_EQ(ExtentOf("x\n").height, 2 * line);
    EXPECT_EQ(ExtentOf("^v7 x").height, line + 7);
    EXPECT_EQ(ExtentOf("^pb200,30\nx"), (Size{200, 30 + line}));
    EXPECT_EQ(ExtentOf("^a\"Monday\"\nx"), (Size{ExtentOf("Monday").width + 24, 20 + line}));
    EXPECT_EQ(ItemsOf(std::string(5000, 'x')).at(0).text.size(), 5000u);
}

TEST_F(FormatString, ARunTooWideGoesOnInTheNextLineAfterASlashOrABlank) {
    constexpr int kWrap = 300;
    const std::string path = "/home/baker/" + std::string(25, 'a') + "/backups/of/the/shop/" +
                             std::string(25, 'b') + "/fourth_backup_file.HVB";
    const std::string text = "Backing up to " + path + " for the new year" + std::string(20, '!');
    const TFormatString placed(Coded("^b " + text + "\nDone"), {10, 5}, 0, kWrap);
    const auto& items = placed.Items();
    ASSERT_GE(items.size(), 5u);
    const FormatItem& done = items.back();
    // All items but the last, "Done", are pieces of the one wrapped run.
    const std::vector<FormatItem> pieces(items.begin(), items.end() - 1);
    std::string joined;
    for (const FormatItem& piece : pieces) {
        joined += piece.text;
        EXPECT_TRUE(piece.style.bold);
        EXPECT_EQ(piece.box.left, 10);
        EXPECT_LE(piece.box.right, 10 + kWrap);
        // The address difference is the index of the piece, which works because the loop variable
        // is a reference into the vector. Piece 2, for example, has to lie two line heights below
        // piece 0.
        EXPECT_EQ(piece.box.top, pieces.front().box.top + (&piece - pieces.data()) * done.box.Height());
    }
    // The joined pieces give back the text exactly, so neither the blank nor the slash at a break
    // may be dropped.
    EXPECT_EQ(joined, text);
    EXPECT_TRUE(std::ranges::any_of(
        pieces, [](const FormatItem& piece) { return piece.text.starts_with("fourth_backup_file.HVB"); }));
    EXPECT_EQ(done.box.top, pieces.back().box.bottom + 1);
    // Breaks made by wrapping do not show up in the plain text; the one written in the text does.
    EXPECT_EQ(placed.PlainText(), text + "\nDone");
    EXPECT_LE(placed.Extent().width, 10 + kWrap);

    // Without a place to break, without a wrap width, centred or tabbed, a run stays whole.
    for (const std::string& whole : {"^b " + std::string(100, 'W'), "^c " + text, "^x0^t " + text})
        EXPECT_EQ(TFormatString(Coded(whole), {}, 0, kWrap).Items().size(), 1u) << whole;
    EXPECT_EQ(TFormatString(text).Items().size(), 1u);
}

TEST_F(FormatString, MalformedTextsAreInternalErrors) {
    const auto times = [](int count, const std::string& code) {
        std::string text;
        while (count-- > 0) text += code;
        return text;
    };
    for (const std::string& text : std::vector<std::string>{"^q", "^", "^x0^k^t", "^aLabel", "^a\"Label",
                                                            "^f8,60,x", times(21, "^f2"), times(16, "^x1^t")})
        EXPECT_EQ(ErrorClass(RaisedBy([&] { ItemsOf(text); })), ERR_INTERNAL) << text;
    // The largest counts that still pass: 20 fields, and 16 stops with 15 tabs. One more field, or
    // a sixteenth tab, is an error above. Stops and tabs yield no items, hence 20.
    EXPECT_EQ(ItemsOf(times(20, "^f2") + times(16, "^x1") + times(15, "^t")).size(), 20u);
}

TEST_F(FormatString, InsertedTextIsLiteral) {
    // A file name may hold a caret, which must not start a code once it is inserted. The control
    // byte comes out as a blank.
    const std::string body = MessageText(Msg::FileMissing, "^b \x01q");
    EXPECT_TRUE(TFormatString(body).PlainText().ends_with("^b  q"));
}

/// What is wrong with the look of a box, if anything.
std::string FaultOf(const TMSWDialog& box) {
    constexpr int kWidestBox = 640;
    if (box.Width() > kWidestBox) return "it is too wide";

    // Needs a box with at least one button. Check boxes and edit fields are left out of the items
    // below, as they would otherwise count twice, once as item and once as control.
    std::vector<Rect> parts = {box.Buttons().front()->Bounds()};
    for (const kit::Control* control : box.Controls()) parts.push_back(control->Bounds());
    for (const FormatItem& item : box.Body().Items()) {
        if (item.kind != Kind::CheckBox && item.kind != Kind::EditField) parts.push_back(item.box);
    }
    for (auto part = parts.begin(); part != parts.end(); ++part) {
        if (!box.LocalRect().Shrunk(5).Contains(*part)) return "a part is cut off";
        // Compares a part with those before it, so that no part meets itself and a pair is tested
        // once. Shrinking by 1 lets neighbours share an edge.
        if (std::any_of(parts.begin(), part,
                        [&](const Rect& other) { return other.Overlaps(part->Shrunk(1)); }))
            return "two parts overlap";
    }
    return {};
}

TEST_F(FormatString, ABoxShowsALongPathWholeAndStaysNarrow) {
    const std::string path =
        "/home/baker/first_backup_folder_of_the_bakery/second_backup_folder_of_the_bakery/"
        "third_backup_folder_of_the_bakery/and_yet_another_folder/fourth_backup_file.HVB";
    const std::vector<std::string> bodies = {
        MessageText(Msg::CompareWithBackup, path, "12/30/26", 12, 340, "12/29/26", 12, 338),
        MessageText(Msg::IndexInTheWay, path, "a folder", path),
        MessageText(Msg::FileNotConfirmed, path),
    };
    for (const std::string& body : bodies) {
        EXPECT_EQ(
            FaultOf(TMSWDialog({.title = Msg::FileErrorTitle, .body = body, .buttons = {{Msg::ButtonOk}}})),
            "")
            << body;
    }
    for (const std::string& body :
         {MessageText(Msg::BackupProgress, path), MessageText(Msg::RestoreProgress, path)}) {
        const TMSWProgress box(Msg::BackupTitle, body, true);
        EXPECT_EQ(FaultOf(box), "") << body;
        // The path is wrapped, and its last piece is the third item from the end. With fewer than
        // three items the unsigned index wraps to a huge number and at() throws.
        EXPECT_TRUE(
            box.Body().Items().at(box.Body().Items().size() - 3).text.ends_with("/fourth_backup_file.HVB"));
    }
}

TEST_F(FormatString, EveryTextOfTheProgramFitsABox) {
    const std::regex placeholder("%[0-9]*[sdc]");
    for (int number = 1; number <= kMessageCount; ++number) {
        // Placeholders such as %s or %3d get a short sample value, so that the text is measured
        // about as it will be shown.
        const std::string body = std::regex_replace(MessageText(MessageId{number}), placeholder, "12:30p");
        // Texts with neither a code nor a line break are passed over, and so are the coach pages
        // below.
        if (body.find_first_of(Coded("^\n")) == std::string::npos) continue;
        const bool isCoachPage = body.find(Coded("^reptext")) != std::string::npos;
        if (isCoachPage) continue;

        std::string typed;
        bool checked = false;
        MessageBox contents{.title = Msg::FileErrorTitle, .body = body, .buttons = {{Msg::ButtonOk}}};
        std::string fault;
        const ErrorCode error = RaisedBy([&] {
            for (const FormatItem& item : ItemsOf(body)) {
                // The box needs one value for each field or check box, in the order of the items.
                // All of them may share the two variables, which outlive the box.
                if (item.kind == Kind::EditField) contents.values.emplace_back(&typed);
                if (item.kind == Kind::CheckBox) contents.values.emplace_back(&checked);
            }
            fault = FaultOf(TMSWDialog(contents));
        });
        // An error raised while the box is built arrives here as a code, so the loop goes on and
        // names the number of each text that fails.
        EXPECT_EQ(error, ERR_NONE) << "text " << number;
        EXPECT_EQ(fault, "") << "text " << number;
    }
}

}  // namespace
}  // namespace hv::test
