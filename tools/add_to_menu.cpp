// Puts the installed program into the user's application menu, as an installation program does: copies the
// icons into the user's icon theme, then has the application-menu library make the group and its one item.
// A second run replaces the item.
//
//     add_to_menu <libgrouplnk.so> <icon folder> <program>
//
// The icon folder is what make_icons wrote; the item's icon is named after its pictures.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "installer/grouplnk/grouplnk.h"
#include "platform/os/shared_library.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kGroup = "Halvora Deluxe";
constexpr const char* kCaption = "Halvora Deluxe";

/// Where the desktop looks for the user's own icons.
fs::path UserIconFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "icons";
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute())
        return fs::path(home) / ".local/share/icons";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME names a folder");
}

/// Copies the icons and answers their name.
std::string InstallIcons(const fs::path& from) {
    std::string name;
    const fs::path to = UserIconFolder();
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        name = entry.path().stem().string();
        const fs::path target = to / fs::relative(entry.path(), from);
        fs::create_directories(target.parent_path());
        fs::remove(target);  // Not through a link that stands there.
        fs::copy_file(entry.path(), target);
    }
    if (name.empty()) throw std::runtime_error("no icons in " + from.string());
    return name;
}

class GroupLibrary {
public:
    explicit GroupLibrary(const fs::path& file) : library_(file) {
        if (!library_.IsLoaded()) throw std::runtime_error("cannot load " + file.string());
    }

    template <typename Function>
    Function* Find(const char* name) const {
        void* address = library_.Find(name);
        if (!address) throw std::runtime_error(std::string("the library lacks ") + name);
        return reinterpret_cast<Function*>(address);
    }

private:
    hv::os::SharedLibrary library_;
};

#define EXPORT(name) library.Find<decltype(::name)>(#name)

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 4)
            throw std::runtime_error("usage: add_to_menu <libgrouplnk.so> <icon folder> <program>");
        const std::string program = fs::absolute(argv[3]).lexically_normal().string();
        // The command line quotes the program's path, which leaves no way to write a quote inside it.
        if (program.find('"') != std::string::npos)
            throw std::runtime_error("the program's path holds a quote: " + program);

        const GroupLibrary library(argv[1]);
        const std::string icon = InstallIcons(argv[2]);
        if (!EXPORT(PMCREATEGROUP)(kGroup, nullptr))
            throw std::runtime_error("the application menu refused the group");
        EXPORT(PMREPLACEITEM)(kCaption);  // Refused on the first run, when there is no item yet.
        if (!EXPORT(PMADDITEM)(('"' + program + '"').c_str(), kCaption, icon.c_str(), 0))
            throw std::runtime_error("the application menu refused the item for " + program);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
