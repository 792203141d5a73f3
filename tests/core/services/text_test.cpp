/*
 * Checks the loading of numbered message texts, the insertion of arguments into them, caseless and
 * accentless comparison, and conversion to and from UTF-8. The loading tests each write a file at
 * the same path and call LoadMessageTexts, which either takes the whole file or throws FatalError.
 * The other tests work on strings alone.
 */
#include <gmock/gmock.h>

#include "core/services/messages.h"
#include "core/services/text_utils.h"
#include "platform/os/encoding.h"
#include "tests/support/core_fixture.h"

namespace hv {
namespace {

using TextTest = test::CoreFixture;

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += line + "\n";
    return joined;
}

/// A text file of `count` entries that begins with `first`.
std::string TextFile(const std::string& first, int count) {
    // A run of comment lines closes one entry, so the doubled # adds none. With a count of 3 the
    // loop runs twice, giving `first` and two dashes; the last line has no comment after it and
    // must not be counted.
    std::string file = "#\n# comment\n" + first + "\n#\n#\n";
    while (--count > 0) file += "-\n#\n";
    return file + "not an entry";
}

TEST_F(TextTest, LoadsEntriesAndInsertsArgumentsLiterally) {
    test::WriteFile(temp / "texts", TextFile("^b%s\r\n%02d%% %c", kMessageCount));
    LoadMessageTexts(temp / "texts");
    constexpr MessageFormat<'s', 'd', 'c'> kFirst{1};
    // ^b in the file becomes the control byte and b, and CRLF becomes one line feed. The argument
    // stays literal: its %d is not expanded, and its control byte turns into a space.
    EXPECT_EQ(MessageText(kFirst, "%d\x01x", 7, '!'),
              "\x01"
              "b%d x\n07% !");
    // LayoutText is the exception that keeps its control bytes. 123 is wider than %02d asks for
    // and is not cut.
    EXPECT_EQ(MessageText(kFirst, LayoutText{"\x01u"}, 123, '!'),
              "\x01"
              "b\x01u\n123% !");
}

TEST_F(TextTest, ATextFileWithAnotherCountIsFatal) {
    EXPECT_THROW(LoadMessageTexts(temp / "texts"), FatalError);
    for (const int count : {kMessageCount - 1, kMessageCount + 1}) {
        test::WriteFile(temp / "texts", TextFile("first", count));
        EXPECT_THROW(LoadMessageTexts(temp / "texts"), FatalError) << count;
    }
    for (const test::NotPlain what : test::kNotPlain) {
        test::PutInPlace(temp / "texts", what);
        test::WithoutWaitingOn(temp / "texts",
                               [&] { EXPECT_THROW(LoadMessageTexts(temp / "texts"), FatalError); });
    }
}

TEST_F(TextTest, ADamagedTextFileNamesTheLineWhereItsNumberingBreaks) {
    std::vector<std::string> lines;
    for (int number = 1; number <= kMessageCount; ++number)
        lines.insert(lines.end(), {"text", "# " + std::to_string(number) + " Name"});
    const struct {
        int removed;  ///< From 1, before a comment goes in front.
        std::string message;
    } cases[] = {
        {999,
         "(line 1000)\nText 500 should end on that line, but the lines up to it hold 499 texts:\n"
         "a line is missing or extra after line 999."},
        // Texts 500 and 501 run together, on lines 1000 and 1001.
        {1000,
         "(line 1002)\nText 501 should end on that line, but the lines up to it hold 500 texts:\n"
         "a line is missing or extra after line 1000."},
        // The last line.
        {2 * kMessageCount, "(line " + std::to_string(2 * kMessageCount) + ")\nThe file should hold " +
                                std::to_string(kMessageCount) + " texts, but it holds " +
                                std::to_string(kMessageCount - 1) + "."},
    };
    for (const auto& each : cases) {
        std::vector<std::string> damaged = lines;
        damaged.erase(damaged.begin() + each.removed - 1);
        damaged.insert(damaged.begin(), "# a comment");
        test::WriteFile(temp / "texts", JoinLines(damaged));
        try {
            LoadMessageTexts(temp / "texts");
            ADD_FAILURE() << each.removed;
        } catch (const FatalError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(each.message));
        }
    }
    std::vector<std::string> swapped = lines;
    // Exchanges the comments numbered 500 and 501, so only their order can give the damage away.
    std::swap(swapped[999], swapped[1001]);
    test::WriteFile(temp / "texts", JoinLines(swapped));
    EXPECT_THROW(LoadMessageTexts(temp / "texts"), FatalError) << "the count is right, the texts are not";
    test::WriteFile(temp / "texts", JoinLines(lines));
    LoadMessageTexts(temp / "texts");
}

TEST_F(TextTest, MatchesWithoutCaseAndAccents) {
    EXPECT_TRUE(FoldedMatch(os::FromUtf8("Müller-ÉçñøŠžŸ"), "muller-ecnoszy"));
    EXPECT_FALSE(FoldedMatch(os::FromUtf8("×"), "o"));
    EXPECT_FALSE(FoldedMatch("Mu", "Muller"));
    EXPECT_TRUE(FoldedMatch("Mu", "muller", Match::Prefix));
    // The first argument is the beginning and the second the whole, so the reverse order fails.
    EXPECT_FALSE(FoldedMatch("Muller", "Mu", Match::Prefix));
    // An empty beginning matches nothing.
    EXPECT_FALSE(FoldedMatch("", "Muller", Match::Prefix));
    EXPECT_LT(CompareIgnoringCase("ann", "ANNA"), 0);
    EXPECT_GT(CompareIgnoringCase("B", "a"), 0);
    EXPECT_TRUE(EqualIgnoringCase(os::FromUtf8("ÖZTÜRK ÀÞŠŒŽŸ"), os::FromUtf8("öztürk àþšœžÿ")));
    // Unlike FoldedMatch, this comparison keeps accents significant.
    EXPECT_FALSE(EqualIgnoringCase(os::FromUtf8("Ö"), "o"));
    // These signs lie 0x20 apart, as capitals and small letters do in this range, yet are no such
    // pair.
    EXPECT_FALSE(EqualIgnoringCase(os::FromUtf8("×"), os::FromUtf8("÷")));
}

TEST_F(TextTest, EveryCharacterSurvivesUtf8) {
    std::string all;
    for (int code = 1; code < 256; ++code) all += static_cast<char>(code);
    EXPECT_EQ(os::FromUtf8(os::ToUtf8(all)), all);
    EXPECT_EQ(os::ToUtf8("\x80\xBB"), "€»");
    // A character outside the one-byte set, an overlong form and a cut-off sequence give question
    // marks, not an error.
    EXPECT_EQ(os::FromUtf8("Ж\xC0\xAF\xE2\x82"), "???");
}

}  // namespace
}  // namespace hv
