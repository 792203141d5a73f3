#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/db/fixed_text.h"
#include "core/services/report_mode.h"
#include "platform/kit/text_control.h"
#include "ui/kit_types.h"

namespace hv {

/// A text field of one line. When the focus leaves it, what was typed goes into the bound text, if there is
/// one, and then its id goes to its parent's `StringLostFocus`.
class TString : public kit::LineEdit {
public:
    /// A field that is read with `Text`.
    TString(const Rect& bounds, int id, int maxLength);

    /// Fields bound to a text, which must outlive them.
    TString(const Rect& bounds, int id, std::string& text, int maxLength);

    template <std::size_t Size>
    TString(const Rect& bounds, int id, FixedText<Size>& text, int maxLength = Size - 1)
        : TString(bounds, id, maxLength) {
        Bind([&text] { return std::string(text.View()); }, [&text](std::string_view typed) { text = typed; });
    }

    int Id() const { return id_; }

    /// Whether the text is acceptable. Any text is, unless a subclass says otherwise.
    virtual bool Validate(Report /*report*/) { return true; }

    /// Takes what was typed into the bound text, and validates it silently.
    bool AcceptText();

    /// Shows the bound text again, dropping what was typed.
    void ReapplyText();

protected:
    void OnCurrent(bool current) override;

private:
    void Bind(std::function<std::string()> read, std::function<void(std::string_view)> write);
    void StoreTypedText();

    int id_;
    std::function<std::string()> read_;
    std::function<void(std::string_view)> write_;
};

}  // namespace hv
