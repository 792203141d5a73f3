#include <gmock/gmock.h>

#include "core/services/hv_file.h"
#include "core/services/progress.h"
#include "reports/richtext/rtf.h"
#include "tests/support/core_fixture.h"
#include "tests/support/recording_device.h"
#include "texts/printing.h"

namespace hv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Marks = std::vector<std::string>;

std::string Lines(int count) {
    std::string text;
    for (int line = 1; line <= count; ++line) text += std::to_string(line) + "\\par\n";
    return text;
}

class RichText : public CoreFixture {
protected:
    // Builds a new engine from the current look, so a changed look counts from the next Load, and
    // no style or tab stop leaks from one case into the next.
    MessageResult Load(std::string_view text, TProgressDialog* progress = nullptr) {
        file.emplace(temp.Path() / "report");
        file->Open(FileMode::Create);
        file->Write(text);
        engine.emplace(device, heading, look);
        const MessageResult result = engine->Paginate(*file, progress);
        EXPECT_THAT(device.marks, IsEmpty());
        return result;
    }

    Marks Page(int page) {
        engine->RenderPage(page);
        return std::exchange(device.marks, {});
    }

    void Check(const std::vector<std::pair<std::string, Marks>>& cases, int page = 0) {
        for (const auto& [text, marks] : cases) {
            Load(text);
            EXPECT_EQ(Page(page), marks) << text;
        }
    }

    RecordingDevice device;
    tReportHeading heading{.title = "Title", .jobTitle = "Cook", .workGroup = "Kitchen", .schedule = "Main"};
    tRTFLook look;
    std::optional<THVFile> file;
    std::optional<TRTF> engine;
};

// A line feed is no blank, an unknown command is dropped but still ends the run, and the ^ after b
// is a blank that takes up 100. Braces limit nothing: after {\s0 a} the next line is still 400
// further down. The literal is split after \xBB because the digit 2 would otherwise be read as
// part of the hex escape.
TEST_F(RichText, ReadsTheDialect) {
    Check({
        {"a\\par\nb\\PAR", {"a@0,660", "b@0,860"}},
        {"one\ntwo\\ul\nthree\\ul \nfour\\par\n", {"onetwo@0,660", "three@600,660", "four@1100,660"}},
        {"\\\\ \\{a\\} {b}\\par\n", {"\\ {a} b@0,660"}},
        {"a\\b b\\-12c d\\'e\\par\n", {"a@0,660", "b@100,660", "d@200,660", "'e@300,660"}},
        {"a\\PARPARPARPARPAR b\\Tab\\TXSCHEDULE c\\par\n", {"a@0,660", "b@100,660", "c@720,660"}},
        {"a  \\ul b^\\ul c\\par\n", {"a@0,660", "b @100,660", "c@300,660"}},
        {"^^^\\ul 1\xBB"
         "2\xBB\\par\n",
         {"1>2\xBB@0,660"}},
        {"{\\s0 a}\\par\nb\\par\n", {"a@0,860", "b@0,1260"}},
        {std::string(5000, '{') + "a\\par\n", {"a@0,660"}},
    });
}

// Stops need not be set from left to right: cd ends at the right stop 3000 and ab is centred on
// 1000, from 900 to 1100. With its left limit at 4800 and its centre at 5000, a column holds 400,
// so four characters. Stops outlast \par until \pard brings back the default at 720.
TEST_F(RichText, PlacesRunsAtTabStopsAndCutsThemToTheirColumns) {
    Check({
        {"a\tb\\tab c\\par\n", {"a@0,660", "b@720,660", "c@1440,660"}},
        {"\\tqr\\tx3000\\tqc\\tx1000\\tab ab\\tab cd\\par\n", {"ab@900,660", "cd@2800,660"}},
        {"\\tx500 abcdefg\\tab h\\par\n", {"abc@0,660", "h@500,660"}},
        {"\\tr250 abcdefg\\par\n", {"ab@0,660"}},
        {"\\bodywidth400 abcdefg\\par\n", {"abcd@0,660"}},
        {"\\tx100\\tqr\\tx600\\tab\\tab abcdefg\\par\n", {"abc@300,660"}},
        {"\\tl4800\\tqc\\tx5000\\tab abcdefg\\par\n", {"abcd@4800,660"}},
        {"\\tldot\\tx1000 a\\tab b\\par\n", {"a@0,660", ". . . @260,660", "b@1000,660"}},
        {"\\tx90\\par\n\\tab a\\par\n\\pard\\tab b\\par\n", {"a@90,860", "b@720,1060"}},
    });
}

// \sl500 puts b 500 below a, but it neither moves the first line of a page nor carries over to c.
// Shifts by \adjbase add up: 30 lowers b to 690, and -30 brings c back to 660.
TEST_F(RichText, SpacesLinesAndDrawsBorders) {
    Check({
        {"a\\par\n\\sl500 b\\par\nc\\par\n", {"a@0,660", "b@0,1160", "c@0,1360"}},
        {"\\sl500 a\\par\n", {"a@0,660"}},
        {"a\\par\n\\sl0\\tab b\\par\n", {"a@0,660", "b@720,660"}},
        {"a\\par\nb\\space300\\par\nc\\sl-100\\par\nd\\par\n",
         {"a@0,660", "b@0,860", "c@0,1360", "d@0,1460"}},
        {"a\\adjbase30 b\\adjbase-30 c\\par\n", {"a@0,660", "b@100,690", "c@200,660"}},
        {"\\brdrb a\\par\n\\pard b\\par\n", {"a@0,660", "rule20@9360,720", "b@0,880"}},
        {"\\box\\brdrth a\\ul b\\par\n", {"rule40@9360,510", "a@42,700", "b@142,700", "rule40@9360,760"}},
    });

    // Scale counts in thousandths: the width of 9360 becomes 14040, and the stop at 1000 lands on
    // 1500.
    look = {.scale = 1500, .heavyBorders = true};
    Check({{"\\brdrt\\tx1000\\tab a\\par\n", {"rule20@14040,510", "a@1500,705"}}});
}

TEST_F(RichText, FitsHeaderTabsToTheNames) {
    // Works for runs of one character: substr(2) skips it and the @, and stoi stops at the comma
    // after x.
    const auto starts = [&](const std::string& text) {
        Load(text);
        std::vector<int> result;
        for (const std::string& mark : Page(0)) result.push_back(std::stoi(mark.substr(2)));
        return result;
    };
    EXPECT_THAT(starts("\\txhdr\ta\tb\\par\n"), ElementsAre(6920, 7200));
    EXPECT_THAT(starts("\\bodywidth5000\\txhdr\ta\tb\\par\n"), ElementsAre(4020, 4300));

    const std::string schedule = "\\txsched1\ta\tb\tc\td\\par\n\\pard\\txsched2\te\tf\\par\n";
    EXPECT_THAT(starts(schedule), ElementsAre(4026, 4270, 8396, 8640, 8396, 8640));
    // What does not fit is taken from the schedule and the last name in equal parts.
    EXPECT_THAT(starts("\\bodywidth4000" + schedule), ElementsAre(1588, 1832, 3288, 3532, 3288, 3532));
}

TEST_F(RichText, RefusesWhatNoTemplateMayHold) {
    std::string limits;
    for (int count = 0; count < 16; ++count) limits += "\\tr100";
    for (const std::string& text :
         {std::string("\\s8"), std::string("\\txsched2"), std::string("\\txsched3"), limits})
        EXPECT_EQ(ErrorClass(RaisedBy([&] { Load(text + "\\par\n"); })), ERR_CLASS_FILE) << text;
}

// A page has room for 2130 of lines. After a 1930 is left, just enough for \pageif1930, and after
// b 1730, one too few for \pageif1731. \lines11 asks for 2200, more than a whole page, and breaks
// nothing. \invis hides a run unless its line is the first of a page, as with c.
TEST_F(RichText, BreaksPages) {
    Check(
        {
            {Lines(11), {"11@0,3660"}},
            {"a\\page b\\par\n", {"b@0,3660"}},
            {"\\tx900\\par\na\\page\\tab b\\par\n", {"b@900,3660"}},
            {"a\\par\n\\pageif1930 b\\par\n\\pageif1731 c\\par\n", {"c@0,3660"}},
            {"a\\par\n\\lines9 b\\par\n\\lines11 c\\par\n\\lines9 d\\par\n", {"d@0,3660"}},
            {Lines(9) + "\\invis a\\tab b\\par\n\\invis c\\tab d\\par\n\\invis e\\tab f\\par\n",
             {"c@0,3660", "d@720,3660", "f@720,3860"}},
            // Lines that are taller than the room which the one before has left.
            {Lines(9) + "\\s0 tall\\par\n", {"tall@0,3860"}},
            {Lines(9) + "\\sl500 spaced\\par\n", {"spaced@0,3660"}},
        },
        1);
}

TEST_F(RichText, RepeatsHeaderAndFooterAndDrawsEachLineOnceInAnyOrder) {
    // The header and footer leave room for seven lines, so 15 lines make pages of 7, 7 and 1. The
    // text before the header has no \par of its own and is not drawn.
    Load("lost\n{\\header one\\par\ntwo\\hdrend\\par}\n{\\footer p\\chpgn\\ftrend\\par}\n" + Lines(15));
    ASSERT_EQ(engine->PageCount(), 3);
    EXPECT_THAT(Page(2), ElementsAre("one@0,6510", "two@0,6710", "15@0,7060", "p3@0,8590"));
    EXPECT_THAT(Page(0), ElementsAre("one@0,510", "two@0,710", "1@0,1060", "2@0,1260", "3@0,1460", "4@0,1660",
                                     "5@0,1860", "6@0,2060", "7@0,2260", "p1@0,2590"));

    engine->RenderRange(2100, 4100);
    EXPECT_THAT(device.marks, ElementsAre("7@0,2260", "p1@0,2590", "one@0,3510", "two@0,3710", "8@0,4060"));
}

TEST_F(RichText, KeepsTheBodyOfADocumentWhoseFooterNeverEnds) {
    Check({{"\\header h\\hdrend\\par\nbody\\par\n", {"h@0,510", "body@0,860"}}, {"", {}}});
}

TEST_F(RichText, CountsMorePagesThanSixteenBitsHold) {
    std::string text = "\\footer\\chpgn\\ftrend\\par\n";
    // The first page and 32,999 breaks make 33,000 pages, more than the 32,767 of a signed 16-bit
    // number. The last footer is at 32,999 * 3000 + 2590 = 98,999,590.
    for (int page = 1; page < 33'000; ++page) text += "\\page\\par\n";
    Load(text);
    EXPECT_THAT(Page(engine->PageCount() - 1), ElementsAre("33000@0,98999590"));
}

TEST_F(RichText, PaginationCanBeCancelled) {
    prompter.cancelProgress = true;
    TProgressDialog progress(Msg::PreparingReportTitle, "", Cancellable::Yes);
    progress.Start(10);
    EXPECT_EQ(Load(Lines(30), &progress), MBR_CANCEL);
}

}  // namespace
}  // namespace hv::test
