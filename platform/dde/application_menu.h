#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace hv::dde {

struct MenuItem {
    std::string
        commandLine;  ///< Words separated by blanks; a word with blanks stands in quotes. No shell runs it.
    std::string caption;   ///< When empty, the program's file name.
    std::string iconPath;  ///< May be empty.
};

/// Groups and their items in the user's freedesktop application menu. Names are Windows-1252 and compared
/// without regard to ASCII case; command lines and paths are taken as the file system spells them. An
/// operation answers false when it is refused and throws `filesystem_error` when the disk fails it.
class ApplicationMenu {
public:
    ApplicationMenu(std::filesystem::path dataHome, std::filesystem::path configHome);

    /// Where the items' desktop entries lie.
    std::filesystem::path ItemDirectory() const { return dataHome_ / "applications"; }

    bool HasGroup(std::string_view group) const;
    /// Makes the submenu. A group that exists keeps its items.
    bool CreateGroup(std::string_view group) const;
    /// Removes the submenu with its items.
    bool DeleteGroup(std::string_view group) const;
    /// Adds an item to an existing group, in place of one with the same caption.
    bool AddItem(std::string_view group, const MenuItem& item) const;
    bool DeleteItem(std::string_view group, std::string_view caption) const;

private:
    std::filesystem::path DirectoryFile(std::string_view group) const;
    std::filesystem::path MenuFile(std::string_view group) const;
    std::filesystem::path ItemFile(std::string_view group, std::string_view caption) const;

    std::filesystem::path dataHome_;
    std::filesystem::path configHome_;
};

}  // namespace hv::dde
