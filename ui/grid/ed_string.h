#pragma once

#include "platform/kit/text_control.h"
#include "ui/grid/column_layout.h"

namespace hv {

/// The field that lies over a grid's cell while it is edited.
class TEdString : public kit::LineEdit {
public:
    TEdString(const kit::Rect& bounds, const tColumnData& column, kit::Alignment alignment);

    /// Shows a text, all selected, so that typing replaces it.
    void Show(std::string_view text);
};

}  // namespace hv
