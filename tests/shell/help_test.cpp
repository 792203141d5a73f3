/*
 * Checks the help texts and the help window. The first test follows the links of the built help
 * file from its contents page and compares what it reached with the topics the file holds. The
 * second starts the program on a small help file of its own and goes through context help, Back
 * and the search.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/kit/help_file.h"
#include "tests/shell/probe_window.h"

namespace hv::test {
namespace {

TEST(Help, EveryTopicCanBeReachedAndEveryLinkLeadsSomewhere) {
    const kit::HelpFile file(BuiltProgramDirectory() / "WHV.HLP");
    std::vector<std::string> toVisit{std::string(kit::HelpFile::kContents)};
    std::set<std::string> reached;
    while (!toVisit.empty()) {
        const std::string name = toVisit.back();
        toVisit.pop_back();
        // A name already seen is skipped, so topics that link to each other do not keep the loop
        // going.
        if (!reached.insert(name).second) continue;
        ASSERT_NE(file.Find(name), nullptr) << name;
        const std::string& text = file.Find(name)->markdown;
        // Takes what stands between "](" and the next ")". In "[Bars](bars)" the mark is at 5 and
        // the bracket at 11, so 11 - 5 - 2 = 4 characters from 7 on give "bars".
        for (std::size_t at = 0; (at = text.find("](", at)) != std::string::npos; at += 2)
            toVisit.push_back(text.substr(at + 2, text.find(')', at) - at - 2));
    }
    for (const kit::HelpTopic& topic : file.Topics()) {
        EXPECT_TRUE(reached.contains(topic.name)) << topic.name;
        EXPECT_FALSE(topic.title.empty()) << topic.name;
        // Compares addresses, so a context number claimed by two topics fails for one of them.
        for (const int context : topic.contexts) EXPECT_EQ(file.FindContext(context), &topic) << context;
    }
}

TEST(Help, ShowsTheWindowsTopicTheContentsAndASearch) {
    ProbeDriver app(Driver::kNotStarted);
    std::filesystem::remove(app.temp / "program/WHV.HLP");
    // Written before Start so that the program finds this file. Context 801 or 7 is what leads F1
    // in the scheduler to "Bars".
    WriteFile(app.temp / "program/WHV.HLP",
              "@topic contents\n# Contents\nStart here.\n"
              "@topic bars\n# Bars\ncontexts: 7, 801\nDrag a bar to move a rota.\n"
              "@topic weeks\n# Weeks\nkeywords: days, Rota\nSeven days.\n");
    app.Start();
    app.Press("SCHEDULER");
    app.Keys("F1");
    EXPECT_EQ(app.Title(), "Halvora Deluxe Help");
    EXPECT_TRUE(app.Shows("Drag a bar"));
    app.Press("Contents");
    EXPECT_TRUE(app.Shows("Start here"));
    app.Press("Back");
    EXPECT_TRUE(app.Shows("Drag a bar"));
    app.Keys("Esc");

    app.Menu("Help>Search");
    // The case does not matter. "Weeks" matches by its keyword and is shown at once, while "Bars",
    // which has the word in its text, is offered as a further hit.
    app.Type("ROTA\n");
    EXPECT_TRUE(app.Shows("Seven days"));
    app.Click("Bars");
    EXPECT_TRUE(app.Shows("Drag a bar"));
    app.Press("Search");
    // The words may match in different places: "seven" is in the text of the topic and "weeks" in
    // its title.
    app.Type("seven weeks\n");
    EXPECT_TRUE(app.Shows("Seven days"));
    app.Keys("Esc");

    app.Press("SETTINGS");
    app.Menu("Help>Current Topic");
    // No topic in this file belongs to the Settings window, so its help falls back to the
    // contents.
    EXPECT_TRUE(app.Shows("Start here"));
}

}  // namespace
}  // namespace hv::test
