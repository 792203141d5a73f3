#include <gmock/gmock.h>
#include <sys/stat.h>

#include <QImage>
#include <cstdlib>
#include <fstream>

#include "tests/support/process.h"
#include "tests/support/temp_directory.h"

namespace hv::test {
namespace {

namespace fs = std::filesystem;

/// The words of a desktop entry's Exec value, unquoted as the desktop does before it starts them. The value
/// holds no field code but "%%".
std::vector<std::string> ExecWords(std::string value) {
    std::string unescaped;  // The escape of a backslash in every string value comes first.
    for (std::size_t index = 0; index < value.size(); ++index)
        unescaped += value[index] == '\\' && index + 1 < value.size() ? value[++index] : value[index];

    std::vector<std::string> words;
    bool inQuotes = false;
    bool inWord = false;
    for (std::size_t index = 0; index < unescaped.size(); ++index) {
        const char character = unescaped[index];
        const char next = index + 1 < unescaped.size() ? unescaped[index + 1] : '\0';
        if (character == ' ' && !inQuotes) {
            inWord = false;
            continue;
        }
        if (!inWord) words.emplace_back();
        inWord = true;
        if (character == '"')
            inQuotes = !inQuotes;
        else if ((character == '\\' && inQuotes && next) || (character == '%' && next == '%'))
            words.back() += unescaped[++index];
        else
            words.back() += character;
    }
    return words;
}

/// The value of a key of a desktop entry; empty when it is missing.
std::string Value(const std::string& entry, const std::string& key) {
    const std::size_t start = entry.find('\n' + key + '=');
    if (start == std::string::npos) return {};
    const std::size_t from = start + key.size() + 2;
    return entry.substr(from, entry.find('\n', from) - from);
}

class AddToMenu : public testing::Test {
protected:
    /// Installs a program into the user's data folder, whose name has a blank, and runs the menu step of
    /// scripts/run for it. Answers the tool's exit code.
    int Run(const fs::path& installedAs) {
        fs::create_directories(installedAs.parent_path());
        WriteFile(installedAs, "#!/bin/sh\n");
        chmod(installedAs.c_str(), 0755);
        return Process({"XDG_DATA_HOME=" + dataHome.string(), "XDG_CONFIG_HOME=" + (home / "config").string(),
                        HV_ADD_TO_MENU, HV_INSTALLER_DIR "/libgrouplnk.so", HV_ICON_DIR, installedAs})
            .Wait();
    }

    std::vector<fs::path> Entries() const {
        std::vector<fs::path> entries;
        if (fs::exists(dataHome / "applications"))
            for (const auto& file : fs::directory_iterator(dataHome / "applications"))
                if (file.path().extension() == ".desktop") entries.push_back(file.path());
        return entries;
    }

    /// The one entry, which the desktop's own checker must find faultless.
    std::string OnlyEntry() const {
        const std::vector<fs::path> entries = Entries();
        EXPECT_EQ(entries.size(), 1U);
        if (entries.size() != 1) return {};
        EXPECT_EQ(std::system(("desktop-file-validate '" + entries[0].string() + "'").c_str()), 0);
        return ReadFile(entries[0]);
    }

    TempDirectory home;
    const fs::path dataHome = home / "my data";
};

TEST_F(AddToMenu, MakesOneValidEntryThatStartsTheInstalledProgramWithItsIcon) {
    for (const fs::path& program :
         {dataHome / "halvora-deluxe/people", dataHome / "moved $HOME \\ 50%/people"}) {
        ASSERT_EQ(Run(program), 0);
        const std::string entry = OnlyEntry();
        EXPECT_EQ(Value(entry, "Name"), "Halvora Deluxe");
        EXPECT_THAT(ExecWords(Value(entry, "Exec")), testing::ElementsAre(program.string()));
        EXPECT_EQ(access(ExecWords(Value(entry, "Exec")).at(0).c_str(), X_OK), 0);

        const std::string icon = Value(entry, "Icon");
        ASSERT_THAT(icon, testing::Not(testing::HasSubstr("/")));
        const QImage picture = QImage(HV_PICTURE, "XPM").convertToFormat(QImage::Format_ARGB32);
        for (const int size : {32, 64, 128}) {
            const std::string sizeName = std::to_string(size) + 'x' + std::to_string(size);
            const QImage theme(QString::fromStdString(
                (dataHome / "icons/hicolor" / sizeName / "apps" / (icon + ".png")).string()));
            ASSERT_EQ(theme.width(), size) << sizeName;
            EXPECT_EQ(theme.scaled(32, 32).convertToFormat(QImage::Format_ARGB32), picture) << sizeName;
        }
    }
}

TEST_F(AddToMenu, RefusesAPathThatItCannotQuote) {
    EXPECT_EQ(Run(dataHome / "a \"quoted\" folder/people"), 1);
    EXPECT_THAT(Entries(), testing::IsEmpty());
}

}  // namespace
}  // namespace hv::test
