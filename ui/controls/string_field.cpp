/*
 * Moves text between a line field and a value that two closures read and write. `Bind` shows the
 * value, `StoreTypedText` writes back what was typed, and `ReapplyText` returns to the value.
 */
#include "ui/controls/string_field.h"

#include "platform/kit/window.h"

namespace hv {

TString::TString(const Rect& bounds, int id, int maxLength) : LineEdit(bounds), id_(id) {
    LineEdit::SetMaxLength(maxLength);
}

TString::TString(const Rect& bounds, int id, std::string& text, int maxLength)
    : TString(bounds, id, maxLength) {
    Bind([&text] { return text; }, [&text](std::string_view typed) { text = typed; });
}

void TString::Bind(std::function<std::string()> read, std::function<void(std::string_view)> write) {
    read_ = std::move(read);
    write_ = std::move(write);
    ReapplyText();
}

bool TString::AcceptText() {
    // Stored before the check, so the bound text also receives text that `Validate` then refuses.
    StoreTypedText();
    return Validate(Report::Silent);
}

void TString::ReapplyText() {
    if (!read_) return;
    // Setting the same text again would lose the caret and the selection.
    if (const std::string text = read_(); text != Text()) LineEdit::SetText(text);
    SetModified(false);
}

void TString::StoreTypedText() {
    // Leaving an untouched field writes nothing to the bound value.
    if (!write_ || !IsModified()) return;
    write_(Text());
    SetModified(false);
}

void TString::OnCurrent(bool current) {
    if (current) return;
    StoreTypedText();
    // Sent after storing, so the parent already finds the new text in the bound value.
    if (Parent()) Parent()->Event({.type = EV_STRING_LOST_FOCUS, .code = id_});
}

}  // namespace hv
