/*
 * Calls the exports of the loaded grouplnk library and checks the desktop entries and menu files
 * that they write below a temporary home. The exports share a current group: creating or showing a
 * group selects it, and items are then added to it and deleted from it. The tests therefore depend
 * on the order of their calls, and read the files back after a change to see what it did.
 */
#include "installer/grouplnk/grouplnk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/installer/loaded_library.h"
#include "tests/support/temp_directory.h"

#define CALL(name) EXPORT_OF(library, name)

namespace hv::test {
namespace {

namespace fs = std::filesystem;

class Grouplnk : public testing::Test {
protected:
    // The members are built before this body, so the library is already loaded here. The variables
    // need only be set before the first export is called.
    Grouplnk() {
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    }

    // The folder must exist, or the iterator throws. Links are tested for separately because
    // is_regular_file follows them to their targets.
    std::vector<fs::path> Files(const fs::path& folder = {}) const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(home / folder))
            if (entry.is_regular_file() && !entry.is_symlink()) files.push_back(entry.path());
        return files;
    }

    /// The text of the one file in the folder, which the desktop's own checker must find faultless.
    std::string OnlyEntry(const fs::path& folder = "data/applications") const {
        const std::vector<fs::path> files = Files(folder);
        EXPECT_EQ(files.size(), 1U);
        EXPECT_EQ(std::system(("desktop-file-validate '" + files.at(0).string() + "'").c_str()), 0);
        return ReadFile(files.at(0));
    }

    // The line breaks on both sides make this match whole lines only: "Name=Rota" is not found in
    // "Name=Rota 2".
    static bool HasLine(const std::string& entry, const std::string& line) {
        return entry.find('\n' + line + '\n') != std::string::npos;
    }

    TempDirectory home;
    LoadedLibrary library{"grouplnk"};
};

TEST_F(Grouplnk, CreatesReplacesAndDeletesAnItemAndItsGroup) {
    ASSERT_EQ(CALL(PMCREATEGROUP)("Caf\xE9", nullptr), 1);
    EXPECT_TRUE(HasLine(OnlyEntry("data/desktop-directories"), "Name=Caf\xC3\xA9"));

    ASSERT_EQ(CALL(PMADDITEM)("\"/opt/my rota/people\" sample", "Rota", "/opt/rota.png", 0), 1);
    EXPECT_TRUE(HasLine(OnlyEntry(), "Exec=\"/opt/my rota/people\" \"sample\""));
    EXPECT_TRUE(HasLine(OnlyEntry(), "Icon=/opt/rota.png"));
    // The group's name gives the category, in lower case and with the byte E9 spelled as "-e9".
    // The menu file must name the same category, or the item would not appear in its group.
    EXPECT_TRUE(HasLine(OnlyEntry(), "Categories=Office;X-halvora-caf-e9;"));
    EXPECT_NE(ReadFile(Files("config").at(0)).find("<Category>X-halvora-caf-e9<"), std::string::npos);

    // The name is matched without regard to case, and the item added next takes the old one's
    // place, so there is still one entry. With no name given, the last part of the command's path
    // serves.
    ASSERT_EQ(CALL(PMREPLACEITEM)("ROTA"), 1);
    ASSERT_EQ(CALL(PMADDITEM)("/opt/people", nullptr, "", 7), 1);
    EXPECT_TRUE(HasLine(OnlyEntry(), "Name=people"));
    EXPECT_EQ(OnlyEntry().find("Icon="), std::string::npos);

    EXPECT_EQ(CALL(PMDELETEITEM)("people"), 1);
    EXPECT_EQ(CALL(PMDELETEITEM)("people"), 0);
    ASSERT_EQ(CALL(PMADDITEM)("/opt/people", "Rota", nullptr, 0), 1);
    EXPECT_EQ(CALL(PMDELETEGROUP)("Caf\xE9"), 1);
    EXPECT_TRUE(Files().empty());
}

TEST_F(Grouplnk, WritesThroughNoLinkPlantedBesideAnEntry) {
    ASSERT_EQ(CALL(PMCREATEGROUP)("Rota", nullptr), 1);
    ASSERT_EQ(CALL(PMADDITEM)("/opt/people", "Rota", nullptr, 0), 1);
    // The names are collected before the victim is written, so it is not among them. The loop
    // below appends to each path in place, which leaves the vector holding the links.
    std::vector<fs::path> planted = Files();
    const fs::path victim = home / "victim";
    WriteFile(victim, "V");
    for (fs::path& file : planted) fs::create_symlink(victim, file += ".new");

    ASSERT_EQ(CALL(PMCREATEGROUP)("Rota", nullptr), 1);
    ASSERT_EQ(CALL(PMREPLACEITEM)("Rota"), 1);
    ASSERT_EQ(CALL(PMADDITEM)("/opt/new/people", "Rota", nullptr, 0), 1);
    EXPECT_EQ(ReadFile(victim), "V");
    EXPECT_TRUE(HasLine(OnlyEntry(), "Exec=\"/opt/new/people\""));
    for (const fs::path& link : planted) EXPECT_TRUE(fs::is_symlink(link)) << link;
}

TEST_F(Grouplnk, ItemsBelongToTheGroupShownLast) {
    CALL(PMCREATEGROUP)("Rota", "rota.grp");
    CALL(PMCREATEGROUP)("Rota 2", "");
    CALL(PMADDITEM)("people", "Kept", nullptr, 0);
    EXPECT_EQ(CALL(PMSHOWGROUP)("Rota", 1), 1);
    // "Kept" was added while "Rota 2" was current, so it is not found once "Rota" is shown.
    EXPECT_EQ(CALL(PMDELETEITEM)("Kept"), 0);
    CALL(PMADDITEM)("people", "Gone", nullptr, 0);
    EXPECT_EQ(CALL(PMDELETEGROUP)("Rota"), 1);
    EXPECT_TRUE(HasLine(OnlyEntry(), "Name=Kept"));
    EXPECT_EQ(CALL(PMADDITEM)("people", "Homeless", nullptr, 0), 0);
}

TEST_F(Grouplnk, ArgumentsChangeNeitherTheCommandNorThePlace) {
    ASSERT_EQ(CALL(PMCREATEGROUP)("../../x)][DeleteGroup(</Name>", (home / "elsewhere").c_str()), 1);
    ASSERT_EQ(CALL(PMADDITEM)("people $HOME %f `id` a\\b", "../\"One\", [two]", nullptr, 0), 1);
    EXPECT_TRUE(HasLine(OnlyEntry(), "Name=../\"One\", [two]"));
    // Escaping happens twice, once for the quoted argument and once for the entry's string value:
    // a\b becomes a\\b and then a\\\\b. A percent sign is doubled so that it is not read as a
    // field code.
    EXPECT_TRUE(HasLine(OnlyEntry(), R"(Exec="people" "\\$HOME" "%%f" "\\`id\\`" "a\\\\b")"));
    EXPECT_EQ(Files("config/menus/applications-merged").size(), 1U);
    EXPECT_EQ(CALL(PMADDITEM)("people", "Rota\nExec=other", nullptr, 0), 0);
    EXPECT_EQ(Files().size(), 3U);
}

TEST_F(Grouplnk, AnswersZeroWhenNothingWasDone) {
    EXPECT_EQ(CALL(PMDELETEGROUP)(nullptr), 0);
    EXPECT_EQ(CALL(PMRELOAD)(""), 0);
    EXPECT_EQ(CALL(PMSHOWGROUP)("Missing", 1), 0);
    // The whole command may have 255 characters. The frame takes 15, so a name of 240 fits and one
    // of 241 is refused.
    const std::size_t room = 255 - std::string_view("[ReloadGroup()]").size();
    EXPECT_EQ(CALL(PMRELOAD)(std::string(room, 'x').c_str()), 1);
    EXPECT_EQ(CALL(PMRELOAD)(std::string(room + 1, 'x').c_str()), 0);

    // A flock lock belongs to the open file description, so this one holds up the library even
    // though both are in the same process.
    const int otherInstaller = open((home / "data/applications").c_str(), O_RDONLY);
    ASSERT_EQ(flock(otherInstaller, LOCK_EX), 0);
    EXPECT_EQ(CALL(PMCREATEGROUP)("Rota", nullptr), 0) << "timed out";
    close(otherInstaller);

    WriteFile(home / "config", "not a directory");
    EXPECT_EQ(CALL(PMCREATEGROUP)("Rota", nullptr), 0);
    EXPECT_TRUE(Files("data").empty());
}

TEST_F(Grouplnk, ExportsWithoutACounterpartDoNothing) {
    EXPECT_EQ(CALL(PMEXIT)(5), 1);
    EXPECT_EQ(CALL(DDECALLBACK)(0, 0, nullptr, nullptr, nullptr, nullptr, 0, 0), nullptr);
    CALL(WEP)(0);
    EXPECT_TRUE(Files().empty());
}

}  // namespace
}  // namespace hv::test
