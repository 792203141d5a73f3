/*
 * Loads a whole template and hands it out one paragraph at a time, each split into plain text and
 * the fields between. Lines that begin with '#' part the paragraphs and are skipped. There is no
 * way back, so callers take the paragraphs in file order.
 */
#include "reports/generator/report_template.h"

#include <algorithm>

#include "core/services/text_utils.h"
#include "reports/richtext/rtf_reader.h"

namespace hv {
namespace {

constexpr int kMaxParagraphLines = 25;

bool IsKeywordCharacter(char character) {
    return IsDigit(character) || (character >= 'a' && character <= 'z') ||
           (character >= 'A' && character <= 'Z');
}

TParagraph SplitAtKeywords(std::string_view text) {
    TParagraph pieces;
    // If Key is a known keyword, "a @Key, b" gives "a " with its field, then ", b" without one. A
    // name ends at the first character that is neither letter nor digit.
    for (std::size_t mark = 0; (mark = text.find('@')) != std::string_view::npos;) {
        const auto nameStart = text.begin() + mark + 1;
        const std::string_view name(nameStart, std::find_if_not(nameStart, text.end(), IsKeywordCharacter));
        const std::optional<Field> field = FindFieldCode(name);
        if (!field) RefuseTemplate();
        pieces.push_back({std::string(text.substr(0, mark)), field});
        text.remove_prefix(mark + 1 + name.size());
    }
    // Added even when empty, so a paragraph has at least one piece.
    pieces.push_back({std::string(text), std::nullopt});
    return pieces;
}

/// Takes the first line, with its line feed, off a text that ends with one.
std::string TakeLine(std::string& text) {
    std::string line = text.substr(0, text.find('\n') + 1);
    text.erase(0, line.size());
    return line;
}

}  // namespace

TReportTemplate::TReportTemplate(const std::filesystem::path& path) : file_(path) {
    file_.Open(FileMode::ReadThroughLink);
    unread_ = file_.ReadRest().value_or("");
    file_.Close();
    std::erase(unread_, '\r');
    // TakeLine needs this line feed: without one it would take nothing, and ReadParagraph would
    // make no progress.
    if (!unread_.empty() && !unread_.ends_with('\n')) unread_ += '\n';
}

TParagraph TReportTemplate::ReadParagraph() {
    while (unread_.starts_with('#')) TakeLine(unread_);
    if (unread_.empty()) file_.SetError(FILE_ERR_READ);

    std::string text;
    for (int lines = 1; !unread_.empty() && !unread_.starts_with('#'); ++lines) {
        if (lines > kMaxParagraphLines) RefuseTemplate();
        text += TakeLine(unread_);
    }
    return SplitAtKeywords(text);
}

}  // namespace hv
