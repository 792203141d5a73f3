#include "core/services/messages.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "core/services/error.h"
#include "core/services/text_utils.h"
#include "platform/os/encoding.h"

namespace hv {
namespace {

std::vector<std::string> texts;

/// "%%" is a per-cent sign, also in a text without placeholders.
std::string Fill(std::string_view format, std::initializer_list<std::string> arguments) {
    std::string text;
    const auto* next = arguments.begin();
    for (auto at = format.find('%'); at != std::string::npos; at = format.find('%')) {
        text += format.substr(0, at);
        format.remove_prefix(at + 1);

        const char fill = format.starts_with('0') ? '0' : ' ';
        std::size_t width = 0;
        for (; !format.empty() && IsDigit(format.front()); format.remove_prefix(1))
            width = (width * 10 + (format.front() - '0')) % 100;
        if (format.empty()) break;

        if (format.front() == '%') {
            text += '%';
        } else if (next != arguments.end()) {
            text.append(width - std::min(width, next->size()), fill);
            text += *next++;
        }
        format.remove_prefix(1);
    }
    return text += format;
}

const std::string& Entry(int number) {
    static const std::string kNone;
    return number >= 1 && number <= std::ssize(texts) ? texts[number - 1] : kNone;
}

bool HasPlaceholder(const std::string& text) {
    return Fill(text, {}) != Fill(text, {"x"});
}

}  // namespace

void LoadMessageTexts(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw FatalError("Could not open file " + os::PathText(path) + "\n");

    std::vector<std::string> loaded;
    std::string entry;
    int lineCount = 0;
    for (std::string line; loaded.size() <= kMessageCount && std::getline(file, line); ++lineCount) {
        if (line.ends_with('\r')) line.pop_back();
        if (!line.starts_with('#')) {
            entry += line + '\n';
        } else if (!entry.empty()) {
            entry.pop_back();
            std::ranges::replace(entry, '^', kLayoutMark);
            loaded.push_back(HasPlaceholder(entry) ? entry : Fill(entry, {}));
            entry.clear();
        }
    }
    if (loaded.size() != kMessageCount)
        throw FatalError("Error reading file " + os::PathText(path) + " (line " + std::to_string(lineCount) +
                         ")\n");
    texts = std::move(loaded);
}

bool MessageTextsLoaded() {
    return !texts.empty();
}

void FreeMessageTexts() {
    texts = {};
}

const std::string& MessageText(MessageId id) {
    return Entry(id.number);
}

std::string LiteralText(std::string_view text) {
    std::string literal(text);
    std::ranges::replace(literal, kLayoutMark, ' ');
    return literal;
}

std::string detail::FillPlaceholders(int number, std::initializer_list<std::string> arguments) {
    return Fill(Entry(number), arguments);
}

}  // namespace hv
