/*
 * Lays out a row of tabs and keeps one of them selected. A chosen tab reports to `ControlCommand`,
 * which updates the row and passes the value on to the parent.
 */
#include "ui/controls/tab_card_control.h"

#include <algorithm>

#include "ui/controls/tab_control_item.h"

namespace hv {

TTabCardControl::TTabCardControl(const std::vector<tTabItem>& items, int value, int width, int height)
    : TView(Rect::At(0, 0, width, height)) {
    using enum TTabControlItem::Place;
    Pen().SetPalette(PAL_TAB);
    const std::size_t count = std::min(items.size(), kMaxTabs);
    for (std::size_t index = 0; index < count; ++index) {
        const tTabItem& item = items[index];
        // Added without bounds, which `OnSize` sets. In a list that was cut, the tenth tab counts
        // as the last.
        tabs_.push_back(
            &Add<TTabControlItem>(Rect{}, item.text, item.value, index + 1 == count ? Last : Inner));
    }
    Select(value);
}

void TTabCardControl::Select(int value) {
    value_ = value;
    // A value that no tab has leaves them all unselected.
    for (TTabControlItem* tab : tabs_) tab->SetSelected(tab->Command() == value);
}

TView& TTabCardControl::Tab(int value) const {
    const auto tab = std::ranges::find(tabs_, value, &TTabControlItem::Command);
    if (tab == tabs_.end()) InternalError();
    return **tab;
}

Rect TTabCardControl::CardArea(int bottom) const {
    const Rect row = Bounds();
    return {row.left, row.bottom + 1, row.right, bottom};
}

void TTabCardControl::ControlCommand(int value, kit::Object* tab) {
    if (value == value_) return;
    // Comes before the report, so the parent's handler sees the new `Value`.
    Select(value);
    if (Parent()) SendControlCommand(*Parent(), value, tab);
}

void TTabCardControl::OnSize() {
    // Neighbours share a column of pixels, and the outer edges of the row lie just outside it.
    int x = -1;
    // The last tab takes up the rounding. At width 300, three tabs begin at -1, 99 and 199 with
    // widths 101, 101 and 102, so the last one ends at 300.
    for (TTabControlItem* tab : tabs_) {
        const int width =
            tab == tabs_.back() ? Width() - x + 1 : (Width() + 1) / static_cast<int>(tabs_.size()) + 1;
        tab->SetBounds(x, 0, width, Height());
        x += width - 1;
    }
}

}  // namespace hv
