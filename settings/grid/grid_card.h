#pragma once

#include "settings/settings_card.h"

namespace hv {

/// The time scale and the increments of the Scheduler's two views.
class TGridCard : public TSettingsCard {
public:
    explicit TGridCard(const Rect& bounds);
};

}  // namespace hv
