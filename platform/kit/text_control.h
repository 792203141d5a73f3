#pragma once

#include <string>
#include <string_view>

#include "platform/kit/control.h"

namespace hv::kit {

/// The characters from `start` up to but not including `end`. When they are equal it is the caret.
struct TextRange {
    int start = 0;
    int end = 0;

    bool IsEmpty() const { return start == end; }
    friend bool operator==(TextRange, TextRange) = default;
};

/// What the two kinds of text field share. A character that the program cannot store, typed or in a paste, is
/// refused: nothing goes in, the field beeps and a note beside it names the character.
class TextControl : public Control {
public:
    EventType Event(const tKitEvent& event) override;

    /// Takes a key that was pressed elsewhere as if it had been typed here.
    void Type(const tKitEvent& key);
    /// Whether the field refuses to take the clipboard's text, as it would refuse a paste of its own. It has
    /// then told the user.
    bool RefusesClipboardText();
    /// The note that shows at the field, in UTF-8 as it may name a character that program text cannot hold;
    /// empty while none shows.
    std::string Note() const;

    virtual std::string Text() const = 0;
    /// Replaces the text, which then counts as not modified.
    virtual void SetText(std::string_view text) = 0;
    /// Whether the text was edited since it was set or marked as not modified.
    virtual bool IsModified() const = 0;
    virtual void SetModified(bool modified) = 0;
    virtual TextRange Selection() const = 0;
    /// Selects a range, cut to the text, and scrolls its end into view.
    virtual void SetSelection(TextRange range) = 0;
    void SelectAll();
    /// Puts a text in place of the selection, as if it were typed.
    virtual void ReplaceSelection(std::string_view text) = 0;
    /// Limits the number of characters.
    virtual void SetMaxLength(int characters) = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    void SetColours(Rgb text, Rgb background);

protected:
    using Control::Control;

    /// The user changed the text.
    virtual void OnTextChanged() {}
};

/// A field of one line. Its text is selected when Tab brings the focus to it.
class LineEdit : public TextControl {
public:
    explicit LineEdit(const Rect& bounds);

    std::string Text() const override;
    void SetText(std::string_view text) override;
    bool IsModified() const override;
    void SetModified(bool modified) override;
    TextRange Selection() const override;
    void SetSelection(TextRange range) override;
    void ReplaceSelection(std::string_view text) override;
    void SetMaxLength(int characters) override;
    void SetReadOnly(bool readOnly) override;

    void SetAlignment(Alignment alignment);
    /// Shows or hides the sunken border; at first it shows.
    void SetBorder(bool border);
    /// The next click on the field, while it still holds its whole text selected and unchanged, only brings
    /// the focus: a field that the program opened for typing over takes the user's first click on it as the
    /// click that would have opened it.
    void KeepSelectionOnClick() { keepsSelection_ = true; }

    EventType Event(const tKitEvent& event) override;

private:
    bool keepsSelection_ = false;
};

/// A field of many lines, which wraps words and has a vertical scroll bar. Its lines end in "\n".
class TextEdit : public TextControl {
public:
    explicit TextEdit(const Rect& bounds);

    std::string Text() const override;
    void SetText(std::string_view text) override;
    bool IsModified() const override;
    void SetModified(bool modified) override;
    TextRange Selection() const override;
    void SetSelection(TextRange range) override;
    void ReplaceSelection(std::string_view text) override;
    void SetMaxLength(int characters) override;
    void SetReadOnly(bool readOnly) override;
};

}  // namespace hv::kit
