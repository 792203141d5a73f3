// Joins the text sources into "strings.dat" and writes, for each source, the header that names its entries.
//
//     pack_texts <strings.dat> <header folder> <source>...
//
// A source is UTF-8. An entry is its lines followed by "# <number> <Name>"; other '#' lines are comments.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/services/message_id.h"
#include "platform/os/encoding.h"

namespace {

namespace fs = std::filesystem;

// `lines` holds the text after its conversion from UTF-8, with a newline behind each line, the
// last one included.
struct Entry {
    int number = 0;
    std::string name;
    std::string lines;
};

std::string Describe(const Entry& entry) {
    return "text " + std::to_string(entry.number) + " " + entry.name;
}

// Gathers lines until one starts with '#'. That line either closes the entry with its number and
// name or is a comment, so a line of text cannot itself start with '#'.
std::vector<Entry> ReadSource(const fs::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path.string());

    std::vector<Entry> entries;
    std::string lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with('#')) {
            lines += line + '\n';
            continue;
        }
        // The text is converted before the closing line is read, so that one Entry serves for the
        // error messages and for the result.
        Entry entry{.lines = hv::os::FromUtf8(lines)};
        // "# 12 Greeting" closes an entry, while "# greetings" fails at the number and is a
        // comment. A comment that starts with a number and a word, such as "# 3 greetings", would
        // count as a closing line.
        const bool closesEntry =
            static_cast<bool>(std::istringstream(line.substr(1)) >> entry.number >> entry.name);
        if (closesEntry && lines.empty()) throw std::runtime_error(Describe(entry) + " has no line");
        // A comment may stand between entries but not inside a text. Blank lines before it do no
        // harm and are dropped with it.
        if (!closesEntry && lines.find_first_not_of('\n') != std::string::npos)
            throw std::runtime_error(path.string() + ": number and name are missing in: " + line);
        // A character that the target encoding lacks does not survive the way there and back, so
        // the comparison finds it.
        if (hv::os::ToUtf8(entry.lines) != lines)
            throw std::runtime_error(Describe(entry) + " has a character outside Windows-1252");
        if (closesEntry) entries.push_back(entry);
        lines.clear();
    }
    if (lines.find_first_not_of('\n') != std::string::npos)
        throw std::runtime_error(path.string() + ": the last text has no closing line");
    return entries;
}

/// The type of an entry's constant, which tells the compiler its placeholders.
std::string TypeOf(const Entry& entry) {
    std::string kinds;
    const std::string& text = entry.lines;
    // Collects the kinds in the order of the text: "%s has %02d" gives MessageFormat<'s', 'd'>.
    for (auto at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        // Skips a width such as the 02 in %02d. There is a character to find, since an entry's
        // text ends with a newline; a '%' at the end of a line meets that newline and is refused.
        at = text.find_first_not_of("0123456789", at + 1);
        const char kind = text[at];
        // `at` is now on the second '%', and the search goes on behind it, so "%%d" holds no
        // placeholder.
        if (kind == '%') continue;
        if (kind != 's' && kind != 'd' && kind != 'c')
            throw std::runtime_error(Describe(entry) +
                                     " has a placeholder other than %s, %d, %02d, %c or %%");
        kinds += std::string(kinds.empty() ? "'" : ", '") + kind + "'";
    }
    return kinds.empty() ? "MessageId" : "MessageFormat<" + kinds + ">";
}

std::string HeaderFor(const std::vector<Entry>& entries) {
    std::string header =
        "// Generated from resources/texts.\n#pragma once\n\n"
        "#include \"core/services/messages.h\"\n\nnamespace hv::Msg {\n";
    for (const Entry& entry : entries)
        header += "inline constexpr " + TypeOf(entry) + " " + entry.name + "{" +
                  std::to_string(entry.number) + "};\n";
    return header + "}  // namespace hv::Msg\n";
}

void Write(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    // The flush brings out a write error while the stream can still be tested.
    if (!(std::ofstream(path) << content << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

/// Leaves an unchanged header alone, so that a new wording compiles nothing again.
void WriteIfChanged(const fs::path& path, const std::string& content) {
    std::ostringstream present;
    // A missing header reads as empty, which differs from any generated content, so it gets
    // written.
    present << std::ifstream(path).rdbuf();
    if (present.str() != content) Write(path, content);
}

// Numbers and names must be unique across all sources, because the texts share one file and the
// constants one namespace. Headers are written source by source, so an error in a later source
// leaves the earlier headers updated and the text file untouched.
void Pack(const fs::path& target, const fs::path& headerFolder, const std::vector<fs::path>& sources) {
    std::map<int, Entry> texts;
    std::set<std::string> names;
    for (const fs::path& source : sources) {
        const std::vector<Entry> entries = ReadSource(source);
        for (const Entry& entry : entries) {
            // The loop that joins the texts visits just this range; an entry outside it would be
            // lost without a word.
            if (entry.number < 1 || entry.number > hv::kMessageCount)
                throw std::runtime_error(Describe(entry) + " has a number out of range");
            if (!texts.emplace(entry.number, entry).second || !names.insert(entry.name).second)
                throw std::runtime_error(Describe(entry) + " is defined twice");
        }
        WriteIfChanged(headerFolder / source.filename().replace_extension(".h"), HeaderFor(entries));
    }

    std::string joined;
    for (int number = 1; number <= hv::kMessageCount; ++number) {
        // A gap is filled, so the file holds each number from 1 up in order. If 7 is not defined,
        // "-" and "# 7 Unused" take its place.
        const Entry& entry = texts.try_emplace(number, Entry{number, "Unused", "-\n"}).first->second;
        joined += entry.lines + "# " + std::to_string(number) + " " + entry.name + "\n";
    }
    Write(target, joined);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // A call without sources is accepted and gives a file of unused entries.
        if (argc < 3) throw std::runtime_error("usage: pack_texts <strings.dat> <header folder> <source>...");
        Pack(argv[1], argv[2], {argv + 3, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
