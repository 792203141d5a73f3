#include "core/services/messages.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "core/services/error.h"
#include "core/services/text_utils.h"
#include "platform/os/encoding.h"
#include "platform/os/files.h"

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

/// The number of the text that a closing line names after its '#', as in "# 432 TableErrorTitle"; 0 if none.
int NumberNamedBy(std::string_view closing) {
    closing.remove_prefix(1);
    closing = SkipBlanks(closing);
    int number = 0;
    for (; !closing.empty() && IsDigit(closing.front()) && number <= kMessageCount; closing.remove_prefix(1))
        number = number * 10 + (closing.front() - '0');
    return number;
}

[[noreturn]] void FailToRead(const std::filesystem::path& path, int line, const std::string& reason) {
    throw FatalError("Error reading file " + os::PathText(path) + " (line " + std::to_string(line) + ")\n" +
                     reason + "\n\nPlease install Halvora Deluxe again. Your data will be kept.\n");
}

}  // namespace

void LoadMessageTexts(const std::filesystem::path& path) {
    const std::optional<std::string> content = os::ReadOwnFile(path);
    if (!content) throw FatalError("Could not open file " + os::PathText(path) + "\n");
    std::istringstream file(*content);

    std::vector<std::string> loaded;
    std::string entry;
    int entryStart = 0;  ///< The line on which the entry begins, from 1.
    int entryLines = 0;
    int lineCount = 0;
    // Where the texts first part from the numbers of their closing lines, and how; the last line before that
    // which agrees with them.
    int brokenAt = 0;
    std::string broken;
    int agreedAt = 0;
    for (std::string line; loaded.size() <= kMessageCount && std::getline(file, line); ++lineCount) {
        if (line.ends_with('\r')) line.pop_back();
        if (!line.starts_with('#')) {
            if (entryLines++ == 0) entryStart = lineCount + 1;
            entry += line + '\n';
            continue;
        }
        const int linesClosed = std::exchange(entryLines, 0);
        if (!entry.empty()) {
            entry.pop_back();
            std::ranges::replace(entry, '^', kLayoutMark);
            loaded.push_back(HasPlaceholder(entry) ? entry : Fill(entry, {}));
            entry.clear();
        }
        // A line that closes no text may only repeat the number of the one before.
        const int number = NumberNamedBy(line);
        const int count = static_cast<int>(loaded.size());
        if (number == 0 || brokenAt > 0) continue;
        if (number == count) {
            agreedAt = lineCount + 1;
            continue;
        }
        brokenAt = lineCount + 1;
        broken = "Text " + std::to_string(number) + " should end on that line, but the lines up to it hold " +
                 std::to_string(count) + " texts";
        // Too few texts, the last of several lines: most likely two that lost the closing line between them,
        // which is then missing after the first line of the two.
        const int wrongAfter = number > count && linesClosed > 1 ? entryStart : agreedAt;
        broken += wrongAfter == 0
                      ? "."
                      : ":\na line is missing or extra after line " + std::to_string(wrongAfter) + ".";
    }
    if (brokenAt > 0) FailToRead(path, brokenAt, broken);
    if (loaded.size() != kMessageCount)
        FailToRead(path, lineCount,
                   "The file should hold " + std::to_string(kMessageCount) + " texts, but it holds " +
                       (loaded.size() > kMessageCount ? "more" : std::to_string(loaded.size())) + ".");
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
