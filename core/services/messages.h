#pragma once

#include <concepts>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/services/message_id.h"

namespace hv {

/// Starts a code of the box layout language. The text file writes it as '^'.
inline constexpr char kLayoutMark = '\x01';

/// Reads all texts from "strings.dat". A missing or damaged file is a fatal error.
void LoadMessageTexts(const std::filesystem::path& path);
bool MessageTextsLoaded();
void FreeMessageTexts();

/// The text of an entry. It stays valid until the texts are freed.
const std::string& MessageText(MessageId id);

/// An argument that holds layout codes on purpose. From any other argument they are taken out.
struct LayoutText {
    operator std::string_view() const { return text; }
    std::string text;
};

/// The text with a blank for each layout mark, so that a box shows it as it is.
std::string LiteralText(std::string_view text);

namespace detail {

template <char Placeholder, typename T>
constexpr bool kFits = Placeholder == 's'   ? std::convertible_to<const T&, std::string_view>
                       : Placeholder == 'c' ? std::same_as<T, char>
                                            : std::integral<T> && !std::same_as<T, char>;

template <typename T>
std::string ArgumentText(const T& argument) {
    if constexpr (std::same_as<T, char>) {
        return std::string(1, argument);
    } else if constexpr (std::integral<T>) {
        return std::to_string(argument);
    } else if constexpr (std::same_as<T, LayoutText>) {
        return argument.text;
    } else {
        return LiteralText(argument);
    }
}

std::string FillPlaceholders(int number, std::initializer_list<std::string> arguments);

}  // namespace detail

/// The text of an entry with its placeholders filled. Arguments that do not fit them fail to compile.
/// An argument is inserted as it is and never read as a format.
template <char... Placeholders, typename... Arguments>
std::string MessageText(MessageFormat<Placeholders...> format, const Arguments&... arguments) {
    static_assert(sizeof...(Placeholders) == sizeof...(Arguments),
                  "the text has another number of placeholders");
    static_assert((detail::kFits<Placeholders, Arguments> && ...),
                  "an argument does not fit its placeholder");
    return detail::FillPlaceholders(format.number, {detail::ArgumentText(arguments)...});
}

}  // namespace hv
