#pragma once

#include "ui/controls/string_field.h"
#include "ui/grid/column_layout.h"

namespace hv {

/// The field that lies over a grid's cell while it is edited.
class TEdString : public TString {
public:
    TEdString(const Rect& bounds, const tColumnData& column, Alignment alignment);

    /// Shows a text, all selected, so that typing replaces it.
    void Show(std::string_view text);
};

}  // namespace hv
