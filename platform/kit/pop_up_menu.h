#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/kit/object.h"

namespace hv::kit {

struct PopUpRow {
    int value = 0;
    std::string text;  ///< Empty for a separator.
    bool enabled = true;
    bool checked = false;
};

/// Runs a pop-up menu at a point of an object, and returns the value of the chosen row. The event queue waits
/// for it.
std::optional<int> TrackPopUpMenu(const Object& owner, Point at, std::span<const PopUpRow> rows);

}  // namespace hv::kit
