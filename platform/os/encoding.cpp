/*
 * Converts between text of one byte per character and UTF-8, by way of Unicode numbers. One table
 * serves both directions: ToUnicode indexes it, FromUnicode searches it. A character without a
 * byte of its own leaves FromUtf8 as a question mark.
 */
#include "platform/os/encoding.h"

#include <algorithm>
#include <array>
#include <bit>

namespace hv::os {
namespace {

/// The bytes 0x80 to 0x9F; all others have the number of their Unicode character.
constexpr unsigned kFirstSpecial = 0x80;
constexpr std::array<char32_t, 32> kSpecial = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t kBroken = 0xFFFD;

bool IsSpecial(char32_t code) {
    return code >= kFirstSpecial && code < kFirstSpecial + kSpecial.size();
}

char Continuation(char32_t bits) {
    return static_cast<char>(0x80 | (bits & 0x3F));
}

char32_t TakeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // Leading ones give the sequence length: 0xE2 has three, leaving its low four bits. A lone one
    // marks a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kBroken;

    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays for the next call: C3 41 yields a question mark, then A.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kBroken;
        code = code << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // Rejects ASCII in a longer form, such as C1 81 for 0x41.
    return code < 0x80 ? kBroken : code;
}

}  // namespace

char32_t ToUnicode(char character) {
    const auto code = static_cast<unsigned char>(character);
    return IsSpecial(code) ? kSpecial[code - kFirstSpecial] : code;
}

std::optional<char> FromUnicode(char32_t character) {
    // Codes 0x80 to 0x9F need the search too: 0x81 finds its own byte, 0x80 finds none.
    if (character <= 0xFF && !IsSpecial(character)) return static_cast<char>(character);
    const auto* found = std::ranges::find(kSpecial, character);
    if (found == kSpecial.end()) return std::nullopt;
    return static_cast<char>(kFirstSpecial + (found - kSpecial.begin()));
}

std::string ToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char character : text) {
        const char32_t code = ToUnicode(character);
        if (code < 0x80) {
            utf8 += character;
        } else if (code < 0x800) {
            utf8 += {static_cast<char>(0xC0 | code >> 6), Continuation(code)};
        } else {
            // Three bytes suffice, as no table entry exceeds 0x2122; 0x20AC becomes E2 82 AC.
            utf8 += {static_cast<char>(0xE0 | code >> 12), Continuation(code >> 6), Continuation(code)};
        }
    }
    return utf8;
}

std::string FromUtf8(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    while (!utf8.empty()) text += FromUnicode(TakeCharacter(utf8)).value_or('?');
    return text;
}

// Replaced characters cannot be turned back into the path.
std::string PathText(const std::filesystem::path& path) {
    return FromUtf8(path.native());
}

}  // namespace hv::os
