#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What the text commands need of the window system.
namespace hv {

/// The bytes of a text from `start` up to, but without, `end`.
struct TextRange {
    std::size_t start = 0;
    std::size_t end = 0;

    std::size_t Length() const { return end - start; }
    bool operator==(const TextRange&) const = default;
};

/// A control in which the user edits several lines of text. Ranges count the bytes of `Text()`.
class TTextControl {
public:
    virtual ~TTextControl() = default;

    virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;

    /// Empty, at the caret, when nothing is selected.
    virtual TextRange Selection() const = 0;

    /// Selects the range and scrolls it into view.
    virtual void Select(TextRange range) = 0;

    /// Puts the text in place of the selection, and the caret behind it.
    virtual void ReplaceSelection(std::string_view text) = 0;

    virtual void TakeFocus() = 0;

    /// Whether the control refuses the clipboard's text, which holds characters that cannot be stored. It
    /// has then told the user.
    virtual bool RefusesClipboardText() { return false; }
};

/// The text on the clipboard that all programs share.
class TSystemClipboard {
public:
    virtual ~TSystemClipboard() = default;

    virtual bool HasText() const = 0;
    virtual std::optional<std::string> Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
};

}  // namespace hv
