/*
 * Compares, trims and formats text held one byte per character, as Windows-1252. Both ways of
 * comparing lower the case first; folding then also swaps an accented letter for its base letter,
 * which ordering does not. The trimming functions return views into the caller's text, which must
 * outlive them, while the formatting functions return strings of their own.
 */
#include "core/services/text_utils.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace hv {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

/// The base letter of each byte from 128 on; '*' where the byte stays itself.
constexpr std::string_view kBaseLetters =
    "***f******s*o*z*"
    "**********s*o*zy"
    "****************"
    "****************"
    "aaaaaaaceeeeiiii"
    "dnooooo*ouuuuyts"
    "aaaaaaaceeeeiiii"
    "dnooooo*ouuuuyty";
// Folding looks up a byte less 128, so each of the upper 128 bytes needs its place here.
static_assert(kBaseLetters.size() == 128);

/// By the rules of Windows-1252.
unsigned char LowerCase(char character) {
    const auto code = static_cast<unsigned char>(character);
    // 0xD7, the multiplication sign, stands among the accented capitals but has no lower case.
    const bool capital = (code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7);
    if (capital) return code + 0x20;
    if (code == 0x8A || code == 0x8C || code == 0x8E) return code + 0x10;
    return code == 0x9F ? 0xFF : code;
}

std::string PadLeft(std::string text, int width, char fill) {
    if (std::ssize(text) < width) text.insert(0, width - text.size(), fill);
    return text;
}

}  // namespace

int CompareIgnoringCase(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (const int difference = LowerCase(a[i]) - LowerCase(b[i])) return difference;
    // After equal beginnings the shorter text comes first: "ab" against "abc" gives 0 - 1 = -1.
    return static_cast<int>(a.size() > common) - static_cast<int>(b.size() > common);
}

char FoldCharacter(char character) {
    const unsigned char code = LowerCase(character);
    if (code < 128 || kBaseLetters[code - 128] == '*') return static_cast<char>(code);
    return kBaseLetters[code - 128];
}

bool FoldedMatch(std::string_view a, std::string_view b, Match match) {
    // An `a` longer than `b` leaves `b` whole; the lengths then differ and nothing matches.
    if (match == Match::Prefix && !a.empty()) b = b.substr(0, a.size());
    return std::ranges::equal(a, b, {}, FoldCharacter, FoldCharacter);
}

bool IsBlankText(std::string_view text) {
    return SkipBlanks(text).empty();
}

std::string_view SkipBlanks(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

std::string_view Trimmed(std::string_view text) {
    text = SkipBlanks(text);
    // In a text of blanks nothing is found, and npos + 1 wraps to 0, which gives an empty view.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string FormatNumber(long long value, int width, char fill) {
    return PadLeft(std::to_string(value), width, fill);
}

std::string FormatReal(double value, int width, int decimals) {
    // Unlike printf, this ignores the locale that the window system sets.
    std::array<char, 512> digits{};
    // The largest double has 309 digits before the point, so sign and point leave room for 201
    // decimals.
    char* end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, decimals).ptr;
    return PadLeft({digits.data(), end}, width, ' ');
}

}  // namespace hv
