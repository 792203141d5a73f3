/*
 * Wraps Qt's push, check and radio buttons as kit controls. Each constructor hands its widget to
 * `Button`, and text, mark and pressed state live in that widget alone. A click by mouse, `Click`
 * or Enter comes through Qt's `clicked` signal and is posted as KEV_SELECT, so its effect in the
 * kit follows when that event is served. Radio buttons use the same event to clear their siblings.
 */
#include "platform/kit/button.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <algorithm>

#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/native.h"
#include "platform/kit/window.h"

namespace hv::kit {
namespace {

// The cast is unchecked: `Widget` must be the class that the constructor made, or a base of it.
template <typename Widget = QAbstractButton>
Widget& As(const Button& button) {
    return static_cast<Widget&>(qt::WidgetOf(button));
}

// The group is every radio button directly under the same parent, this one included, so two
// separate groups need two parents. Without a parent it is empty.
std::vector<RadioButton*> GroupOf(const RadioButton& radio) {
    std::vector<RadioButton*> group;
    if (!radio.Parent()) return group;
    for (const auto& sibling : radio.Parent()->Children())
        if (auto* member = dynamic_cast<RadioButton*>(sibling.get())) group.push_back(member);
    return group;
}

/// Qt leaves room for the default button's heavy outline only around an "auto default" button, which would
/// also stop being the default when the focus leaves it.
class PushWidget : public QPushButton {
protected:
    void initStyleOption(QStyleOptionButton* option) const override {
        QPushButton::initStyleOption(option);
        option->features.setFlag(QStyleOptionButton::AutoDefaultButton, isDefault());
    }
};

/// A click never clears a radio button, and the kit keeps the group.
class RadioWidget : public QRadioButton {
public:
    // With Qt's exclusivity on, `setChecked(false)` would have no effect on the checked button of
    // a group.
    RadioWidget() { setAutoExclusive(false); }

protected:
    void nextCheckState() override { setChecked(true); }
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
};

}  // namespace

Button::Button(std::unique_ptr<Native> native, const Rect& bounds, std::string_view text)
    : Control(std::move(native), bounds) {
    SetText(text);
    // `clicked` is not emitted by `setChecked`, so marks set by the program post nothing.
    QObject::connect(&As(*this), &QAbstractButton::clicked, [self = ObjectRef(this)] {
        if (self) self->Post({.type = KEV_SELECT});
    });
}

void Button::SetText(std::string_view text) {
    As(*this).setText(qt::ToQt(text));
    // Qt's own shortcut would pass the leave query by.
    As(*this).setShortcut({});
}

std::string Button::Text() const {
    return qt::FromQt(As(*this).text());
}

void Button::Click() {
    As(*this).click();
}

// Reads the text, not the cleared shortcut: "&Save" gives Alt+S, of which `key()` leaves the S.
Key Button::Mnemonic() const {
    const QKeySequence keys = QKeySequence::mnemonic(As(*this).text());
    return keys.isEmpty() ? Key::None : static_cast<Key>(keys[0].key());
}

int Button::NaturalWidth() const {
    return As(*this).sizeHint().width();
}

PushButton::PushButton(const Rect& bounds, std::string_view text)
    : Button(std::make_unique<Native>(new PushWidget), bounds, text) {}

void PushButton::SetBitmap(const Bitmap& normal, const Bitmap& disabled) {
    QIcon icon(QPixmap::fromImage(qt::ToQt(normal)));
    if (!disabled.IsEmpty()) icon.addPixmap(QPixmap::fromImage(qt::ToQt(disabled)), QIcon::Disabled);
    As(*this).setIcon(icon);
    // Without this Qt would shrink a larger picture to the style's icon size.
    As(*this).setIconSize({normal.width, normal.height});
}

void PushButton::SetDefault(bool isDefault) {
    As<QPushButton>(*this).setDefault(isDefault);
}

bool PushButton::IsDefault() const {
    return As<QPushButton>(*this).isDefault();
}

bool PushButton::IsHeld() const {
    return As(*this).isDown();
}

void PushButton::SetPressedLook(bool pressed) {
    // Emits no click, but `IsHeld` reads the same flag and answers true meanwhile.
    As(*this).setDown(pressed);
}

bool PushButton::OnKeyDown(const tKitEvent& event) {
    if (!event.IsKeyDown(Key::Enter)) return false;
    // Repeats are taken without a click: Enter held for five key events clicks once.
    if (!event.repeat) Click();
    return true;
}

CheckBox::CheckBox(const Rect& bounds, std::string_view text)
    : Button(std::make_unique<Native>(new QCheckBox), bounds, text) {}

bool CheckBox::IsChecked() const {
    return As(*this).isChecked();
}

void CheckBox::SetChecked(bool checked) {
    As(*this).setChecked(checked);
}

RadioButton::RadioButton(const Rect& bounds, std::string_view text)
    : Button(std::make_unique<Native>(new RadioWidget), bounds, text) {}

EventType RadioButton::Event(const tKitEvent& event) {
    if (event.type == KEV_SELECT)
        for (RadioButton* member : GroupOf(*this)) member->SetChecked(member == this);
    return Button::Event(event);
}

bool RadioButton::IsTabStop() const {
    const auto holdsStop = [](const RadioButton* member) {
        return member->IsChecked() && member->IsEnabled();
    };
    // If the checked member is disabled it holds no stop, and the others stay reachable by Tab.
    return Button::IsTabStop() && (IsChecked() || std::ranges::none_of(GroupOf(*this), holdsStop));
}

bool RadioButton::IsChecked() const {
    return As(*this).isChecked();
}

void RadioButton::SetChecked(bool checked) {
    As(*this).setChecked(checked);
}

}  // namespace hv::kit
