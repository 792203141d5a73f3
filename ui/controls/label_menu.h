#pragma once

#include <cstdint>

#include "core/services/broadcast.h"
#include "core/services/ids.h"
#include "ui/controls/combo_box.h"

namespace hv {

/// Whether a code menu begins with "All", whose value is `kNoCode`.
enum class WithAll : std::uint8_t { No, Yes };

/// A drop-down list of the codes of one code list of the store. To have no entry at all is an internal error.
class TLabelMenu : public TComboBox {
public:
    /// A first code that is no entry gives way to the list's first code.
    TLabelMenu(int left, int top, LabelKind kind, int command, WithAll withAll, CodeId code, int width);

    CodeId Code() const { return static_cast<CodeId>(Value()); }

    /// For the owner's `Notify`: follows a change of its code list. A code that is gone gives way to the
    /// first entry, and nothing is sent.
    void Refresh(const ChangeNote& note);

private:
    void Rebuild();

    LabelKind kind_;
    WithAll withAll_;
};

}  // namespace hv
