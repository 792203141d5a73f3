#include "core/services/messages.h"
#include "core/services/text_utils.h"
#include "platform/os/encoding.h"
#include "tests/support/core_fixture.h"

namespace hv {
namespace {

using TextTest = test::CoreFixture;

/// A text file of `count` entries that begins with `first`.
std::string TextFile(const std::string& first, int count) {
    std::string file = "#\n# comment\n" + first + "\n#\n#\n";
    while (--count > 0) file += "-\n#\n";
    return file + "not an entry";
}

TEST_F(TextTest, LoadsEntriesAndInsertsArgumentsLiterally) {
    test::WriteFile(temp / "texts", TextFile("^b%s\r\n%02d%% %c", kMessageCount));
    LoadMessageTexts(temp / "texts");
    constexpr MessageFormat<'s', 'd', 'c'> kFirst{1};
    EXPECT_EQ(MessageText(kFirst, "%d\x01x", 7, '!'),
              "\x01"
              "b%d x\n07% !");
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
}

TEST_F(TextTest, MatchesWithoutCaseAndAccents) {
    EXPECT_TRUE(FoldedMatch(os::FromUtf8("Müller-ÉçñøŠžŸ"), "muller-ecnoszy"));
    EXPECT_FALSE(FoldedMatch(os::FromUtf8("×"), "o"));
    EXPECT_FALSE(FoldedMatch("Mu", "Muller"));
    EXPECT_TRUE(FoldedMatch("Mu", "muller", Match::Prefix));
    EXPECT_FALSE(FoldedMatch("Muller", "Mu", Match::Prefix));
    EXPECT_FALSE(FoldedMatch("", "Muller", Match::Prefix));
    EXPECT_LT(CompareIgnoringCase("ann", "ANNA"), 0);
    EXPECT_GT(CompareIgnoringCase("B", "a"), 0);
    EXPECT_TRUE(EqualIgnoringCase(os::FromUtf8("ÖZTÜRK ÀÞŠŒŽŸ"), os::FromUtf8("öztürk àþšœžÿ")));
    EXPECT_FALSE(EqualIgnoringCase(os::FromUtf8("Ö"), "o"));
    EXPECT_FALSE(EqualIgnoringCase(os::FromUtf8("×"), os::FromUtf8("÷")));
}

TEST_F(TextTest, EveryCharacterSurvivesUtf8) {
    std::string all;
    for (int code = 1; code < 256; ++code) all += static_cast<char>(code);
    EXPECT_EQ(os::FromUtf8(os::ToUtf8(all)), all);
    EXPECT_EQ(os::ToUtf8("\x80\xBB"), "€»");
    EXPECT_EQ(os::FromUtf8("Ж\xC0\xAF\xE2\x82"), "???");
}

}  // namespace
}  // namespace hv
