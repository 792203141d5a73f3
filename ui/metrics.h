#pragma once

#include <cstdint>

#include "platform/kit/screen.h"

// The pixel sizes of controls, rows and windows. The fonts and the dialog base units are pinned, so all of
// them are constants.
namespace hv {

enum class Rounding : std::uint8_t { Down, Nearest };

/// Layouts are written for characters 8 units wide and 16 high; these scale them to the base units.
constexpr int DialogScaleX(int units, Rounding rounding = Rounding::Down) {
    return (units * kit::kDialogBaseUnits.width + (rounding == Rounding::Nearest ? 4 : 0)) >> 3;
}
constexpr int DialogScaleY(int units, Rounding rounding = Rounding::Down) {
    return (units * kit::kDialogBaseUnits.height + (rounding == Rounding::Nearest ? 8 : 0)) >> 4;
}
/// Halfway between a number of units and its scaled value.
constexpr int DialogScaleHalfX(int units) {
    return units + (DialogScaleX(units, Rounding::Nearest) - units + 1) / 2;
}
constexpr int DialogScaleHalfY(int units) {
    return units + (DialogScaleY(units, Rounding::Nearest) - units + 1) / 2;
}

namespace metrics {

// The parts of windows.
inline constexpr int kScrollBarWidth = kit::kScrollBarWidth;
inline constexpr int kScrollArrowHeight = kit::kScrollBarWidth;
inline constexpr int kFrameMargin = kit::kFrameWidth;
inline constexpr int kCaptionHeight = kit::kCaptionHeight - 1;
inline constexpr int kFrameAndCaption = kFrameMargin + kCaptionHeight;
inline constexpr int kMenuHeight = kit::kMenuHeight;
inline constexpr int kBorderWidth = kit::kBorderWidth;
inline constexpr int kToolBarHeight = DialogScaleY(28);

// Controls.
inline constexpr int kRadioHeight = DialogScaleY(14);
inline constexpr int kLabelHeight = DialogScaleY(14);
inline constexpr int kButtonUnit = DialogScaleY(24) / 2 * 2;
inline constexpr int kButtonHeight = DialogScaleY(24);
inline constexpr int kListRowHeight = DialogScaleY(13);
inline constexpr int kControlHeight = DialogScaleY(20) / 2 * 2;
inline constexpr int kComboHeight = kControlHeight + 1;
inline constexpr int kFieldHeight = kControlHeight;
inline constexpr int kTabHeight = DialogScaleY(28);
inline constexpr int kTextMargin = 4;

// Rows.
inline constexpr int kGridRowHeight = kLabelHeight + 3;
inline constexpr int kBarRowHeight = kGridRowHeight - 2;
inline constexpr int kTotalsRowHeight = kGridRowHeight - 5;
inline constexpr int kTotalsStripHeight = 2 * kTotalsRowHeight + 3;

// Windows and their panes.
inline constexpr int kNameWidth = DialogScaleX(132);  ///< A list or field of names.
inline constexpr int kNameListWidth = kNameWidth + kScrollBarWidth + 5;
inline constexpr int kWideButtonWidth = DialogScaleX(100);
inline constexpr int kSchedulerOptionsHeight = 3 * kControlHeight + 16;
inline constexpr int kSettingsWindowWidth = DialogScaleX(650);
inline constexpr int kSettingsWindowHeight = DialogScaleY(430);
inline constexpr int kPeopleWindowWidth = DialogScaleX(621) + 29;
inline constexpr int kPeopleWindowHeight = 3 * kControlHeight + 7 * kGridRowHeight + 215;

}  // namespace metrics
}  // namespace hv
