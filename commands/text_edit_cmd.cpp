/*
 * Cuts, copies, pastes and deletes in a text control and takes the last of these back. Each
 * operation keeps the whole text it left and the byte range it worked on, and an undo goes ahead
 * only while the control still holds exactly that text, as the range could otherwise point at
 * other bytes. The operations use the control and the clipboard untested, so `AttachText` must
 * come first.
 */
#include "commands/text_edit_cmd.h"

#include <algorithm>

namespace hv {

TTextEditCmd::TTextEditCmd(std::size_t maxLength, TEditMenu* owner) : TEditCmd(owner), maxLength_(maxLength) {
    AddKind(EDK_TEXT);
}

void TTextEditCmd::AttachText(TTextControl& control, TSystemClipboard& clipboard) {
    // Read before `control_` is set, because from then on `Text()` asks the control.
    const std::string text = Text();
    control_ = &control;
    clipboard_ = &clipboard;
    ShowText(text);
}

void TTextEditCmd::ShowText(std::string_view text) {
    ForgetUndo();
    if (control_) {
        control_->SetText(text);
    } else {
        text_ = text;
    }
}

void TTextEditCmd::FocusAndSelect(std::size_t start, std::size_t end) {
    if (!control_) return;
    // With 10 bytes of text, a range from 12 to the end becomes 10 to 10, a caret behind the text.
    end = std::min(end, Text().size());
    control_->TakeFocus();
    control_->Select({std::min(start, end), end});
}

EditResult TTextEditCmd::DoCut() {
    DoCopy();
    return DoDelete();
}

EditResult TTextEditCmd::UndoCut() {
    // The text must come back first: `UndoReplace` records the restored text and range, which
    // `UndoCopy` then checks and selects.
    return UndoDelete() == EditResult::Done ? UndoCopy() : EditResult::NothingDone;
}

EditResult TTextEditCmd::DoCopy() {
    textAsLeft_ = Text();
    range_ = control_->Selection();
    keptClipboardText_ = clipboard_->Text();
    SetClipboardText(textAsLeft_->substr(range_.start, range_.Length()));
    return EditResult::Done;
}

EditResult TTextEditCmd::UndoCopy() {
    if (!IsAsLeft()) return EditResult::NothingDone;
    if (keptClipboardText_) SetClipboardText(*keptClipboardText_);
    control_->Select(range_);
    return EditResult::Done;
}

EditResult TTextEditCmd::DoPaste() {
    if (PasteRefused()) return EditResult::NothingDone;
    const std::optional<std::string> text = ClipboardText();
    return text ? ReplaceSelection(*text) : EditResult::NothingDone;
}

EditResult TTextEditCmd::ReplaceSelection(std::string_view text) {
    const std::string before = Text();
    const TextRange selection = control_->Selection();
    const std::size_t staying = before.size() - selection.Length();
    // With a maximum of 100, a text of 95 bytes and 10 of them selected, 85 stay and 15 may come
    // in. The `min` keeps the unsigned difference from wrapping if the text is already too long.
    const std::size_t room = maxLength_ - std::min(staying, maxLength_);

    removedText_ = before.substr(selection.start, selection.Length());
    control_->ReplaceSelection(text.substr(0, room));
    textAsLeft_ = Text();
    // Measured, because the control may write the line ends of the insertion in its own way.
    range_ = {selection.start, selection.start + textAsLeft_->size() - staying};
    return EditResult::Done;
}

EditResult TTextEditCmd::UndoReplace() {
    if (!IsAsLeft()) return EditResult::NothingDone;
    control_->Select(range_);
    control_->ReplaceSelection(removedText_);
    textAsLeft_ = Text();
    range_.end = range_.start + removedText_.size();
    control_->Select(range_);
    return EditResult::Done;
}

void TTextEditCmd::UpdateUndoItem() {
    // Before the first operation `textAsLeft_` is unset and equals no text, so there is nothing to
    // undo then either.
    if (!IsAsLeft()) ForgetUndo();
    TEditCmd::UpdateUndoItem();
}

bool TTextEditCmd::HasSelection() const {
    return control_ && control_->Selection().Length() > 0;
}

bool TTextEditCmd::CanPaste() const {
    return clipboard_ && clipboard_->HasText();
}

std::optional<std::string> TTextEditCmd::ClipboardText() const {
    std::optional<std::string> text = clipboard_->Text();
    // A text above the maximum is turned down whole, while a shorter one that exceeds the room
    // left is cut by `ReplaceSelection`.
    if (text && text->size() > maxLength_) return std::nullopt;
    return text;
}

}  // namespace hv
