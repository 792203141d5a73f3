#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hv {

/// Orders texts without regard to case, that of accented letters too: negative, 0 or positive.
int CompareIgnoringCase(std::string_view a, std::string_view b);

inline bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareIgnoringCase(a, b) == 0;
}

/// A letter in lower case and without its accent; any other character as it is.
char FoldCharacter(char character);

enum class Match : std::uint8_t { Whole, Prefix };

/// Whether the texts are equal but for case and accents; with `Match::Prefix`, whether `a` begins `b`.
/// An empty `a` matches only an empty `b`.
bool FoldedMatch(std::string_view a, std::string_view b, Match match = Match::Whole);

constexpr bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Whether the text is empty or only white space.
bool IsBlankText(std::string_view text);

/// The text without the white space at its beginning, or at both its ends.
std::string_view SkipBlanks(std::string_view text);
std::string_view Trimmed(std::string_view text);

/// The number with at least `width` characters, filled from the left.
std::string FormatNumber(long long value, int width, char fill = '0');

/// The value with that many decimals, filled with blanks from the left to `width` characters.
std::string FormatReal(double value, int width, int decimals);

}  // namespace hv
