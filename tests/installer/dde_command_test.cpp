/*
 * Checks that DDE commands survive the way to text and back, that malformed text gives no command,
 * and that a conversation needs the right service and topic.
 */
#include <gtest/gtest.h>

#include "platform/dde/command.h"
#include "platform/dde/conversation.h"

namespace hv::dde {
namespace {

TEST(DdeCommand, QuotesOnlyTheArgumentsThatNeedIt) {
    EXPECT_EQ((Command{"AddItem", {"/opt/people sample", "Rota", "", "3"}}.Text()),
              "[AddItem(/opt/people sample,Rota,,3)]");
    // These arguments hold the separators and quotes of the command text itself, so each must come
    // back as one argument, with "next" still the second.
    for (const char* argument : {"a,b", "x)][DeleteGroup(Games", "\"", "\"a\",\"b\"", "\"\"", ""}) {
        const Command command{"AddItem", {argument, "next"}};
        EXPECT_EQ(Command::Parse(command.Text()), command) << command.Text();
    }
}

TEST(DdeCommand, RefusesAnythingButOneWellFormedCommand) {
    for (const char* text :
         {"", "A(b)", "[A]", "[A(b)", "[A(\"b)]", "[A(\"b\"c)]", "[A(b)][C(d)]", "[A(b\nc)]"})
        EXPECT_EQ(Command::Parse(text), std::nullopt) << text;
}

TEST(DdeConversation, OnlyTheProgramManagerAnswers) {
    EXPECT_FALSE(Conversation::Connect("OTHER", "PROGMAN"));
    EXPECT_FALSE(Conversation::Connect("PROGMAN", "OTHER"));
}

}  // namespace
}  // namespace hv::dde
