#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace hv {

/// A text field of a stored record: `Size` bytes, of which the last is always the terminating NUL. The bytes
/// after the text are zero, so equal texts are equal byte for byte, in memory and in the tables.
template <std::size_t Size>
class FixedText {
public:
    static constexpr std::size_t kMaxLength = Size - 1;

    /// Takes as much of `text` as fits.
    FixedText& operator=(std::string_view text) {
        std::array<char, Size> padded{};
        text.substr(0, text.find('\0')).copy(padded.data(), kMaxLength);
        chars_ = padded;
        return *this;
    }

    std::string_view View() const { return chars_.data(); }
    std::string Str() const { return chars_.data(); }
    const char* CStr() const { return chars_.data(); }
    bool IsEmpty() const { return chars_[0] == '\0'; }
    void Clear() { chars_ = {}; }

    operator std::string_view() const { return View(); }  // NOLINT(google-explicit-constructor)

    bool operator==(const FixedText&) const = default;
    bool operator==(std::string_view text) const { return View() == text; }

private:
    std::array<char, Size> chars_{};
};

}  // namespace hv
