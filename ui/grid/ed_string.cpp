#include "ui/grid/ed_string.h"

namespace hv {

TEdString::TEdString(const kit::Rect& bounds, const tColumnData& column, kit::Alignment alignment)
    : LineEdit(bounds) {
    SetFlag(kit::UF_TAB_STOP, false);
    SetBorder(false);
    SetAlignment(alignment);
    SetMaxLength(column.maxLength);
}

void TEdString::Show(std::string_view text) {
    SetText(text);
    SelectAll();
}

}  // namespace hv
