/*
 * Reads an XPM picture from its quoted strings alone and ignores the C code around them. ParseXpm
 * takes the first string as the sizes, the next ones as colour definitions and the rest as rows,
 * and turns each pixel character into a palette number found by ColourNumber. The counts in the
 * first string decide which string is which, so they are checked before anything else is read.
 */
#include "tools/pack_bitmaps/xpm.h"

#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace hv::tools {
namespace {

/// The texts between quotes, outside comments.
std::vector<std::string> QuotedLines(std::string_view source) {
    std::vector<std::string> lines;
    while (!source.empty()) {
        const bool quoted = source.starts_with('"');
        if (!quoted && !source.starts_with("/*")) {
            source.remove_prefix(1);
            continue;
        }
        const std::size_t end = source.find(quoted ? "\"" : "*/", 1);
        if (end == std::string_view::npos) throw std::runtime_error("a quote or comment is not closed");
        if (quoted) lines.emplace_back(source.substr(1, end - 1));
        source.remove_prefix(end + 1);
    }
    return lines;
}

/// The colour number of a definition such as "c #000080".
std::uint8_t ColourNumber(const std::string& definition) {
    std::string kind, name;
    std::istringstream(definition) >> kind >> name;
    if (kind == "c" && name == "None") return kit::Bitmap::kTransparent;
    if (kind == "c" && name.starts_with('#') && name.size() == std::string_view("#RRGGBB").size()) {
        char* end = nullptr;
        // strtoul stops at the first character that is no hex digit. For "#00008G" `end` points at
        // the G, the loop does not run, and the definition is refused.
        const unsigned long value = std::strtoul(name.c_str() + 1, &end, 16);
        for (std::uint8_t number = 0; number < kit::kColourCount && *end == '\0'; ++number) {
            // The match must be exact; a near colour is not rounded to the palette.
            if (kit::Rgb(kit::Colour{number}).value == value) return number;
        }
    }
    throw std::runtime_error("not one of the 16 colours:" + definition);
}

}  // namespace

kit::Bitmap ParseXpm(std::string_view source) {
    const std::vector<std::string> lines = QuotedLines(source);
    kit::Bitmap bitmap;
    int colourCount = 0;
    int pixelLength = 0;
    // With no string at all, `colourCount` stays 0 and the next check refuses the source.
    if (!lines.empty())
        std::istringstream(lines[0]) >> bitmap.width >> bitmap.height >> colourCount >> pixelLength;
    if (bitmap.width < 1 || bitmap.height < 1 || colourCount < 1 || pixelLength != 1)
        throw std::runtime_error("the first line must be: width, height, number of colours, 1");
    // This also keeps `firstRow` within the list. "16 16 3 1" needs 1 + 3 + 16 = 20 strings.
    if (std::ssize(lines) - 1 - colourCount != bitmap.height)
        throw std::runtime_error("the number of lines does not match the first line");

    const auto firstRow = lines.begin() + 1 + colourCount;
    std::map<char, std::uint8_t> colours;
    for (auto line = lines.begin() + 1; line != firstRow; ++line)
        colours[line->at(0)] = ColourNumber(line->substr(1));

    for (auto row = firstRow; row != lines.end(); ++row) {
        if (std::ssize(*row) != bitmap.width) throw std::runtime_error("a row of another width: " + *row);
        for (const char pixel : *row) {
            // Without this check, operator[] would quietly add an unknown character as colour 0.
            if (!colours.contains(pixel)) throw std::runtime_error("a pixel without a colour in: " + *row);
            bitmap.pixels.push_back(colours[pixel]);
        }
    }
    return bitmap;
}

}  // namespace hv::tools
