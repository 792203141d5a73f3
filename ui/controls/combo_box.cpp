/*
 * Fills a drop-down list with texts that carry values, and lets callers work with the values
 * instead of positions. A user's choice is reported to the parent through OnSelect.
 */
#include "ui/controls/combo_box.h"

#include "ui/controls/control_support.h"
#include "ui/metrics.h"

namespace hv {
namespace {

constexpr int kMostRowsWithoutScrolling = 15;
constexpr int kRowsWhenScrolling = 12;

}  // namespace

TComboBox::TComboBox(int left, int top, int width, int command, const std::vector<TComboItem>& items)
    : ComboBox(Rect::At(left, top, width, metrics::kComboHeight)), command_(command) {
    if (!items.empty()) SetItems(items);
}

int TComboBox::Value() const {
    const std::optional<int> index = CurrentIndex();
    return index ? ItemValue(*index) : kNoValue;
}

bool TComboBox::SetValue(int value) {
    const std::optional<int> index = IndexOfValue(value);
    if (index) SetCurrentIndex(*index);
    return index.has_value();
}

void TComboBox::SetItems(const std::vector<TComboItem>& items) {
    // Must be read before Clear, which removes the item that holds it.
    const int value = Value();
    Clear();
    for (const TComboItem& item : items) AddItem(item.text, item.value);
    // Fifteen items open in full; sixteen open as 12 rows that scroll.
    SetVisibleRows(Count() > kMostRowsWithoutScrolling ? kRowsWhenScrolling : Count());
    SetValue(value);
}

void TComboBox::OnSelect() {
    ReportToParent(*this, command_);
}

}  // namespace hv
