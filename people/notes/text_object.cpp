/*
 * Connects an on-screen text field to the notes command. The command does not handle the field
 * itself but a Link, which forwards each call to the field and also holds the clipboard. In the
 * other direction, the field asks the command to save when it is about to be left.
 */
#include "people/notes/text_object.h"

#include "commands/notes_edit_cmd.h"
#include "platform/kit/clipboard.h"

namespace hv {
namespace {

class DesktopClipboard : public TSystemClipboard {
public:
    bool HasText() const override { return kit::ClipboardHasText(); }
    std::optional<std::string> Text() const override {
        // A clipboard without text gives nullopt, which differs from an empty text.
        return HasText() ? std::optional(kit::ClipboardText()) : std::nullopt;
    }
    void SetText(std::string_view text) override { kit::SetClipboardText(text); }
};

}  // namespace

/// The field as the command sees it.
class TTextObject::Link : public TTextControl {
public:
    explicit Link(kit::TextEdit& field) : field_(field) {}

    std::string Text() const override { return field_.Text(); }
    void SetText(std::string_view text) override { field_.SetText(text); }
    TextRange Selection() const override {
        const kit::TextRange range = field_.Selection();
        return {static_cast<std::size_t>(range.start), static_cast<std::size_t>(range.end)};
    }
    void Select(TextRange range) override {
        field_.SetSelection({static_cast<int>(range.start), static_cast<int>(range.end)});
    }
    void ReplaceSelection(std::string_view text) override { field_.ReplaceSelection(text); }
    void TakeFocus() override { field_.SetFocus(); }
    bool RefusesClipboardText() override { return field_.RefusesClipboardText(); }

    // Kept in the link so that it lives exactly as long as the link that is attached together with
    // it.
    DesktopClipboard clipboard;

private:
    kit::TextEdit& field_;
};

TTextObject::TTextObject(const Rect& bounds, TNotesEditCmd& command)
    : TextEdit(bounds), command_(command), link_(std::make_unique<Link>(*this)) {
    TextEdit::SetMaxLength(static_cast<int>(command.MaxLength()));
    command.AttachText(*link_, link_->clipboard);
}

// Defined here, where Link is complete, because unique_ptr needs the full type to delete it.
TTextObject::~TTextObject() = default;

bool TTextObject::MayLeave(const kit::LeaveQuery& /*query*/) {
    // If the command answers false, the field may not be left.
    return command_.SaveBeforeLeaving();
}

}  // namespace hv
