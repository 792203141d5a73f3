/*
 * Keeps submenus and their items as small files: a .menu file that adds the submenu, a .directory
 * file that names it, and a .desktop entry for each item. File names are derived from the group
 * and caption through GroupId and Slug, so things are found again by name alone and no index is
 * kept. The .directory file decides whether a group exists, which sets the order in which
 * CreateGroup writes and DeleteGroup removes. An entry reaches its submenu through the Category
 * text that both carry.
 */
#include "platform/dde/application_menu.h"

#include <cstdio>
#include <vector>

#include "platform/os/encoding.h"
#include "platform/os/files.h"

namespace hv::dde {
namespace {

namespace fs = std::filesystem;

/// A name as a piece of a file name: small letters and digits, every other byte as '-' and its hexadecimal
/// code.
std::string Slug(std::string_view name) {
    // "My_App" becomes "my-5fapp". The result never holds '_', and '-' itself turns into "-2d", so
    // two names share a slug only when they differ just in ASCII case. ItemFile and DeleteGroup
    // rely on '_' being free as a separator.
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string slug;
    for (const unsigned char byte : name) {
        if ((byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9'))
            slug += static_cast<char>(byte);
        else if (byte >= 'A' && byte <= 'Z')
            slug += static_cast<char>(byte - 'A' + 'a');
        else
            slug += {'-', kHex[byte / 16], kHex[byte % 16]};
    }
    return slug;
}

std::string GroupId(std::string_view group) {
    return "halvora-" + Slug(group);
}

std::string Category(std::string_view group) {
    return "X-" + GroupId(group);
}

/// One line of a desktop entry.
std::string Key(std::string_view key, std::string_view value) {
    std::string line = std::string(key) + '=';
    // A backslash starts an escape sequence in a desktop entry, so it is doubled.
    for (const char character : value) line.append(character == '\\' ? 2 : 1, character);
    return line + '\n';
}

// Splits at blanks outside quotes and drops the quotes: `"/opt/my app/run" -x` gives `/opt/my
// app/run` and `-x`. A quote starts a word by itself, so `""` gives an empty word; a quote left
// open runs to the end.
std::vector<std::string> Words(std::string_view commandLine) {
    std::vector<std::string> words;
    bool inQuotes = false;
    bool inWord = false;
    for (const char character : commandLine) {
        const bool separates = character == ' ' && !inQuotes;
        if (!separates && !inWord) words.emplace_back();
        inWord = !separates;
        if (character == '"')
            inQuotes = !inQuotes;
        else if (inWord)
            words.back() += character;
    }
    return words;
}

/// The words as the value of an Exec key, quoted so that the desktop passes each on as it stands.
std::string ExecValue(const std::vector<std::string>& words) {
    std::string value;
    for (const std::string& word : words) {
        value += value.empty() ? "\"" : " \"";
        for (const char character : word) {
            // Words has dropped all double quotes, so these three are left to escape. Key later
            // doubles each backslash again: one in a word becomes four in the file. A single '%'
            // would start a field code, hence the doubling below.
            if (character == '`' || character == '$' || character == '\\') value += '\\';
            value.append(character == '%' ? 2 : 1, character);
        }
        value += '"';
    }
    return value;
}

std::string MenuText(std::string_view group) {
    // The inserted names consist of letters, digits and '-' only, so they need no XML escaping.
    return "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\" \"menu.dtd\">\n"
           "<Menu>\n"
           "  <Name>Applications</Name>\n"
           "  <Menu>\n"
           "    <Name>" +
           GroupId(group) +
           "</Name>\n"
           "    <Directory>" +
           GroupId(group) +
           ".directory</Directory>\n"
           "    <Include><Category>" +
           Category(group) +
           "</Category></Include>\n"
           "  </Menu>\n"
           "</Menu>\n";
}

/// Writes beside the target, under a fresh name that no planted link can stand at, and renames, so that the
/// desktop never reads half a file.
bool Replace(const fs::path& path, const std::string& text) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const os::tNewFile draft =
        os::CreateUniqueFile(path.parent_path(), path.filename().string() + ".", ".new");
    if (!draft.stream) return false;
    bool written =
        std::fwrite(text.data(), 1, text.size(), draft.stream) == text.size() && os::SyncToDisk(draft.stream);
    // The stream is closed even after a failed write, and a failed close counts as a failure too,
    // since buffered data may be refused only then.
    written = std::fclose(draft.stream) == 0 && written;
    if (written) fs::rename(draft.path, path, error);
    if (!written || error) {
        fs::remove(draft.path, error);
        return false;
    }
    return true;
}

}  // namespace

ApplicationMenu::ApplicationMenu(fs::path dataHome, fs::path configHome)
    : dataHome_(std::move(dataHome)), configHome_(std::move(configHome)) {}

fs::path ApplicationMenu::DirectoryFile(std::string_view group) const {
    return dataHome_ / "desktop-directories" / (GroupId(group) + ".directory");
}

fs::path ApplicationMenu::MenuFile(std::string_view group) const {
    return configHome_ / "menus" / "applications-merged" / (GroupId(group) + ".menu");
}

fs::path ApplicationMenu::ItemFile(std::string_view group, std::string_view caption) const {
    return ItemDirectory() / (GroupId(group) + '_' + Slug(caption) + ".desktop");
}

bool ApplicationMenu::HasGroup(std::string_view group) const {
    return fs::exists(DirectoryFile(group));
}

bool ApplicationMenu::CreateGroup(std::string_view group) const {
    // The .directory file comes second because HasGroup looks at it alone: when the .menu file
    // cannot be written, no new group appears to exist.
    return Replace(MenuFile(group), MenuText(group)) &&
           Replace(DirectoryFile(group),
                   "[Desktop Entry]\nType=Directory\n" + Key("Name", os::ToUtf8(group)));
}

bool ApplicationMenu::DeleteGroup(std::string_view group) const {
    if (!HasGroup(group)) return false;
    for (const fs::path& file : fs::directory_iterator(ItemDirectory()))
        if (file.filename().string().starts_with(GroupId(group) + '_')) fs::remove(file);
    // The .directory file goes last, so a removal that throws on the way leaves HasGroup true and
    // the deletion can be repeated. The '_' in the prefix above keeps "Text" from taking the items
    // of "Textile".
    fs::remove(MenuFile(group));
    return fs::remove(DirectoryFile(group));
}

bool ApplicationMenu::AddItem(std::string_view group, const MenuItem& item) const {
    const std::vector<std::string> words = Words(item.commandLine);
    if (!HasGroup(group) || words.empty() || words.front().empty()) return false;

    // The program's path is converted because captions are Windows-1252: `/opt/calc.bin` gives the
    // caption `calc`.
    const std::string caption =
        item.caption.empty() ? os::FromUtf8(fs::path(words.front()).stem().string()) : item.caption;
    std::string entry = "[Desktop Entry]\nType=Application\n" + Key("Name", os::ToUtf8(caption)) +
                        Key("Exec", ExecValue(words)) + Key("Categories", "Office;" + Category(group) + ';');
    if (!item.iconPath.empty()) entry += Key("Icon", item.iconPath);
    return Replace(ItemFile(group, caption), entry);
}

bool ApplicationMenu::DeleteItem(std::string_view group, std::string_view caption) const {
    return fs::remove(ItemFile(group, caption));
}

}  // namespace hv::dde
