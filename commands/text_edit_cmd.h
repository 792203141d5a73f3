#pragma once

#include <optional>
#include <string>

#include "commands/edit_cmd.h"
#include "commands/text_control.h"

namespace hv {

/// Undoable Cut, Copy, Paste and Delete in a text control, through the system's clipboard. Typing cannot be
/// undone, and any change to the text that the command did not make ends the chance to undo.
class TTextEditCmd : public TEditCmd {
public:
    TTextEditCmd(std::size_t maxLength, TEditMenu* owner);

    /// Shows the command's text in the control, which holds it from now on. Neither object is owned.
    void AttachText(TTextControl& control, TSystemClipboard& clipboard);

    /// The control must not accept more than this.
    std::size_t MaxLength() const { return maxLength_; }

    /// The text, with whatever the user has typed.
    std::string Text() const { return control_ ? control_->Text() : text_; }

    /// Gives the control the focus and selects as much of the range as the text has.
    void FocusAndSelect(std::size_t start, std::size_t end = std::string::npos);

    EditResult DoCut() override;
    EditResult UndoCut() override;
    EditResult DoCopy() override;
    EditResult UndoCopy() override;

    /// Inserts as much of the clipboard's text as there is room for, unless the control refuses it.
    EditResult DoPaste() override;
    EditResult UndoPaste() override { return UndoReplace(); }
    EditResult DoDelete() override { return ReplaceSelection({}); }
    EditResult UndoDelete() override { return UndoReplace(); }

    void UpdateUndoItem() override;
    bool HasSelection() const override;
    bool CanPaste() const override;

protected:
    /// Replaces the whole text, for good.
    void ShowText(std::string_view text);

    /// Whether the control refuses the clipboard's text, which it has then told the user.
    bool PasteRefused() const { return control_->RefusesClipboardText(); }
    /// Nothing if the clipboard has no text, or one longer than `MaxLength`.
    std::optional<std::string> ClipboardText() const;
    void SetClipboardText(std::string_view text) { clipboard_->SetText(text); }

    EditResult ReplaceSelection(std::string_view text);

private:
    EditResult UndoReplace();
    bool IsAsLeft() const { return textAsLeft_ == Text(); }

    std::size_t maxLength_;
    std::string text_;  ///< Only until a control is attached.
    TTextControl* control_ = nullptr;
    TSystemClipboard* clipboard_ = nullptr;

    // What the last operation left, what it worked on, and what it overwrote.
    std::optional<std::string> textAsLeft_;
    TextRange range_;
    std::string removedText_;
    std::optional<std::string> keptClipboardText_;
};

}  // namespace hv
