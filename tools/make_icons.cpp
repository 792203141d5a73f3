// Makes the program's icon for the desktop's icon theme from its own picture: a PNG for each size, enlarged
// pixel by pixel so that the pixel art stays sharp.
//
//     make_icons <picture.xpm> <icon folder> <name>
//
// writes <icon folder>/hicolor/<size>x<size>/apps/<name>.png.

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kSizes[] = {32, 64, 128};

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 4) throw std::runtime_error("usage: make_icons <picture.xpm> <icon folder> <name>");
        const QImage picture =
            QImage(QString::fromLocal8Bit(argv[1]), "XPM").convertToFormat(QImage::Format_ARGB32);
        if (picture.isNull()) throw std::runtime_error(std::string("cannot read the picture ") + argv[1]);

        for (const int size : kSizes) {
            const std::string sizeName = std::to_string(size) + 'x' + std::to_string(size);
            const fs::path target =
                fs::path(argv[2]) / "hicolor" / sizeName / "apps" / (std::string(argv[3]) + ".png");
            fs::create_directories(target.parent_path());
            const QImage icon = picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            if (!icon.save(QString::fromStdString(target.string()), "PNG"))
                throw std::runtime_error("cannot write " + target.string());
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
