/*
 * Wraps a QComboBox, which itself holds the items, their values and the current choice, so nothing
 * is kept twice. A user's choice comes back as a posted `KEV_SELECT`, which the base class turns
 * into `OnSelect`.
 */
#include "platform/kit/combo_box.h"

#include <QComboBox>

#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/native.h"

namespace hv::kit {
namespace {

QComboBox& WidgetOf(const ComboBox& box) {
    return static_cast<QComboBox&>(qt::WidgetOf(box));
}

// Qt reports -1 both for no match and for no current item.
std::optional<int> IndexOrNone(int index) {
    return index < 0 ? std::nullopt : std::optional(index);
}

}  // namespace

ComboBox::ComboBox(const Rect& bounds) : Control(std::make_unique<Native>(new QComboBox), bounds) {
    // Qt emits `activated` only for the user's choices, not for `setCurrentIndex`. The reference
    // tests false if the box has been deleted.
    QObject::connect(&WidgetOf(*this), &QComboBox::activated, [self = ObjectRef(this)] {
        if (self) self->Post({.type = KEV_SELECT});
    });
}

void ComboBox::AddItem(std::string_view text, int value) {
    WidgetOf(*this).addItem(qt::ToQt(text), value);
}

void ComboBox::Clear() {
    WidgetOf(*this).hidePopup();
    WidgetOf(*this).clear();
}

int ComboBox::Count() const {
    return WidgetOf(*this).count();
}

std::string ComboBox::ItemText(int index) const {
    return qt::FromQt(WidgetOf(*this).itemText(index));
}

int ComboBox::ItemValue(int index) const {
    // An index without an item yields 0, which a real item's value may also be.
    return WidgetOf(*this).itemData(index).toInt();
}

std::optional<int> ComboBox::IndexOfValue(int value) const {
    return IndexOrNone(WidgetOf(*this).findData(value));
}

std::optional<int> ComboBox::CurrentIndex() const {
    return IndexOrNone(WidgetOf(*this).currentIndex());
}

void ComboBox::SetCurrentIndex(int index) {
    WidgetOf(*this).setCurrentIndex(index);
}

void ComboBox::SetVisibleRows(int rows) {
    WidgetOf(*this).setMaxVisibleItems(rows);
}

int ComboBox::VisibleRows() const {
    return WidgetOf(*this).maxVisibleItems();
}

void ComboBox::SetBackground(Rgb colour) {
    QPalette palette = WidgetOf(*this).palette();
    palette.setColor(QPalette::Base, qt::ToQt(colour));
    WidgetOf(*this).setPalette(palette);
}

}  // namespace hv::kit
