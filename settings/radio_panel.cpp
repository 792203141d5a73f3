/*
 * Offers the values of one setting as radio buttons, in a row or a column, and reaches the setting
 * only through the read and change functions it is given.
 */
#include "settings/radio_panel.h"

#include "core/services/messages.h"
#include "ui/controls/radio.h"
#include "ui/metrics.h"

namespace hv {
namespace {

constexpr int kIndent = 30;
constexpr int kRowPitch = 34;

}  // namespace

TRadioPanel::TRadioPanel(const Rect& bounds, Arrangement arrangement, tRadioSetting setting)
    : TSettingsPanel(bounds, MessageText(setting.caption)), setting_(std::move(setting)) {
    const bool inRow = arrangement == Arrangement::Row;
    // In a row the choices share the width equally, so there must be at least one.
    const int width = (Body().right - 2 - kIndent) / (inRow ? static_cast<int>(setting_.choices.size()) : 1);
    Point at{kIndent, inRow ? CentredTop(metrics::kRadioHeight) : kCaptionHeight + kRowPitch * 2 / 3};
    for (const tRadioSetting::Choice& choice : setting_.choices) {
        radios_.push_back(&Add<TRadio2>(at.x, at.y, width, MessageText(choice.text), choice.control));
        at = at + (inRow ? Point{width, 0} : Point{0, kRowPitch});
    }
    ShowSetting();
}

void TRadioPanel::ShowSetting() {
    for (std::size_t index = 0; index < radios_.size(); ++index)
        radios_[index]->SetChecked(setting_.choices[index].value == setting_.read());
}

void TRadioPanel::ControlCommand(int value, kit::Object* /*control*/) {
    for (const tRadioSetting::Choice& choice : setting_.choices)
        if (choice.control == value && choice.value != setting_.read()) setting_.change(choice.value);
    // Reads the setting back, so the radios show what it now holds even if the change didn't take
    // effect.
    ShowSetting();
}

}  // namespace hv
