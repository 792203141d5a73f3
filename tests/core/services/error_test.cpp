/*
 * Follows errors and questions to where they end up: a message box, a system message, the log, or
 * nowhere if the user was already told. The fixture's prompter stands in for the screen, recording
 * what is shown and giving the scripted answers. Log tests work on a file in the temporary folder
 * and compare its bytes, including the size in its first line.
 */
#include "core/services/error_log.h"
#include "core/services/memory_guard.h"
#include "core/services/progress.h"
#include "tests/support/core_fixture.h"
#include "texts/services.h"

namespace hv {
namespace {

using test::RaisedBy;
using test::ReadFile;
using ErrorTest = test::CoreFixture;

const std::string kBegin = "***** Begin Session : *****\r\n";
const std::string kEnd = "***** End Session *****\r\n";

TEST_F(ErrorTest, EachErrorIsReportedOnce) {
    // An error with a title shows that title, even with ERR_NONE. Without one the title follows
    // from the kind of code, and a code wrapped in AlreadyShown brings up no box at all.
    const std::pair<THVError, std::vector<MessageId>> cases[] = {
        {THVError(ERR_NONE, Msg::ErrorTestTitle, "pending"), {Msg::ErrorTestTitle}},
        {THVError(FILE_ERR_READ, Msg::ErrorTestTitle, "pending"), {Msg::ErrorTestTitle}},
        {THVError(ERR_INTERNAL), {Msg::ProgramErrorTitle}},
        {THVError(FILE_ERR_READ), {Msg::FileErrorTitle}},
        {THVError(ISAM_ERR_CLOSE), {Msg::TableErrorTitle}},
        {THVError(AlreadyShown(ISAM_ERR_CLOSE)), {}},
    };
    for (const auto& [error, titles] : cases) {
        ReportError(error);
        EXPECT_EQ(prompter.TakeTitles(), titles) << error.Code();
    }
}

TEST_F(ErrorTest, AnInternalErrorIsLoggedAndEndsTheProgressBox) {
    OpenErrorLog(temp / "log");
    // The object is still in scope when the error is raised, so it is the error, not the
    // destructor, that closes the box.
    TProgressDialog progress(kNoTitle, "", Cancellable::No);
    EXPECT_EQ(RaisedBy([] { InternalError(); }), ERR_INTERNAL);
    EXPECT_FALSE(IsProgressDialogOpen());
    EXPECT_NE(ReadFile(temp / "log").find("error_test.cpp, line"), std::string::npos);
}

TEST_F(ErrorTest, TheLogBreaksLinesAndKeepsOneEndLinePerRun) {
    const std::string longWord(101, 'x');
    OpenErrorLog(temp / "log");
    // The first line gives the log's size in hexadecimal, itself included: 10 + 29 + 25 bytes are
    // 64, or 40.
    EXPECT_EQ(ReadFile(temp / "log"), "      40\r\n" + kBegin + kEnd);
    // The empty line is dropped and the word of 101 letters stays in one piece, with the break
    // before the next blank. The text goes in ahead of the end line, which stays the last line of
    // its run.
    AppendErrorLog("a\r\n\r\n" + longWord + " b");
    OpenErrorLog(temp / "log");
    EXPECT_EQ(ReadFile(temp / "log"),
              "      e4\r\n" + kBegin + "a\r\n" + longWord + "\r\n b\r\n" + kEnd + kBegin + kEnd);
}

// Whether the link leads to a file or to nothing, the log is not written.
TEST_F(ErrorTest, ALinkAtTheLogIsNeverWrittenThrough) {
    const std::filesystem::path log = temp / "log";
    const std::filesystem::path victim = temp / "letter.txt";
    std::filesystem::create_symlink(victim, log);
    // In the second round the link leads to nothing, where opening it for writing could create the
    // missing file.
    for (const bool victimThere : {true, false}) {
        if (victimThere) test::WriteFile(victim, "Dear Sir");
        EXPECT_FALSE(OpenErrorLog(log));
        EXPECT_FALSE(AppendErrorLog("text"));
        EXPECT_TRUE(std::filesystem::is_symlink(log));
        EXPECT_EQ(std::filesystem::exists(victim), victimThere);
        EXPECT_EQ(victimThere ? ReadFile(victim) : "none", victimThere ? "Dear Sir" : "none");
        std::filesystem::remove(victim);
    }
}

TEST_F(ErrorTest, TheLogStartsOverPastItsLimitOrWithABadHeader) {
    // The size is believed from the header, not measured, as these files hold no more than that
    // line. 4e20 is 20000, the most that is still added to: the 54 bytes of a new session make it
    // 4e56. Past that, or with an unreadable or negative number, the log restarts at 40.
    const std::pair<std::string, std::string> cases[] = {{"    4e20", "    4e56"},
                                                         {"    4e21", "      40"},
                                                         {"nonsense", "      40"},
                                                         {"      -5", "      40"}};
    for (const auto& [before, after] : cases) {
        test::WriteFile(temp / "log", before + "\r\n");
        OpenErrorLog(temp / "log");
        EXPECT_EQ(ReadFile(temp / "log").substr(0, 8), after) << before;
    }
}

TEST_F(ErrorTest, TheMemoryGuardGoesByTheMemoryThatThereIs) {
    EXPECT_TRUE(CheckFreeMemory(20'000));
    EXPECT_FALSE(CheckFreeMemory(std::int64_t{1} << 40, Report::Silent));
    EXPECT_TRUE(prompter.systemMessages.empty());

    // With memory this short a question is not put at all: it counts as cancelled, and one system
    // message takes its place.
    LimitFreeMemory(5 * 1024);
    EXPECT_EQ(AskProceedCancel(kNoTitle, "Go on?"), MBR_CANCEL);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(prompter.systemMessages.size(), 1U);
}

TEST_F(ErrorTest, QuestionsOfferStopAllOnlyWhileACommandAsksForIt) {
    // Returns the results of the buttons in their order, followed by what the question itself
    // returned. The script answers with the default button, so that last entry shows which one it
    // was.
    const auto answers = [&](auto ask) {
        std::vector<int> results;
        prompter.AnswerWith([&](const MessageBox& box) {
            for (const MessageButton& button : box.buttons) results.push_back(button.result);
            return results[box.defaultButton];
        });
        results.push_back(ask());
        return results;
    };
    const auto proceedOrCancel = [] { return AskProceedCancelStop(kNoTitle, ""); };
    using Answers = std::vector<int>;  // Those of the buttons, then the default.
    {
        const auto stopAll = OfferStopAll();
        EXPECT_EQ(answers(proceedOrCancel), (Answers{MBR_PROCEED, MBR_CANCEL, MBR_STOP_ALL, MBR_PROCEED}));
        EXPECT_EQ(answers([] { return AskCancelStopAlt(kNoTitle, "", Alternative::Offered); }),
                  (Answers{MBR_CANCEL, MBR_STOP_ALL, MBR_ALTERNATE, MBR_ALTERNATE}));
        // Stop All now stands in Cancel's place instead of beside it. Both offers end with the
        // block, after which the plain pair is back.
        const auto forCancel = OfferStopAllForCancel();
        EXPECT_EQ(answers(proceedOrCancel), (Answers{MBR_PROCEED, MBR_STOP_ALL, MBR_PROCEED}));
    }
    EXPECT_EQ(answers(proceedOrCancel), (Answers{MBR_PROCEED, MBR_CANCEL, MBR_PROCEED}));
}

TEST_F(ErrorTest, CancelOutlivesTheProgressBox) {
    prompter.cancelProgress = true;
    TProgressDialog progress(kNoTitle, "", Cancellable::Yes);
    progress.Start(10);
    // A message box closes the progress box, but the cancel must still reach the working loop
    // through the next Step.
    ShowMessageText(kNoTitle, "A notice");
    EXPECT_FALSE(IsProgressDialogOpen());
    EXPECT_EQ(progress.Step(1), MBR_CANCEL);
}

}  // namespace
}  // namespace hv
