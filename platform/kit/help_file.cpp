/*
 * Parses a help file into topics and looks them up by name, context number or words. A line that
 * begins with "@topic " opens a topic, and the lines after it belong to that topic; lines before
 * the first one are dropped. The list is sorted once, in the constructor, and the lookups return
 * pointers into it, so these are good only as long as the HelpFile.
 */
#include "platform/kit/help_file.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/os/files.h"

namespace hv::kit {
namespace {

bool TakePrefix(std::string& line, std::string_view prefix) {
    if (!line.starts_with(prefix)) return false;
    line.erase(0, prefix.size());
    return true;
}

std::vector<std::string> SplitAtCommas(const std::string& line) {
    std::vector<std::string> items;
    std::istringstream stream(line);
    // Blanks before an item are skipped, but those before a comma stay: " shifts, time bars" gives
    // "shifts" and "time bars".
    for (std::string item; std::getline(stream >> std::ws, item, ',');) items.push_back(item);
    return items;
}

void AddLine(HelpTopic& topic, std::string line) {
    if (TakePrefix(line, "contexts:")) {
        for (const std::string& number : SplitAtCommas(line))
            topic.contexts.push_back(std::atoi(number.c_str()));
    } else if (TakePrefix(line, "keywords:")) {
        topic.keywords = SplitAtCommas(line);
    } else {
        // The line goes into the page before TakePrefix cuts the "# " off it for the title.
        topic.markdown += line + '\n';
        if (topic.title.empty() && TakePrefix(line, "# ")) topic.title = line;
    }
}

/// Whether each of the words is somewhere in the text.
bool Holds(std::string_view text, std::string_view words) {
    // std::tolower is undefined for most negative values, so characters are taken as unsigned.
    const auto lower = [](unsigned char character) { return std::tolower(character); };
    std::istringstream stream{std::string(words)};
    // Without any words nothing can be missing, so an empty search finds every topic.
    for (std::string word; stream >> word;)
        if (std::ranges::search(text, word, {}, lower, lower).empty()) return false;
    return true;
}

}  // namespace

HelpFile::HelpFile(const std::filesystem::path& path) {
    std::istringstream file(os::ReadOwnFile(path).value_or(""));
    for (std::string line; std::getline(file, line);) {
        if (TakePrefix(line, "@topic ")) {
            topics_.push_back({.name = line});
        } else if (!topics_.empty()) {
            AddLine(topics_.back(), line);
        }
    }
    std::ranges::sort(topics_, {}, &HelpTopic::title);
}

const HelpTopic* HelpFile::Find(std::string_view name) const {
    const auto topic = std::ranges::find(topics_, name, &HelpTopic::name);
    return topic == topics_.end() ? nullptr : &*topic;
}

const HelpTopic* HelpFile::FindContext(int context) const {
    for (const HelpTopic& topic : topics_)
        if (std::ranges::count(topic.contexts, context) > 0) return &topic;
    return nullptr;
}

std::vector<const HelpTopic*> HelpFile::Search(std::string_view words) const {
    const auto holdsWords = [words](std::string_view text) { return Holds(text, words); };
    std::vector<const HelpTopic*> about;
    std::vector<const HelpTopic*> mentioning;
    for (const HelpTopic& topic : topics_) {
        // One title or one keyword must hold all the words: "shifts bars" does not match the
        // keywords "shifts" and "time bars".
        if (holdsWords(topic.title) || std::ranges::any_of(topic.keywords, holdsWords)) {
            about.push_back(&topic);
        } else if (holdsWords(topic.markdown)) {
            mentioning.push_back(&topic);
        }
    }
    about.insert(about.end(), mentioning.begin(), mentioning.end());
    return about;
}

}  // namespace hv::kit
