#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The program's text is Windows-1252, one byte a character. These convert at its edges.
namespace hv::os {

/// The Unicode character that a byte of program text stands for.
char32_t ToUnicode(char character);

/// The byte for a Unicode character; nothing when the program cannot store it.
std::optional<char> FromUnicode(char32_t character);

std::string ToUtf8(std::string_view text);

/// Characters that the program cannot store, and broken sequences, become '?'.
std::string FromUtf8(std::string_view utf8);

/// A path as program text, to be shown. It may have lost characters, so never open it again.
std::string PathText(const std::filesystem::path& path);

}  // namespace hv::os
