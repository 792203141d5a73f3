#include "ui/grid/column_layout.h"

#include <algorithm>

#include "core/services/error.h"
#include "ui/metrics.h"
#include "ui/text_fit.h"

namespace hv {

tColumnData DateColumn(int width) {
    constexpr std::string_view kWidestDate = "00/00/0000";
    return {.maxLength = static_cast<int>(kWidestDate.size()),
            .width = std::max(width, TextWidth(kNormalFont, kWidestDate))};
}

ColumnLayout::ColumnLayout(std::vector<tColumnData> columns, CellInsets insets)
    : columns_(std::move(columns)), insets_(insets) {
    if (columns_.empty()) InternalError();
    for (int column = 0; column < Count(); ++column)
        edges_.push_back(ColumnRight(column) + (columns_[column].separator == Separator::None ? 0 : 1));
}

int ColumnLayout::ColumnWidth(int column) const {
    return DialogScaleX(columns_.at(column).width);
}

std::optional<int> ColumnLayout::ColumnAtX(int x) const {
    if (x < 0 || x >= TotalWidth()) return std::nullopt;
    return static_cast<int>(std::ranges::upper_bound(edges_, x) - edges_.begin()) - 1;
}

int ColumnTableWidth(const std::vector<tColumnData>& columns) {
    return ColumnLayout(columns).TotalWidth() + metrics::kScrollBarWidth;
}

}  // namespace hv
