#include "ui/grid/ed_string.h"

namespace hv {

TEdString::TEdString(const Rect& bounds, const tColumnData& column, Alignment alignment)
    : TString(bounds, 0, column.maxLength) {
    SetFlag(UF_TAB_STOP, false);
    SetBorder(false);
    SetAlignment(alignment);
}

void TEdString::Show(std::string_view text) {
    SetText(text);
    SelectAll();
}

}  // namespace hv
