// Packs pictures into the storage file of the button bitmaps, each under its upper-cased file name.
//
//     pack_bitmaps <DAYBTMP.DAT> <picture.xpm>...

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/pack_bitmaps/storage_writer.h"
#include "tools/pack_bitmaps/xpm.h"

namespace {

namespace fs = std::filesystem;

// The folder and the last extension are dropped: "art/save.xpm" gives "SAVE". The cast is needed
// because toupper is not defined for a negative char.
std::string PictureName(const fs::path& path) {
    std::string name = path.stem();
    for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return name;
}

hv::kit::Bitmap ReadPicture(const fs::path& path) {
    std::ostringstream source;
    source << std::ifstream(path).rdbuf();
    try {
        return hv::tools::ParseXpm(source.str());
    } catch (const std::exception& error) {
        // The parser sees only the text, so the path is added here.
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 2) throw std::runtime_error("usage: pack_bitmaps <DAYBTMP.DAT> <picture.xpm>...");
        std::map<std::string, hv::kit::Bitmap> bitmaps;
        for (int index = 2; index < argc; ++index) {
            const std::string name = PictureName(argv[index]);
            // Names are compared after upper-casing, so "a/ok.xpm" and "b/OK.xpm" clash.
            if (!bitmaps.emplace(name, ReadPicture(argv[index])).second)
                throw std::runtime_error("two pictures are named " + name);
        }
        // Everything is read and packed before the target is opened, so a bad picture leaves an
        // existing file as it was.
        const std::string packed = hv::tools::PackBitmaps(bitmaps);
        // A bare file name has no parent path until it is made absolute.
        const fs::path target = fs::absolute(argv[1]);
        fs::create_directories(target.parent_path());
        // The flush brings out write errors before the stream is tested.
        if (!(std::ofstream(target, std::ios::binary) << packed << std::flush))
            throw std::runtime_error("cannot write " + target.string());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
