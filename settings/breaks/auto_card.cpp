/*
 * Builds two columns of radio buttons that read and write the two automatic-break preferences
 * directly in the global configuration.
 */
#include "settings/breaks/auto_card.h"

#include <array>

#include "core/services/config.h"
#include "settings/radio_panel.h"
#include "texts/settings.h"

namespace hv {
namespace {

constexpr int kPanelHeight = 184;
// Control numbers run on from here in steps of 5: three choices take 3200, 3205 and 3210, which
// stays clear of the second panel's 3215.
constexpr int kFirstOnCommandControl = 3200;
constexpr int kFirstOnChangeControl = 3215;
constexpr int kControlStep = 5;

/// By `AutoBreakMode`.
constexpr std::array kModeTexts{Msg::PlaceAllBreaks, Msg::PlaceEmptyBreaks, Msg::PlaceChangedBreaks,
                                Msg::PlaceNoBreaks};

// Offers the modes from 0 up to and including `last`, so the mode values must run without gaps in
// the order of `kModeTexts`. The callbacks keep a reference to `mode`, which must therefore
// outlive the panel.
tRadioSetting ModeSetting(MessageId caption, AutoBreakMode& mode, AutoBreakMode last, int firstControl) {
    tRadioSetting setting{.caption = caption,
                          .choices = {},
                          .read = [&mode] { return static_cast<int>(mode); },
                          .change = [&mode](int value) { mode = static_cast<AutoBreakMode>(value); }};
    for (int value = 0; value <= static_cast<int>(last); ++value)
        setting.choices.push_back({kModeTexts.at(value), firstControl + value * kControlStep, value});
    return setting;
}

}  // namespace

TAutoCard::TAutoCard(const Rect& bounds) : TSettingsCard(bounds) {
    tPreferences& prefs = Config().prefs;
    const auto [left, right] = SideBySide(kPanelHeight);
    Add<TRadioPanel>(left, TRadioPanel::Arrangement::Column,
                     ModeSetting(Msg::OnCommandCaption, prefs.autoBreakOnCommand, AutoBreakMode::OnlyChanged,
                                 kFirstOnCommandControl));
    Add<TRadioPanel>(right, TRadioPanel::Arrangement::Column,
                     ModeSetting(Msg::OnChangeCaption, prefs.autoBreakOnChange, AutoBreakMode::Never,
                                 kFirstOnChangeControl));
}

}  // namespace hv
