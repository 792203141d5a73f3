#pragma once

#include "settings/settings_card.h"

namespace hv {

/// Chooses which breaks are placed by the AutoSchedule Breaks command, and which after a change of a shift.
class TAutoCard : public TSettingsCard {
public:
    explicit TAutoCard(const Rect& bounds);
};

}  // namespace hv
