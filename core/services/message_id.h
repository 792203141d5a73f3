#pragma once

#include <compare>

namespace hv {

/// The entries of "strings.dat" are numbered from 1 to this.
inline constexpr int kMessageCount = 1139;

/// The number of a text without placeholders. The build generates one constant in `Msg` for each.
struct MessageId {
    int number = 0;

    /// For rows of texts, such as the weekdays.
    constexpr MessageId operator+(int offset) const { return {number + offset}; }
    constexpr auto operator<=>(const MessageId&) const = default;
};

/// The number of a text with placeholders, one letter for each: 's' a text, 'd' a number, 'c' a character.
template <char... Placeholders>
struct MessageFormat {
    int number = 0;

    constexpr MessageFormat operator+(int offset) const { return {number + offset}; }
};

}  // namespace hv
